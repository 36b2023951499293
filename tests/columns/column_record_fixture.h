#pragma once
// The wood column data record form over a hand-set column: the column
// criteria form's header boxes and options, the selection form's pick and
// report labels and the column values, as the road leaves them before
// "OK  Select Member". Controls a neighbour form's design does not hold
// yet are added here with the neighbour's names.

#include <string>
#include <utility>
#include <vector>

#include "columns/wood_column_selection_form.h"
#include "criteria/form1_fixture.h"

namespace kelvorin::testing {

using platform::MsgAnswer;

// The selection form's report of the picked size, label by label.
inline std::vector<std::pair<const char*, const char*>> PickReport()
{
    return {
        {"Label25", "22"},     // actual le/d
        {"Label49", "367"},    // actual fc
        {"Label55", "694"},    // Fc'
        {"Label56", "OK"},     // stress status
        {"Label57", "53%"},    // stress ratio
        {"Label47", "30.25"},  // actual area
        {"Label58", "16.0"},   // required area
        {"Label21", "5.5"},    // controlling d
        {"Label39", "1.00"},   // CF
        {"Label37", "1.00"},   // Cm, Ci for Fc
        {"Label35", "1.00"},   // Cm, Ci for E
        {"Label43", "1.60"},   // E'
        {"Label33", "1.00"},   // Kf
        {"Label27", "0.8"},    // c
        {"Label31", "0.3"},    // KcE
        {"Label29", "1009"},   // FcE
        {"Label45", "0.694"},  // Cp
    };
}

class ColumnRecordTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        Run([&] {
            forms::Form& criteria = Form("Form18");
            for (const char* box : {"ColumnProj", "ColumnDescription", "columnID"}) Ensure(criteria, forms::ControlKind::TextBox, box);
            // The column types and the value groups are options of two frames.
            forms::Control* types = Ensure(criteria, forms::ControlKind::Frame, "ColTypeFrame");
            for (const char* option : {"cSolid4xbutton", "CSolidButton", "CNailedButton", "CBoltedButton"})
                Ensure(criteria, forms::ControlKind::Option, option, types);
            forms::Control* groups = Ensure(criteria, forms::ControlKind::Frame, "ValueTypeFrame");
            for (const char* option : {"StringerButton", "TimberButton", "FramingButton"})
                Ensure(criteria, forms::ControlKind::Option, option, groups);
            for (const char* check : {"cWetButton", "ColIncised", "ResetKf"}) Ensure(criteria, forms::ControlKind::CheckBox, check);
            forms::Form& pick = Form("Form20");
            for (const char* box : {"D1selected", "D2selected", "SelectColumnText"}) Ensure(pick, forms::ControlKind::TextBox, box);
            for (const auto& [label, text] : PickReport()) Ensure(pick, forms::ControlKind::Label, label);
        });
        app.report.default_heading1 = "Acme Engineering";
        app.report.default_heading2 = "Structural Calculations";
    }

    static forms::Control* Ensure(forms::Form& form, forms::ControlKind kind, const char* name,
                                  forms::Control* container = nullptr)
    {
        if (form.Has(name)) return form.Find(name);
        forms::Control& control = form.Add(kind, name);
        if (container != nullptr) control.SetContainer(container);
        return &control;
    }

    // A DF-L #1 Post and Timber 6x6, 10 ft both planes, Ke 1, Cd 1, dry,
    // NDS 2018, 12,000 lb: the report of the selection form for it.
    void HandSetColumn()
    {
        Run([&] {
            forms::Form& criteria = Form("Form18");
            criteria.Ctl("ColumnProj").SetText("Smith Residence");
            criteria.Ctl("ColumnDescription").SetText("Garage post");
            criteria.Ctl("columnID").SetText("P-1");
            forms::Form& pick = Form("Form20");
            pick.Ctl("D1selected").SetText("6x");
            pick.Ctl("D2selected").SetText("6");
            pick.Ctl("SelectColumnText").SetText("DF-L #1");
            for (const auto& [label, text] : PickReport()) pick.Ctl(label).SetCaption(text);
        });
        app.nds.SetFlag(state::Nds::E2018, -1);
        state::ColumnInputs& in = app.column.inputs;
        in.column_p = 12000;
        in.column_height = 10;
        in.column_d1 = 10;
        in.column_d2 = 10;
        in.column_fc = 1000;
        in.column_e = 1.6F;
        in.column_cd = 1;
        in.column_ke = 1;
    }

    // The options of the column criteria form, set as the design would
    // leave them, without their handlers.
    void SetOption(const char* name, bool on)
    {
        Run([&] { Form("Form18").Ctl(name).SetValue(on); });
    }

    // The selection form's "OK  Select Member": the record shown while the
    // selection form is still on the screen, which then hides. The report
    // stands for the column as now set, as "Update Report" leaves it.
    void SelectMember()
    {
        Run([&] {
            Form("Form20").Show();
            Form("Form20").Ctl("CmdColReportOK").SetEnabled(true);
            columns::TakeReportedColumn(app);
            Form("Form19").Show();
            Form("Form20").Hide();
        });
    }

    forms::Form& Record() { return Form("Form19"); }
    std::string Caption(const char* label) { return Record().Ctl(label).Caption(); }
};

}  // namespace kelvorin::testing
