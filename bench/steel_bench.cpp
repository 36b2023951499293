// The steel road: the candidate list walking all 154 wide-flange rows (a
// beam under which fewer than sixteen shapes pass, so that no row is left
// out), and one recheck of a listed size with the report refilled.

#include <benchmark/benchmark.h>

#include "forms/user_input.h"
#include "platform/scripted_platform.h"
#include "state/app.h"
#include "steel/candidate_list.h"
#include "steel/steel_checks.h"

namespace {

using kelvorin::forms::Form;

// The steel group, wide flanges, a simple span, "OK Calculate".
class SteelBeam {
public:
    SteelBeam(const char* span, const char* load, const char* live, const char* unbraced)
    {
        platform_.SetFailureHandler([](const std::string&) {});
        app_.forms().Run([&] { app_.form("Form1").Show(); });
        Form& form1 = app_.form("Form1");
        kelvorin::forms::user::ChooseItem(form1.Ctl("Combo1"), 9);
        app_.forms().Run([&] {
            form1.Ctl("WFbutton").SetValue(true);
            form1.Ctl("Span").SetText(span);
            form1.Ctl("UNIF").SetText(load);
            form1.Ctl("LUNIF").SetText(live);
            form1.Ctl("UBLtext").SetText(unbraced);
        });
        kelvorin::forms::user::Click(form1.Ctl("CmdOK"));
    }

    std::int16_t List()
    {
        std::int16_t listed = 0;
        app_.forms().Run([&] {
            Form& form22 = app_.form("Form22");
            for (std::int16_t i = 0; i < 16; ++i) form22.Ctl("StlPick", i).SetCaption("");
            listed = kelvorin::steel::LoadUp22(app_).listed;
        });
        return listed;
    }

    // "W 12x 30" tested, the report shown, then rechecked as a step does.
    void ShowReport(const char* size)
    {
        Form& form22 = app_.form("Form22");
        app_.forms().Run([&] { form22.Ctl("StlChoice").SetText(size); });
        kelvorin::forms::user::Click(form22.Ctl("CmdOK"));
        app_.steel.steel_size_text = size;
    }
    bool Recheck()
    {
        bool completed = false;
        app_.forms().Run(
            [&] { completed = kelvorin::steel::SteelCalc(app_) == kelvorin::steel::SteelCalcEnd::Completed; });
        return completed;
    }

private:
    kelvorin::platform::ScriptedPlatform platform_;
    kelvorin::state::App app_{platform_};
};

// 30 ft, 3,000 plf (1,800 live), unbraced 30 ft: fourteen shapes pass, so the
// walk reaches the last row.
void BM_SteelCandidateListAllWideFlanges(benchmark::State& state)
{
    SteelBeam beam("30", "3000", "1800", "30");
    for (auto _ : state) benchmark::DoNotOptimize(beam.List());
}

void BM_SteelRecheckOneSize(benchmark::State& state)
{
    SteelBeam beam("20", "500", "300", "8");
    beam.ShowReport("W 12x 30");
    for (auto _ : state) benchmark::DoNotOptimize(beam.Recheck());
}

}  // namespace

BENCHMARK(BM_SteelCandidateListAllWideFlanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteelRecheckOneSize)->Unit(benchmark::kMicrosecond);
