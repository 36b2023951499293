// What start-up pays before the user sees the criteria form: the
// application with every form registered, then the criteria form shown,
// which designs it and runs its load (species and depth lists, the program
// defaults: none here, which gives the built-in ones without a message).

#include <benchmark/benchmark.h>

#include "platform/scripted_platform.h"
#include "state/app.h"

namespace {

void BM_StartUpCriteriaForm(benchmark::State& state)
{
    kelvorin::platform::ScriptedPlatform platform;
    for (auto _ : state) {
        kelvorin::state::App app(platform);
        app.forms().Run([&] { app.form("Form1").Show(); });
        benchmark::DoNotOptimize(app.form("Form1").Controls().size());
    }
    if (!platform.messages().empty()) state.SkipWithError("a message box was shown");
}

}  // namespace

BENCHMARK(BM_StartUpCriteriaForm);
