#include "tboardimage.h"
#include "tboardimage_p.h"
#include "tmainform.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Both windows are timed from nothing to their first paint on screen.
void WaitForFirstPaint(QWidget &window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("window was not exposed");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

double FloorMilliseconds(const QByteArray &jpeg)
{
    QElapsedTimer clock;
    clock.start();
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer, "JPEG");
    reader.setScaledSize(QSize(400, 400));
    QLabel window;
    window.setPixmap(QPixmap::fromImage(reader.read()));
    window.showMaximized();
    WaitForFirstPaint(window);
    return clock.nsecsElapsed() / 1e6;
}

double ProgramMilliseconds()
{
    QElapsedTimer clock;
    clock.start();
    TMainForm form;
    form.showMaximized();
    WaitForFirstPaint(form);
    benchmark::DoNotOptimize(TBoardImagePrivate::Of(*form.BoardImage1).FDesignRecorded);
    return clock.nsecsElapsed() / 1e6;
}

// The main window on screen beside a floor: a plain Qt window showing the
// same photograph, measured in the same run. The goal is a ratio of at most
// 1.2.
void BM_StartupAgainstPlainWindow(benchmark::State &state)
{
    QFile photograph(":/assets/board.jpg");
    { TMainForm registersAssets; }
    photograph.open(QIODevice::ReadOnly);
    const QByteArray jpeg = photograph.readAll();
    double floorTotal = 0, programTotal = 0;
    for (auto _ : state) {
        const double floor = FloorMilliseconds(jpeg);
        const double program = ProgramMilliseconds();
        floorTotal += floor;
        programTotal += program;
        state.SetIterationTime(program / 1000.0);
    }
    state.counters["floor_ms"] = floorTotal / state.iterations();
    state.counters["program_ms"] = programTotal / state.iterations();
    state.counters["ratio"] = programTotal / floorTotal;
}
BENCHMARK(BM_StartupAgainstPlainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Repaints of the panel reuse the decoded photograph: a repaint costs one
// stretched draw, never a decode.
void BM_PanelRepaint(benchmark::State &state)
{
    TMainForm form;
    form.showMaximized();
    WaitForFirstPaint(form);
    QImage target(400, 400, QImage::Format_RGB32);
    for (auto _ : state) {
        form.BoardImage1->render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_PanelRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
