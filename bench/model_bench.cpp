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

CalculationState confirmedPack(const Cell& cell, const PackConfiguration& configuration)
{
    CalculationState state;
    state.packmetal = packComposition(cell[CellField::Total].text, configuration).packmetal;
    return confirmBattery(state, batteryFields(cell, configuration), configuration);
}

void scenarioSweep(benchmark::State& timing)
{
    for (auto _ : timing) {
        for (const Cell& cell : cellCatalogue()) {
            for (const PackConfiguration& configuration : packConfigurations()) {
                CalculationState state = confirmedPack(cell, configuration);
                for (int code = 0; code < 8; ++code) {
                    for (bool slag : {false, true}) {
                        for (int level = 0; level <= 2; ++level) {
                            state.cas = code;
                            state.hydrononmetal = slag;
                            state.dismant = level;
                            const Recovery result = recovery(state);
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
    CalculationState state = confirmedPack(cellCatalogue()[0], packConfigurations()[0]);
    state.cas = 7;
    state.dismant = 1;
    state.hydrononmetal = true;
    for (auto _ : timing) {
        benchmark::DoNotOptimize(recovery(state));
    }
}
BENCHMARK(resultsWindowComputation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
