// The wood column sizing search over the whole program state, once per
// column type: every breadth of the type with its depths, the captions of
// the selection form's depth buttons written.

#include <string_view>

#include <benchmark/benchmark.h>

#include "columns/wood_column_sizing.h"
#include "platform/scripted_platform.h"
#include "state/app.h"

namespace {

using kelvorin::forms::ControlKind;
using kelvorin::forms::Form;

// A column of DF-L #2 dimension lumber or #1 timbers, 10 ft in both planes,
// NDS 2018, loaded so that most breadths try several depths.
class SizedColumn {
public:
    SizedColumn(std::string_view type, bool timber)
    {
        app_.forms().Run([&] {
            Form& form18 = app_.form("Form18");
            for (const char* option : {"cSolid4xbutton", "CNailedButton", "CBoltedButton", "CSolidButton"}) {
                Have(form18, ControlKind::Option, option).SetValue(std::string_view{option} == type);
            }
            Form& form20 = app_.form("Form20");
            for (std::int16_t i = 0; i < 5; ++i) Have(form20, ControlKind::Button, "ColDep", i);
            Have(form20, ControlKind::Label, "NoneWorkLabel");
        });
        app_.nds.SetFlag(kelvorin::state::Nds::E2018, -1);
        app_.column.inputs = {.column_p = timber ? 30000.0f : 12000.0f, .column_height = 10, .column_d1 = 10,
                              .column_d2 = 10, .column_fc = timber ? 1000.0f : 1350.0f, .column_e = 1.6f,
                              .column_cd = 1, .column_ke = 1, .column_species_text = {}, .column_stud_grade_flag = 0};
    }

    bool Calc()
    {
        bool completed = false;
        using kelvorin::columns::ColumnCheckEnd;
        app_.forms().Run([&] { completed = kelvorin::columns::ColCalc(app_) == ColumnCheckEnd::Completed; });
        return completed;
    }

private:
    static kelvorin::forms::Control& Have(Form& form, ControlKind kind, std::string_view name, std::int16_t index = -1)
    {
        if (kelvorin::forms::Control* control = form.Find(name, index)) return *control;
        return form.Add(kind, std::string{name}, index);
    }

    kelvorin::platform::ScriptedPlatform platform_;
    kelvorin::state::App app_{platform_};
};

void BM_ColCalc(benchmark::State& state, const char* type, bool timber)
{
    SizedColumn column(type, timber);
    for (auto _ : state) benchmark::DoNotOptimize(column.Calc());
}

}  // namespace

BENCHMARK_CAPTURE(BM_ColCalc, Solid2x4x, "cSolid4xbutton", false);
BENCHMARK_CAPTURE(BM_ColCalc, Nailed, "CNailedButton", false);
BENCHMARK_CAPTURE(BM_ColCalc, Bolted, "CBoltedButton", false);
BENCHMARK_CAPTURE(BM_ColCalc, Solid6x, "CSolidButton", true);
