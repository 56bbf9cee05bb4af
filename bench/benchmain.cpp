#include "tapplication.h"

#include <benchmark/benchmark.h>

// Benchmarks measure the components on the offscreen platform, the same one
// the component tests use, so that numbers do not depend on a display.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
