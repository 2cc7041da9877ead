// Timings of the calculation side: one sweep over every cell, pack, route,
// slag choice and dismantling level, and one results-window computation.

#include "model/cells.h"
#include "model/flow.h"
#include "model/inventory.h"
#include "model/pack.h"
#include "model/recovery.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantrelrec;

// Each iteration covers 5 cells × 2 configurations × 8 route codes × 2 slag choices × the
// dismantling levels; with three levels that makes 480 recoveries, plus one material flow for each
// row of each result.
void scenarioSweep(benchmark::State& timing)
{
    for (auto _ : timing) {
        for (std::size_t cell = 0; cell < cellCount; ++cell) {
            for (std::size_t configuration = 0; configuration < packConfigurationCount; ++configuration) {
                // The pack depends on cell and configuration alone, so it is confirmed once and
                // shared by all the routes below.
                const ConfirmedPack pack = confirmPack(cell, configuration);
                for (int code = 0; code < 8; ++code) {
                    for (bool slag : {false, true}) {
                        for (DismantlingLevel level : dismantlingLevels) {
                            const Scenario state{pack, Route{code, slag, level}};
                            const Recovery result = recovery(state);
                            // Marks the result as used; without this the optimizer could drop the
                            // computation being timed.
                            benchmark::DoNotOptimize(result);
                            for (const RecoveryRow& row : result.rows) {
                                benchmark::DoNotOptimize(materialFlow(state, row.element));
                            }
                        }
                    }
                }
            }
        }
    }
}
BENCHMARK(scenarioSweep)->Unit(benchmark::kMillisecond);

void resultsWindowComputation(benchmark::State& timing)
{
    // Built outside the timed loop, so the figure holds recovery() alone and not the confirming of
    // the pack.
    const Scenario state{confirmPack(0, 0), Route{7, true, DismantlingLevel::ToModule}};
    for (auto _ : timing) {
        benchmark::DoNotOptimize(recovery(state));
    }
}
BENCHMARK(resultsWindowComputation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
