#pragma once
// The column roads as a user walks them: "&Columns" on the criteria form,
// the column criteria form's boxes and " OK Calculate", a size picked on
// the wood or steel selection form and its report, "OK  Select Member";
// the record's own ends (Copy to Clipboard, Save, Print) and the record
// files, each checked against the report shown just before.

#include <string>

#include "road_fixture.h"

namespace kelvorin::testing {

enum class Column { Wood, Steel };

inline const char* ColumnName(Column kind) { return kind == Column::Wood ? "Wood" : "Steel"; }

// What the selection form's report showed for the size.
struct ColumnShown {
    std::string member;   // size and species (wood) or size and grade (steel)
    std::string stress;   // actual fc (wood, psi) or fa (steel, ksi)
    std::string allowed;  // Fc' (wood, psi) or Kl/r (steel)
};

// The record form of each kind and the names its commands have there.
struct ColumnForms {
    const char* record;
    const char* to_criteria;
    const char* new_column;
    const char* save;
    const char* copy;
    const char* print;
    const char* load_menu;  // on the column criteria form
    const char* saved;      // the save's success message
    const char* copied;     // the copy's success message
};

inline const ColumnForms& FormsOf(Column kind)
{
    static const ColumnForms wood{"Form19",       "MnuBack", "MnuNew",      "MnuSave",
                                  "MnuCopyClipWd", "MnuPrint", "MnuLoadWdCol", "The Column Record has been saved as",
                                  "Your Wood Column data record has been saved to the Windows Clipboard."};
    static const ColumnForms steel{"Form23",
                                   "MnuCriteria",
                                   "MnuNewColumn",
                                   "MnuSaveStlCol",
                                   "MnuCopyClipStl",
                                   "MnuPrintColumn",
                                   "MnuLdStlCol",
                                   "The Steel Column Record has been saved as",
                                   "Your Steel Column data record has been saved to the Windows Clipboard."};
    return kind == Column::Wood ? wood : steel;
}

// A column as typed: the load in pounds; 10 ft high, unbraced over the
// full height; a wood column optionally incised.
struct ColumnEntry {
    std::string load = "12000";
    bool incised = false;
};

class ColumnRoadFixture : public RoadFixture {
protected:
    void OpenColumns() { Click("Form1", "MnuColDesign"); }

    void EnterColumn(Column kind, const ColumnEntry& entry = {})
    {
        ASSERT_TRUE(Showing("Form18")) << "the column criteria form is not showing";
        const char* material = kind == Column::Wood ? "WoodButton" : "SteelButton";
        if (!Ctl("Form18", material).IsChecked()) Click("Form18", material);
        Enter("Form18", "cReacText", entry.load);
        Enter("Form18", "cHTtext", "10");
        Enter("Form18", "cD1text", "10");
        if (kind == Column::Wood) {
            Enter("Form18", "cD2text", "10");
            if (Ctl("Form18", "ColIncised").IsChecked() != entry.incised) Click("Form18", "ColIncised");
        }
        Click("Form18", "CmdOK");
    }

    // The first size the selection form offers, and its report.
    ColumnShown PickColumn(Column kind)
    {
        return kind == Column::Wood ? PickWoodColumn() : PickSteelColumn();
    }
    ColumnShown PickWoodColumn()
    {
        EXPECT_TRUE(Showing("Form20")) << "the wood column selection form is not showing";
        for (std::int16_t row = 0; row < 5; ++row) {
            forms::Control& button = Ctl("Form20", "ColDep", row);
            if (!button.Visible() || button.Caption().empty()) continue;
            forms::user::Click(button);
            return {Ctl("Form20", "D1selected").Text() + " " + Ctl("Form20", "D2selected").Text() + " " +
                        Ctl("Form20", "SelectColumnText").Text(),
                    Caption("Form20", "Label49"), Caption("Form20", "Label55")};
        }
        ADD_FAILURE() << "no depth button offers a size";
        return {};
    }
    ColumnShown PickSteelColumn()
    {
        EXPECT_TRUE(Showing("Form10")) << "the steel column selection form is not showing";
        for (std::int16_t i = 0; i < 3; ++i) {
            forms::Control& button = Ctl("Form10", "TubeCol", i);
            if (!button.Visible() || button.Caption().empty()) continue;
            forms::user::Click(button);
            Click("Form10", "StlColReportBut");
            return {Ctl("Form10", "StlColSizeText").Text() + "   " + Caption("Form10", "StlColGrade"),
                    Caption("Form10", "Label26"), Caption("Form10", "Label22")};
        }
        ADD_FAILURE() << "no tube quick pick offers a size";
        return {};
    }

    void SelectColumn(Column kind)
    {
        Click(kind == Column::Wood ? "Form20" : "Form10", kind == Column::Wood ? "CmdColReportOK" : "PrintPreviewbutton");
    }

    ColumnShown WalkColumn(Column kind, const ColumnEntry& entry = {})
    {
        EnterColumn(kind, entry);
        const ColumnShown shown = PickColumn(kind);
        SelectColumn(kind);
        return shown;
    }

    // From the record back to the column criteria form.
    void ColumnRecordToCriteria(Column kind) { Click(FormsOf(kind).record, FormsOf(kind).to_criteria); }

    // The column criteria form's load menu, No at the save reminder.
    void LoadColumnRecord(Column kind, const std::string& name)
    {
        Expect("", MsgAnswer::No);
        platform.QueueFileChoice(name);
        Expect("column data you have loaded is text");
        Click("Form18", FormsOf(kind).load_menu);
    }

    // The record's ends -----------------------------------------------------

    void ExpectColumnRecordShows(Column kind, const ColumnShown& shown)
    {
        const ColumnForms& f = FormsOf(kind);
        ASSERT_TRUE(Showing(f.record)) << "the column record is not showing";
        forms::Form& record = Form(f.record);
        std::string design;
        for (forms::Control* control : record.Controls()) {
            if (control->Kind() == forms::ControlKind::Label && IsDesignCaption(control->Caption())) {
                design += " " + control->Name();
            }
        }
        EXPECT_EQ(design, "") << "labels showing their design captions";
        EXPECT_NE(record.Ctl("Label10").Caption().find(shown.member), std::string::npos)
            << "the record's selection \"" << record.Ctl("Label10").Caption() << "\" is not " << shown.member;
        if (kind == Column::Wood) {
            EXPECT_EQ(record.Ctl("Label38").Caption(), shown.stress) << "actual fc";
            EXPECT_EQ(record.Ctl("Label50").Caption(), shown.allowed) << "Fc'";
        } else {
            EXPECT_EQ(record.Ctl("Label50").Caption(), shown.stress) << "actual fa";
            EXPECT_EQ(record.Ctl("Label36").Caption(), shown.allowed) << "Kl/r";
        }
        EXPECT_TRUE(record.Ctl("backmnu").Enabled()) << "\"<- Back\" is greyed";
        EXPECT_TRUE(record.Ctl("MnuGoto").Enabled()) << "\"Goto\" is greyed";
    }

    void CopyColumnRecord(Column kind, const ColumnShown& shown)
    {
        Expect(FormsOf(kind).copied);
        Click(FormsOf(kind).record, FormsOf(kind).copy);
        const std::string text = platform.ClipboardText();
        EXPECT_FALSE(HoldsDesignCaption(text)) << "the clipboard holds design captions";
        EXPECT_NE(text.find(shown.member), std::string::npos) << "the clipboard does not name " << shown.member;
    }

    // Save on the record's File menu, then the report header form's "Save
    // Data Record"; the header form closed again.
    void SaveColumnRecord(Column kind, const std::string& name)
    {
        const ColumnForms& f = FormsOf(kind);
        Click(f.record, f.save);
        ASSERT_TRUE(Showing("Form7")) << "Save did not reach the report header form";
        platform.QueueFileChoice(name);
        Expect(f.saved);
        Click("Form7", "Command1");
        Click("Form7", "Command3");
    }

    void PrintColumnRecord(Column kind, const ColumnShown& shown)
    {
        const std::size_t documents = Documents();
        const std::size_t printed_before = platform.scriptedPrinter().PrintedTexts().size();
        Click(FormsOf(kind).record, FormsOf(kind).print);
        ASSERT_TRUE(Showing("Form7")) << "Print did not reach the report header form";
        platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
        Click("Form7", "CmdPrint");
        EXPECT_EQ(Documents(), documents + 1) << "no column record was printed";
        const std::vector<std::string> texts = platform.scriptedPrinter().PrintedTexts();
        std::string page;
        for (std::size_t i = printed_before; i < texts.size(); ++i) page += texts[i] + "\n";
        EXPECT_FALSE(HoldsDesignCaption(page)) << "the printout holds design captions";
        EXPECT_NE(page.find(shown.member), std::string::npos) << "the printout does not name " << shown.member;
    }

    // Copy, Print, then Save: once a column record has been loaded from a
    // file in this program, closing the report header form after the save
    // goes back to the column criteria form, so Save comes last.
    void ExpectEveryColumnEnd(Column kind, const ColumnShown& shown)
    {
        ExpectColumnRecordShows(kind, shown);
        CopyColumnRecord(kind, shown);
        ExpectColumnRecordShows(kind, shown);
        PrintColumnRecord(kind, shown);
        ExpectColumnRecordShows(kind, shown);
        const std::string file = kind == Column::Wood ? "road.Col" : "road.SCo";
        SaveColumnRecord(kind, file);
        ExpectSaved(file, shown.member);
        EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
    }
};

}  // namespace kelvorin::testing
