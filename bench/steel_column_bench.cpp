// The steel column form's quick-pick search over the four families (three
// pipe weights and the square tubes), as every activation of the form runs
// it: a light load where the first rows pass, and a heavy slender one where
// most rows are tested and rejected.

#include <benchmark/benchmark.h>

#include "columns/steel_column_quick_picks.h"
#include "platform/scripted_platform.h"
#include "state/app.h"

namespace {

void QuickPickSearch(benchmark::State& state, float load, float length)
{
    kelvorin::platform::ScriptedPlatform platform;
    kelvorin::state::App app{platform};
    kelvorin::forms::Form& form10 = app.form("Form10");  // loading fills the table
    app.column.inputs.column_p = load;
    app.column.inputs.column_ke = 1;
    app.column.steel.steel_column_l = length;
    app.column.steel.steel_column_e = 29000;
    for (auto _ : state) {
        app.forms().Run([&] { kelvorin::columns::SearchQuickPicks(app, form10); });
        benchmark::DoNotOptimize(form10.Ctl("TubeCol", 2).Caption().data());
    }
}

void BM_SteelQuickPicksLightLoad(benchmark::State& state) { QuickPickSearch(state, 20000, 120); }
void BM_SteelQuickPicksHeavySlender(benchmark::State& state) { QuickPickSearch(state, 60000, 240); }
void BM_SteelQuickPicksNothingPasses(benchmark::State& state) { QuickPickSearch(state, 1000000, 240); }

BENCHMARK(BM_SteelQuickPicksLightLoad);
BENCHMARK(BM_SteelQuickPicksHeavySlender);
BENCHMARK(BM_SteelQuickPicksNothingPasses);

}  // namespace
