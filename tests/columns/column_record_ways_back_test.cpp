// The ways back from a column data record after a record was loaded from a
// file: the loaded record stands alone ("<- &Back" and "&Goto" greyed); the
// record's "&New", a new column through " OK Calculate", a size and
// "OK  Select Member" fill the record for that column, and both lead back
// into the road again. Wood and steel, driven as a user drives them.
//
// The wood column: DF-L #1 post and timber, 20,000 lb, 10 ft in both
// planes; the 6x6 passes (Fc' 694 psi >= fc = 20,000 / 30.25 = 661 psi,
// worked in tests/gui/wood_column_road_view_test.cpp). The steel column:
// 60,000 lb, 20 ft; the first tube, "5 x 5 x 1/2", passes (required area
// 7.14 in^2 of 8.36, worked in steel_column_check_test.cpp).

#include <algorithm>
#include <string_view>

#include "shell/app_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::Bytes;
using platform::MsgAnswer;

// A record file built by hand: its marker, then one text at its offset,
// blanks elsewhere.
Bytes HandFile(std::size_t length, std::uint8_t markerLow, std::uint8_t markerHigh, std::size_t at,
               std::string_view text)
{
    Bytes bytes(length, ' ');
    bytes[0] = markerLow;
    bytes[1] = markerHigh;
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

struct ColumnKind {
    const char* name;
    bool steel;
    const char* load_menu;     // on the column criteria form
    const char* file;
    Bytes bytes;
    const char* loaded_note;   // the reader's message
    const char* record;        // the record form
    const char* new_item;      // the record's "&New"
    const char* criteria_item;
    const char* selection_item;
    const char* value_label;   // a label the file and the new column fill
    const char* file_value;
    const char* new_value;
};

class ColumnRecordWaysBack : public AppTest {
protected:
    forms::Form& Criteria() { return Form("Form18"); }

    void StartColumns()
    {
        Run([&] { Form("Form1").Show(); });
        Click("Form1", "MnuColDesign");
        ASSERT_TRUE(Showing("Form18"));
    }

    void LoadRecord(const ColumnKind& kind)
    {
        ASSERT_TRUE(platform.WriteFile(kind.file, kind.bytes));
        platform.QueueAnswer(MsgAnswer::No);  // no need to save first
        platform.QueueFileChoice(kind.file);
        platform.ExpectMessage({MsgAnswer::Ok, kind.loaded_note});
        Click("Form18", kind.load_menu);
        ASSERT_TRUE(Showing(kind.record));
        ASSERT_EQ(Form(kind.record).Ctl(kind.value_label).Caption(), kind.file_value);
    }

    void Boxes(std::initializer_list<std::pair<const char*, const char*>> boxes)
    {
        Run([&] {
            for (const auto& [box, text] : boxes) Criteria().Ctl(box).SetText(text);
        });
    }

    // The wood column, " OK Calculate", the 6x row's proposed depth and
    // "OK  Select Member".
    void WoodColumnToTheRecord()
    {
        Boxes({{"cReacText", "20000"}, {"cHTtext", "10"}, {"cD1text", "10"}, {"cD2text", "10"}});
        forms::user::ChooseItem(Criteria().Ctl("ColSpeciesCombo"), 1);
        ASSERT_EQ(Criteria().Ctl("ColSpeciesCombo").Text(), "DF-L #1");
        Click("Form18", "CmdOK");
        ASSERT_TRUE(Showing("Form20"));
        forms::user::Click(Form("Form20").Ctl("ColDep", 2));
        ASSERT_EQ(Form("Form20").Ctl("Label56").Caption(), "OK");
        Click("Form20", "CmdColReportOK");
    }

    // The steel column, " OK Calculate", the first tube and "OK  Select
    // Member".
    void SteelColumnToTheRecord()
    {
        Click("Form18", "SteelButton");
        Boxes({{"cReacText", "60000"}, {"cHTtext", "20"}, {"cD1text", "20"}});
        Click("Form18", "CmdOK");
        ASSERT_TRUE(Showing("Form10"));
        forms::user::Click(Form("Form10").Ctl("TubeCol", 0));
        ASSERT_EQ(Form("Form10").Ctl("Label30").Caption(), "OK");
        Click("Form10", "PrintPreviewbutton");
    }

    // "<- &Back" and "&Goto"; open, the items under "&Goto" too.
    void ToTheRecord(const ColumnKind& kind)
    {
        if (kind.steel) {
            SteelColumnToTheRecord();
        } else {
            WoodColumnToTheRecord();
        }
    }

    void ExpectWaysBack(const ColumnKind& kind, bool open)
    {
        forms::Form& record = Form(kind.record);
        EXPECT_EQ(record.Ctl("backmnu").Enabled(), open);
        EXPECT_EQ(record.Ctl("MnuGoto").Enabled(), open);
        if (!open) return;
        EXPECT_TRUE(record.Ctl(kind.criteria_item).Enabled());
        EXPECT_TRUE(record.Ctl(kind.selection_item).Enabled());
    }
};

TEST_F(ColumnRecordWaysBack, ANewColumnAfterALoadedRecordLeadsBackIntoTheRoad)
{
    const ColumnKind kinds[] = {
        // "*.Col": marker 777 (0x0309), the load at 517.
        {"wood", false, "MnuLoadWdCol", "old.Col", HandFile(1514, 0x09, 0x03, 517, "7500"),
         "The column data you have loaded is text", "Form19", "MnuNew", "MnuBack", "MnuSelect", "Label15", "7500",
         "20000"},
        // "*.SCo": marker 888 (0x0378), the reaction at 413.
        {"steel", true, "MnuLdStlCol", "old.SCo", HandFile(1156, 0x78, 0x03, 413, "12,345"),
         "The steel column data you have loaded is text", "Form23", "MnuNewColumn", "MnuCriteria", "MnuSelection",
         "Label15", "12,345", "60,000"},
    };
    for (const ColumnKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        StartColumns();
        LoadRecord(kind);
        ExpectWaysBack(kind, false);  // the loaded record stands alone

        Click(kind.record, kind.new_item);
        ASSERT_TRUE(Showing("Form18"));
        ToTheRecord(kind);
        ASSERT_TRUE(Showing(kind.record));
        EXPECT_EQ(Form(kind.record).Ctl(kind.value_label).Caption(), kind.new_value);
        ExpectWaysBack(kind, true);

        // The next record loaded from a file stands alone again.
        Click(kind.record, kind.criteria_item);
        ASSERT_TRUE(Showing("Form18"));
        LoadRecord(kind);
        ExpectWaysBack(kind, false);

        // A second new column is filled with its ways back too.
        Click(kind.record, kind.new_item);
        ToTheRecord(kind);
        ExpectWaysBack(kind, true);

        Click(kind.record, "MnuExit");
        ASSERT_TRUE(Showing("Form1"));
    }
}

}  // namespace
}  // namespace kelvorin::testing
