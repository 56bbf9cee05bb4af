#include "tboardimage.h"
#include "tboardimage_p.h"
#include "tboardrunner.h"
#include "tmainform.h"

#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void WaitForFirstPaint(QWidget &window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("window was not exposed");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

double ProgramMilliseconds()
{
    QElapsedTimer clock;
    clock.start();
    TMainForm form;
    form.showMaximized();
    WaitForFirstPaint(form);
    return clock.nsecsElapsed() / 1e6;
}

double RunnerMilliseconds()
{
    QElapsedTimer clock;
    clock.start();
    TBoardRunner runner(QStringLiteral(MAINFORM_UI_FILE));
    runner.Show();
    WaitForFirstPaint(*runner.MainWindow());
    benchmark::DoNotOptimize(TBoardImagePrivate::Of(*runner.MainWindow()->findChild<TBoardImage *>()).FDesignRecorded);
    return clock.nsecsElapsed() / 1e6;
}

// The KORVA-9 form read, checked and built at run time by the runner,
// beside the program that uic compiled it into, each from nothing to its
// main window's first paint, measured in turn in the same run. The goal is
// a ratio of at most 1.2.
void BM_RunnerAgainstProgram(benchmark::State &state)
{
    double programTotal = 0, runnerTotal = 0;
    for (auto _ : state) {
        const double program = ProgramMilliseconds();
        const double runner = RunnerMilliseconds();
        programTotal += program;
        runnerTotal += runner;
        state.SetIterationTime(runner / 1000.0);
    }
    state.counters["program_ms"] = programTotal / state.iterations();
    state.counters["runner_ms"] = runnerTotal / state.iterations();
    state.counters["ratio"] = runnerTotal / programTotal;
}
BENCHMARK(BM_RunnerAgainstProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
