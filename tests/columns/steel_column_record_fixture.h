#pragma once
// The steel column data record form over a hand-set column: the column
// criteria form's header boxes, the steel selection form's size, grade
// panel and report captions and the steel column values, as the road
// leaves them before "OK  Select Member". Controls the selection form's
// design does not hold yet are added here with its names.

#include <string>
#include <utility>
#include <vector>

#include "criteria/form1_fixture.h"

namespace kelvorin::testing {

using platform::MsgAnswer;
using platform::MsgIcon;

// The selection form's report for 60,000 lbs on a 5 x 5 x 1/2 tube, D1
// 20 ft, K 1 (Fy 46 ksi, Cc 111.5, r 1.80 in., A 8.36 in²), label by label.
inline std::vector<std::pair<const char*, const char*>> SteelReport()
{
    return {
        {"Label19", "60,000"},  // reaction
        {"Label21", "5"},       // outside size
        {"Label22", "133"},     // Kl/r
        {"Label23", "200"},     // maximum Kl/r
        {"Label24", "OK"},      // Kl/r status
        {"Label25", "67%"},     // Kl/r ratio
        {"Label26", "7.2"},     // actual stress
        {"Label27", "8.4"},     // allowable stress
        {"Label28", "8.4"},     // actual area
        {"Label29", "7.1"},     // required area
        {"Label30", "OK"},      // stress status
        {"Label31", "85%"},     // stress ratio
        {"Label32", "1.00"},    // K
        {"Label34", "1.80"},    // r
        {"Label35", "8.4"},     // Fa
        {"Label37", "29"},      // E / 1000
        {"Label38", "111.5"},   // Cc
        {"Label39", "28.43"},   // weight
    };
}

class SteelColumnRecordTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        Run([&] {
            forms::Form& criteria = Form("Form18");
            for (const char* box : {"ColumnProj", "ColumnDescription", "columnID", "cHTtext", "cD1text"})
                Ensure(criteria, forms::ControlKind::TextBox, box);
            forms::Form& pick = Form("Form10");
            Ensure(pick, forms::ControlKind::TextBox, "StlColSizeText");
            Ensure(pick, forms::ControlKind::Label, "StlColGrade");
            for (const auto& [label, text] : SteelReport()) Ensure(pick, forms::ControlKind::Label, label);
        });
        app.report.default_heading1 = "Acme Engineering";
        app.report.default_heading2 = "Structural Calculations";
    }

    static void Ensure(forms::Form& form, forms::ControlKind kind, const char* name)
    {
        if (!form.Has(name)) form.Add(kind, name);
    }

    // A tested column as the selection form shows it: the form is on the
    // screen first, since its activation clears its report.
    void HandSetColumn()
    {
        Run([&] { Form("Form10").Show(); });
        Run([&] {
            forms::Form& criteria = Form("Form18");
            criteria.Ctl("ColumnProj").SetText("Smith Warehouse");
            criteria.Ctl("ColumnDescription").SetText("Dock column");
            criteria.Ctl("columnID").SetText("C-3");
            criteria.Ctl("cHTtext").SetText("12.50");
            criteria.Ctl("cD1text").SetText("20");
            forms::Form& pick = Form("Form10");
            pick.Ctl("StlColSizeText").SetText("5 x 5 x 1/2");
            pick.Ctl("StlColGrade").SetCaption("ASTM A500 Grade B");
            for (const auto& [label, text] : SteelReport()) pick.Ctl(label).SetCaption(text);
        });
        app.column.inputs.column_ke = 1;
        app.column.steel.steel_column_fy = 46;
        app.column.steel.steel_column_l = 240;
        // As the selection form's activation took them from the boxes above.
        app.column.steel.taken_height_text = "12.50";
        app.column.steel.taken_unbraced_text = "20";
        app.column.steel.taken_ke = 1;
    }

    // The selection form's "OK  Select Member": the record shown while the
    // selection form is still on the screen, which then hides. Its report
    // stands, as a completed check leaves it.
    void SelectMember()
    {
        Run([&] {
            if (!Form("Form10").Visible()) Form("Form10").Show();
            Form("Form10").Ctl("PrintPreviewbutton").SetEnabled(true);
            Form("Form23").Show();
            Form("Form10").Hide();
        });
    }

    forms::Form& Record() { return Form("Form23"); }
    std::string Caption(const char* label) { return Record().Ctl(label).Caption(); }
};

}  // namespace kelvorin::testing
