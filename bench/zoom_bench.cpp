#include "tboardimage.h"
#include "tboardzoom_p.h"
#include "tmainform.h"

#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// One zoom step of the KORVA-9 window as the user sees it: the new level
// laid out and the client area painted, circles and their looks included.
// The aim is one frame at 60 Hz (16.7 ms).
void BM_ZoomStep(benchmark::State &state)
{
    const int from = int(state.range(0)), to = int(state.range(1));
    TMainForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("window was not exposed");
    TBoardZoom *zoom = TBoardZoom::Of(form.BoardImage1);
    QWidget *client = form.BoardImage1->parentWidget();
    const QPointF middle = QRectF(form.BoardImage1->geometry()).center();
    for (auto _ : state) {
        state.PauseTiming();
        zoom->ZoomTo(from, middle);
        client->repaint();
        state.ResumeTiming();
        zoom->ZoomTo(to, middle);
        client->repaint();
    }
}
// Within one decoding (1/4), into a finer one (1/2, then the full
// photograph), and back out to 100 %.
BENCHMARK(BM_ZoomStep)
    ->Args({100, 125})
    ->Args({150, 200})
    ->Args({250, 300})
    ->Args({300, 400})
    ->Args({125, 100})
    ->Unit(benchmark::kMillisecond);

// Panning at 400 %: an arrow key's step, painted.
void BM_PanStep(benchmark::State &state)
{
    TMainForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("window was not exposed");
    TBoardZoom *zoom = TBoardZoom::Of(form.BoardImage1);
    zoom->ZoomTo(400, QRectF(form.BoardImage1->geometry()).center());
    QWidget *client = form.BoardImage1->parentWidget();
    int step = 0;
    for (auto _ : state) {
        zoom->PanTo(QPoint(400 + (step++ % 2) * 40, 600));
        client->repaint();
    }
}
BENCHMARK(BM_PanStep)->Unit(benchmark::kMillisecond);

} // namespace
