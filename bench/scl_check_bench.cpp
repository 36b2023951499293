// The SCL check over the whole program state: one size of product 0, and
// "OK Calc"'s sizing of the five breadth buttons (road B), which runs
// without a progress display and must stay well under 50 ms.

#include <array>

#include <benchmark/benchmark.h>

#include "custom/scl_button_sizing.h"
#include "files/scl_values_files.h"
#include "forms/user_input.h"
#include "platform/scripted_platform.h"
#include "scl/scl_beam_check.h"
#include "state/app.h"

namespace {

using kelvorin::forms::Form;

// The SCL group, a 16 ft simple span of 300 plf total and 200 plf live,
// "OK Calculate", product 0 with its values, NDS 2018.
class SclBeam {
public:
    SclBeam()
    {
        platform_.SetFailureHandler([](const std::string&) {});
        const kelvorin::state::SclState fresh;
        kelvorin::files::WriteSclDefaultsFile(platform_, fresh.default_values);
        kelvorin::files::WriteSclCustomFile(platform_, fresh.default_values.header.last_product_index,
                                            fresh.custom_sets);
        app_.forms().Run([&] { app_.form("Form1").Show(); });
        Form& form1 = app_.form("Form1");
        kelvorin::forms::user::ChooseItem(form1.Ctl("Combo1"), 7);
        app_.forms().Run([&] {
            form1.Ctl("Span").SetText("16");
            form1.Ctl("UNIF").SetText("300");
            form1.Ctl("LUNIF").SetText("200");
        });
        kelvorin::forms::user::Click(form1.Ctl("CmdOK"));
        app_.nds.SetFlag(kelvorin::state::Nds::E2018, -1);
        app_.adjustment_factors.cd = 1.0f;
        Form& form2 = app_.form("Form2");
        app_.forms().Run([&] {
            form2.Ctl("Combo1").SetListIndex(0);
            form2.Ctl("Text1").SetText("2800");
            form2.Ctl("Text2").SetText("285");
            form2.Ctl("Text3").SetText("750");
            form2.Ctl("Text4").SetText("2.0");
            form2.Ctl("Text6").SetText("(2) 1-3/4x");
            form2.Ctl("Text7").SetText("11-7/8");
        });
    }

    bool Check() { return kelvorin::scl::CalculateSclBeam(app_).Completed(); }

    // Every button starts from the same depth; LVLtest is left out.
    void RoadB()
    {
        Form& form2 = app_.form("Form2");
        app_.forms().Run([&] {
            for (std::int16_t i = 0; i < 5; ++i) form2.Ctl("LVLbut", i).SetCaption("9-1/4");
            kelvorin::scl::SclEntryPoints scl;
            scl.lvl_test = [](kelvorin::state::App&) { return kelvorin::wood::CheckOutcome{}; };
            kelvorin::custom::SizeSclButtons(app_, form2, scl);
        });
    }

private:
    kelvorin::platform::ScriptedPlatform platform_;
    kelvorin::state::App app_{platform_};
};

void BM_SclCheckOneSize(benchmark::State& state)
{
    SclBeam beam;
    for (auto _ : state) benchmark::DoNotOptimize(beam.Check());
}

void BM_SclRoadBFiveButtons(benchmark::State& state)
{
    SclBeam beam;
    for (auto _ : state) beam.RoadB();
}

}  // namespace

BENCHMARK(BM_SclCheckOneSize);
BENCHMARK(BM_SclRoadBFiveButtons)->Unit(benchmark::kMillisecond);
