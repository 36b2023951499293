// The selection form's activation for a typical beam: the quick-pick grid
// built and every proposed size confirmed by the full check, as the user
// waits for it after "OK Calculate".

#include <benchmark/benchmark.h>

#include "forms/user_input.h"
#include "platform/scripted_platform.h"
#include "state/app.h"

namespace {

using kelvorin::forms::Form;

// 16 ft simple span, 300 plf total and 200 plf live, Hem Fir / DF-Larch.
void BM_SelectionGridBuildAndSearch(benchmark::State& state)
{
    kelvorin::platform::ScriptedPlatform platform;
    kelvorin::state::App app{platform};
    app.forms().Run([&] { app.form("Form1").Show(); });
    Form& form1 = app.form("Form1");
    app.forms().Run([&] {
        form1.Ctl("Span").SetText("16");
        form1.Ctl("UNIF").SetText("300");
        form1.Ctl("LUNIF").SetText("200");
    });
    kelvorin::forms::user::Click(form1.Ctl("CmdOK"));
    Form& form3 = app.form("Form3");
    for (auto _ : state) {
        app.forms().Run([&] { form1.Show(); });
        app.session.quick_pick_current_flag = 0;
        app.forms().Run([&] { form3.Show(); });
        benchmark::DoNotOptimize(form3.Ctl("ht", 3).Caption());
    }
}

}  // namespace

BENCHMARK(BM_SelectionGridBuildAndSearch)->Unit(benchmark::kMillisecond);
