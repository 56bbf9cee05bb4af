/*
 * Measures what board highlights cost: building their looks, painting them, and bringing up their
 * popup on hover. The benchmarks that need highlights each make their own TBenchBoard, so no state
 * passes from one to another. Painting is paired with a plain image widget of the same size, whose
 * time is the floor to compare with. The popup benchmarks need a window that is really exposed,
 * and they keep setup and clean-up outside the timed part.
 */
#include "thighlightlooks_p.h"
#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tboardimage.h"
#include "thighlightbackdrop_p.h"
#include "tpopupform_p.h"
#include "testpictures.h"
#include "tradiopanel.h"

#include <QMainWindow>
#include <QPainter>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The nine highlight sizes of the KORVA-9 board.
const QSize BoardSizes[] = {{100, 26}, {16, 137}, {22, 33}, {24, 82}, {48, 24},
                            {20, 33},  {221, 47}, {282, 47}, {30, 73}};

// A main window with a 600 x 660 photograph and the nine highlights.
struct TBenchBoard {
    // Builds the board without showing it; a benchmark that needs a visible window calls show
    // itself. The highlights start 5 pixels apart, from 5 to 45, and therefore overlap.
    TBenchBoard()
    {
        Host.move(0, 0);
        Host.resize(700, 720);
        Image = new TBoardImage(&Host);
        Image->setCenterOnForm(false);
        Image->SetPicture(SolidPicture(600, 660));
        int top = 5;
        for (const QSize &size : BoardSizes) {
            auto *highlight = new TBoardHighlight(Image);
            highlight->setGeometry(QRect(QPoint(10, top), size));
            highlight->SetTitle(QString("Place %1").arg(top));
            Highlights.push_back(highlight);
            top += 5;
        }
    }

    QMainWindow Host;
    TBoardImage *Image = nullptr;
    std::vector<TBoardHighlight *> Highlights;
};

void BM_BuildLooksOfAllHighlights(benchmark::State &state)
{
    TBenchBoard board;
    // One round builds the looks of all nine highlights, so the reported time is for the whole
    // board. Rendering the backdrop is part of it.
    for (auto _ : state) {
        for (TBoardHighlight *highlight : board.Highlights) {
            // A new object in each round, so that no round profits from bitmaps built before.
            THighlightLooks looks;
            looks.BuildBitmaps(THighlightBackdrop::Render(highlight), highlight->TintColor(),
                               highlight->NormalBlend(), highlight->BrightBlend(),
                               highlight->HoverBlend());
            // Keeps the compiler from dropping work whose result is not used.
            benchmark::DoNotOptimize(looks);
        }
    }
}
BENCHMARK(BM_BuildLooksOfAllHighlights)->Unit(benchmark::kMicrosecond);

// The floor: a widget of the same size whose paint draws a prepared image.
class TImageWidget : public QWidget {
public:
    // The image has exactly the widget's size and an opaque format, so painting is one unscaled
    // copy without blending.
    explicit TImageWidget(QSize size)
        : FImage(size, QImage::Format_RGB32)
    {
        FImage.fill(Qt::darkYellow);
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), FImage);
    }

private:
    QImage FImage;
};

void BM_PaintHighlight(benchmark::State &state)
{
    TBenchBoard board;
    TBoardHighlight *highlight = board.Highlights[7]; // the largest, 282 x 47
    QImage target(highlight->size(), QImage::Format_ARGB32_Premultiplied);
    highlight->render(&target); // the first paint builds the looks
    for (auto _ : state)
        highlight->render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
}
BENCHMARK(BM_PaintHighlight)->Unit(benchmark::kMicrosecond);

void BM_PaintImageFloor(benchmark::State &state)
{
    // Size, target format and render flags match BM_PaintHighlight; change them together, or the
    // two times can no longer be compared.
    TImageWidget widget(BoardSizes[7]);
    QImage target(widget.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        widget.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
}
BENCHMARK(BM_PaintImageFloor)->Unit(benchmark::kMicrosecond);

// Hover to a visible popup, the first time: the popup is built around the
// option panel.
void BM_HoverToPopupFirstCreation(benchmark::State &state)
{
    TBenchBoard board;
    board.Host.show();
    // SkipWithError does not leave the function, but the loop below then makes no rounds.
    if (!QTest::qWaitForWindowExposed(&board.Host))
        state.SkipWithError("the window was never exposed");
    for (auto _ : state) {
        state.PauseTiming();
        // Panel and highlight are new in each round, because a highlight that has been hovered
        // before would already have its popup.
        auto *panel = new TRadioPanel(&board.Host);
        panel->setGeometry(620, 100, 241, 121);
        panel->SetLines({"A description line", "Another line"});
        auto highlight = std::make_unique<TBoardHighlight>(board.Image);
        highlight->SetTitle("Fresh");
        highlight->SetRadioPanel(panel);
        state.ResumeTiming();

        highlight->MouseEnter();
        // Asking for visibility uses the result inside the timed part. It does not wait for the
        // popup to be painted.
        benchmark::DoNotOptimize(TBoardHighlightPrivate::Of(*highlight).Popup()->isVisible());

        state.PauseTiming();
        // The highlight is destroyed and pending events are handled while the timer stands still,
        // so they do not count towards this round or the next.
        highlight.reset();
        QCoreApplication::processEvents();
        // The timer must run again before the round ends, since the next one starts by pausing it.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HoverToPopupFirstCreation)->Unit(benchmark::kMillisecond);

// Hover to a visible popup again: the hidden window is only shown.
void BM_HoverToPopupReshow(benchmark::State &state)
{
    TBenchBoard board;
    board.Host.show();
    if (!QTest::qWaitForWindowExposed(&board.Host))
        state.SkipWithError("the window was never exposed");
    TBoardHighlight *highlight = board.Highlights[0];
    // The first hover builds the popup before timing starts, leaving only the showing to be
    // measured.
    highlight->MouseEnter();
    for (auto _ : state) {
        state.PauseTiming();
        TBoardHighlightPrivate::Of(*highlight).Popup()->close();
        // Handles the events of closing here, untimed, so that the next hover starts from a popup
        // that is fully hidden.
        QCoreApplication::processEvents();
        state.ResumeTiming();

        highlight->MouseEnter();
        benchmark::DoNotOptimize(TBoardHighlightPrivate::Of(*highlight).Popup()->isVisible());
    }
}
BENCHMARK(BM_HoverToPopupReshow)->Unit(benchmark::kMicrosecond);

} // namespace
