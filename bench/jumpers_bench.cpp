#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// One full paint of a jumper (upright drawing, turning, copy) into an image
// that is reused by every iteration, as a screen surface would be.
void PaintRepeatedly(benchmark::State &state, QWidget &jumper)
{
    QImage surface(jumper.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        jumper.render(&surface);
        benchmark::DoNotOptimize(surface.constBits());
    }
}

void BM_TwoJumperOpen(benchmark::State &state)
{
    TTwoJumper jumper;
    PaintRepeatedly(state, jumper);
}
BENCHMARK(BM_TwoJumperOpen);

void BM_TwoJumperClosed(benchmark::State &state)
{
    TTwoJumper jumper;
    jumper.SetClosed(true);
    PaintRepeatedly(state, jumper);
}
BENCHMARK(BM_TwoJumperClosed);

// The board's two-pin jumpers lie turned a quarter.
void BM_TwoJumperTurned(benchmark::State &state)
{
    TTwoJumper jumper;
    jumper.resize(16, 32);
    jumper.SetOrientation(otLeft);
    PaintRepeatedly(state, jumper);
}
BENCHMARK(BM_TwoJumperTurned);

void BM_ThreeJumper(benchmark::State &state)
{
    TThreeJumper jumper;
    jumper.resize(18, 43);
    jumper.SetOrientation(otLeft);
    jumper.SetJumperState(jsLeft);
    PaintRepeatedly(state, jumper);
}
BENCHMARK(BM_ThreeJumper);

} // namespace
