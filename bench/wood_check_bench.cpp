// The wood beam check over the whole program state, as the size searches
// run it (pretest mode): one member, and every sawn breadth of one grid row.

#include <array>
#include <string>

#include <benchmark/benchmark.h>

#include "forms/user_input.h"
#include "platform/scripted_platform.h"
#include "state/app.h"
#include "wood/wood_beam_check.h"

namespace {

using kelvorin::forms::Form;

// A calculated beam: 16 ft simple span, 300 plf total, 180 plf live, one
// point load, an unbraced length, NDS 2018, Hem Fir / DF-Larch.
class CalculatedBeam {
public:
    CalculatedBeam()
    {
        app_.forms().Run([&] { app_.form("Form1").Show(); });
        Form& form1 = app_.form("Form1");
        app_.forms().Run([&] {
            form1.Ctl("Span").SetText("16");
            form1.Ctl("UNIF").SetText("300");
            form1.Ctl("LUNIF").SetText("180");
            form1.Ctl("PT", 0).SetText("1500");
            form1.Ctl("LPT", 0).SetText("900");
            form1.Ctl("DIS", 0).SetText("6");
            form1.Ctl("UBLtext").SetText("4");
        });
        kelvorin::forms::user::Click(form1.Ctl("CmdOK"));
        app_.nds.SetFlag(kelvorin::state::Nds::E2018, -1);
        app_.adjustment_factors.cd = 1.0f;
        app_.adjustment_factors.cr = 1.0f;
        app_.session.pretest_flag = -1;
    }

    void Member(const char* breadth, const char* depth, const char* species)
    {
        Form& form3 = app_.form("Form3");
        form3.Ctl("Text1").SetText(breadth);
        form3.Ctl("Text2").SetText(depth);
        form3.Ctl("Text3").SetText(species);
    }

    bool Check() { return kelvorin::wood::CalculateWoodBeam(app_).Completed(); }

private:
    kelvorin::platform::ScriptedPlatform platform_;
    kelvorin::state::App app_{platform_};
};

void BM_WoodCheckOneMember(benchmark::State& state)
{
    CalculatedBeam beam;
    beam.Member("(3) 2x", "12", "DF-L #2");
    for (auto _ : state) benchmark::DoNotOptimize(beam.Check());
}

void BM_WoodCheckGridRow(benchmark::State& state)
{
    constexpr std::array<const char*, 8> kBreadths{"2x", "(2) 2x", "(3) 2x", "(4) 2x", "4x", "6x", "8x", "10x"};
    CalculatedBeam beam;
    for (auto _ : state) {
        for (const char* breadth : kBreadths) {
            beam.Member(breadth, "12", "HF #2");
            benchmark::DoNotOptimize(beam.Check());
        }
    }
}

}  // namespace

BENCHMARK(BM_WoodCheckOneMember);
BENCHMARK(BM_WoodCheckGridRow);
