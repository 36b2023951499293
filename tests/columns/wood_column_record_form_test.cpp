// The wood column data record form: its design (every label at its place
// in twips, the page layout of the printout), its menus, and the rebuild
// for a hand-set column.
//
// The hand-set column (fixture): a DF-L #1 Post and Timber 6x6 under
// 12,000 lb, 10 ft in both planes, Ke 1, Cd 1, dry, NDS 2018. The report of
// the selection form gives le/d 22, fc 367 psi, Fc' 694 psi, actual area
// 30.25 in², required area 16.0 in². By hand:
//   le/d ratio   22 / 50 x 100 = 44 %, "OK" (22 <= 50)
//   area ratio   16.0 / 30.25 x 100 = 52.9 % -> "53%", "OK" (30.25 >= 16.0)
//   load "##" 12000; height "##.0#" 10.0; L1, L2 "#0.0#" 10.0; Ke 1.0;
//   Cd "#.00" 1.00; E "0.0" 1.6; Fc "##" 1000.

#include <limits>

#include <gmock/gmock.h>

#include "column_record_fixture.h"

namespace kelvorin::testing {
namespace {

using ::testing::HasSubstr;

// A label whose full box is fixed by the design, in twips; each one is also checked to be a Label
// control with height 255.
struct Place {
    const char* name;
    float left, top, width;
};

// clang-format off
constexpr Place kPlaces[] = {
    {"Label1", 240, 120, 8655}, {"Label2", 240, 480, 8655}, {"Label3", 165, 1080, 4155},
    {"Label4", 4365, 1080, 4515}, {"Label5", 165, 1380, 4155}, {"Label6", 4365, 1380, 1695},
    {"Label7", 6225, 1380, 1335}, {"Label8", 7680, 1380, 1200},
    {"Label10", 1770, 1740, 6990}, {"Label59", 1665, 2100, 7215}, {"Label12", 1665, 2400, 7215},
    {"Label15", 3045, 2820, 675}, {"Label17", 3045, 3060, 675}, {"Label19", 3045, 3300, 675},
    {"Label23", 3045, 3540, 675}, {"Label29", 6045, 2820, 675}, {"Label60", 6045, 3060, 675},
    {"Label61", 6045, 3300, 675}, {"Label30", 6045, 3540, 675}, {"Label71", 8025, 2820, 675},
    {"Label75", 8025, 3060, 675}, {"Label76", 8025, 3300, 675}, {"Label77", 8025, 3540, 675},
    {"Label85", 2205, 4020, 1335}, {"Label86", 3645, 4020, 1095},
    {"Label35", 2565, 4440, 675}, {"Label37", 3405, 4440, 735}, {"Label44", 4305, 4440, 735},
    {"Label36", 2565, 4740, 675}, {"Label38", 3405, 4740, 735}, {"Label81", 4305, 4740, 735},
    {"Label39", 2565, 4980, 675}, {"Label50", 3405, 4980, 735}, {"Label82", 4305, 4980, 735},
    {"Label40", 2565, 5220, 675}, {"Label51", 3405, 5220, 735}, {"Label83", 4305, 5220, 735},
    {"Label41", 2565, 5460, 675}, {"Label52", 3405, 5460, 735}, {"Label84", 4305, 5460, 735},
    {"Label46", 7020, 3900, 915}, {"Label47", 7920, 3885, 915},
    {"Label48", 7005, 4200, 915}, {"Label49", 7980, 4200, 795}, {"Label54", 7005, 4440, 915},
    {"Label55", 7980, 4440, 795}, {"Label67", 7005, 4740, 915}, {"Label68", 7005, 4980, 915},
    {"Label69", 7005, 5220, 915}, {"Label70", 7995, 5220, 795}, {"Label80", 7005, 5460, 915},
    {"Label66", 135, 5850, 8790}, {"SheathNote", 135, 6165, 8790}, {"Sheathnote2", 135, 6465, 8790},
};
// clang-format on

struct Left {
    // A null caption skips the caption check; Label58 is given its text when the record is filled,
    // as the wet use and incising row title.
    const char* name;
    float left, top;
    const char* caption;
};

// The captions whose width the design leaves to the row.
// clang-format off
constexpr Left kCaptions[] = {
    {"Label9", 165, 1740, "Selection"}, {"Label11", 165, 2100, "Conditions"}, {"Label13", 165, 2820, "Data"},
    {"Label32", 165, 4020, "Attributes and Values"},
    {"Label14", 1845, 2820, "Load"}, {"Label16", 1845, 3060, "Actual Height"}, {"Label18", 1845, 3300, "Unbraced L1"},
    {"Label20", 1845, 3540, "Unbraced L2"}, {"Label21", 3765, 2820, "#"}, {"Label22", 3765, 3060, "ft"},
    {"Label24", 3765, 3300, "ft"}, {"Label25", 3765, 3540, "ft"}, {"Label26", 4605, 2820, "Column Area"},
    {"Label28", 4605, 3060, "le d1 Effective Ht"}, {"Label31", 4605, 3300, "le d2 Effective Ht"},
    {"Label27", 4605, 3540, "Ke Buckling Mode"}, {"Label62", 6765, 2820, "in\xC2\xB2"}, {"Label64", 6765, 3060, "in"},
    {"Label65", 6765, 3300, "in"}, {"Label63", 7545, 2820, "Kf"}, {"Label72", 7545, 3060, "c"},
    {"Label73", 7545, 3300, "KcE"}, {"Label74", 7545, 3540, "FcE"},
    {"Label33", 1845, 4740, "Actual"}, {"Label34", 1845, 4980, "Critical"}, {"Label42", 1845, 5220, "Status"},
    {"Label43", 1845, 5460, "Ratio"}, {"Label45", 5505, 4200, "Reference Values"},
    {"Label53", 5505, 4425, "Adjusted Values"}, {"Label56", 5505, 4740, "CF Size Factor"},
    {"Label57", 5505, 4980, "Cd Duration"}, {"Label58", 5505, 5220, nullptr}, {"Label79", 5505, 5430, "Cp Stability"},
};
// clang-format on

using WoodColumnRecordDesign = ColumnRecordTest;

// The form's inner area is 9150 by 7245 twips; SCOPED_TRACE names the label in any failure inside
// each loop.
TEST_F(WoodColumnRecordDesign, EveryLabelStandsWhereThePageHasIt)
{
    forms::Form& record = Record();
    EXPECT_EQ(record.Caption(), " Kelvorin    Wood Column Data Record");
    EXPECT_EQ(record.ScaleWidth(), 9150);
    EXPECT_EQ(record.ScaleHeight(), 7245);
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        const forms::Control& label = record.Ctl(p.name);
        EXPECT_EQ(label.Kind(), forms::ControlKind::Label);
        EXPECT_EQ(label.Left(), p.left);
        EXPECT_EQ(label.Top(), p.top);
        EXPECT_EQ(label.Width(), p.width);
        EXPECT_EQ(label.Height(), 255);
    }
    for (const Left& c : kCaptions) {
        SCOPED_TRACE(c.name);
        const forms::Control& label = record.Ctl(c.name);
        EXPECT_EQ(label.Left(), c.left);
        EXPECT_EQ(label.Top(), c.top);
        EXPECT_EQ(label.Height(), 255);
        if (c.caption != nullptr) {
            EXPECT_EQ(label.Caption(), c.caption);
        }
    }
    // 50 is the slenderness limit that the fill divides le/d by, for example 22 / 50 = 44%.
    EXPECT_EQ(record.Ctl("Label39").Caption(), "50");
    EXPECT_EQ(record.Ctl("Label85").Caption(), "Controlling d is");
    EXPECT_EQ(record.Ctl("Label35").Caption(), "le/d");
    EXPECT_EQ(record.Ctl("Label44").Caption(), "Area (in\xC2\xB2)");
    EXPECT_EQ(record.Ctl("Label46").Caption(), "Fc || (psi)");
    EXPECT_EQ(record.Ctl("Label47").Caption(), "E (psi x mil)");
    // The Print button sits on the form at this box; the road test shows it does not appear on the
    // printed page.
    const forms::Control& print = record.Ctl("Command3D1");
    EXPECT_EQ(print.Caption(), "Print");
    EXPECT_EQ(std::vector<float>({print.Left(), print.Top(), print.Width(), print.Height()}),
              std::vector<float>({240, 5325, 1155, 375}));
}

TEST_F(WoodColumnRecordDesign, FreshFormHoldsPlaceholdersAndBoldAndHeadingFonts)
{
    forms::Form& record = Record();
    // Until the record is filled, each value label shows its own control name as its caption.
    for (const char* value : {"Label15", "Label36", "Label84", "Label59", "Label12", "Label80", "Label70"}) {
        EXPECT_EQ(record.Ctl(value).Caption(), value);
    }
    for (const char* empty : {"Label1", "Label8", "Label10", "Label66", "Label86", "SheathNote", "Sheathnote2"}) {
        EXPECT_EQ(record.Ctl(empty).Caption(), "") << empty;
    }
    for (const char* bold : {"Label1", "Label10", "Label85", "Label86", "SheathNote", "Sheathnote2"}) {
        EXPECT_TRUE(record.Ctl(bold).GetFont().bold) << bold;
    }
    EXPECT_FALSE(record.Ctl("Label2").GetFont().bold);
    for (const char* heading : {"Label9", "Label11", "Label13", "Label32"}) {
        const forms::Font& font = record.Ctl(heading).GetFont();
        // Section headings are italic and underlined but not bold, unlike the bold title,
        // selection, controlling d and sheathing lines.
        EXPECT_TRUE(font.italic && font.underline && !font.bold) << heading;
    }
}

TEST_F(WoodColumnRecordDesign, MenusWithTheirShortcuts)
{
    forms::Form& record = Record();
    struct Item {
        const char* name;
        const char* caption;
        forms::Shortcut shortcut;
    };
    // An empty shortcut ({}) means the menu item has none; only the File and Goto entries carry
    // Ctrl or F-key shortcuts.
    for (const Item& item : {Item{"backmnu", "<- &Back", {}}, Item{"MnuFile", "&File", {}},
                             Item{"MnuNew", "&New", forms::Shortcut::Ctrl('N')},
                             Item{"MnuSave", "&Save Wood Column...", forms::Shortcut::Ctrl('S')},
                             Item{"MnuLoad", "&Load Wood Column...", forms::Shortcut::Ctrl('L')},
                             Item{"MnuCopyClipWd", "&Copy to Clipboard", forms::Shortcut::Ctrl('C')},
                             Item{"Mnuhyphen", "-", {}}, Item{"MnuPrint", "&Print...", forms::Shortcut::Ctrl('P')},
                             Item{"MnuHyph", "-", {}}, Item{"MnuExit", "E&xit Columns", {}},
                             Item{"MnuGoto", "&Goto", {}},
                             Item{"MnuBack", "Column Criteria Form&1", forms::Shortcut::F(1)},
                             Item{"MnuSelect", "Column Selection Form&2", forms::Shortcut::F(2)},
                             Item{"MnuHelp", "&Help", {}}}) {
        const forms::Control& menu = record.Ctl(item.name);
        EXPECT_EQ(menu.Kind(), forms::ControlKind::Menu) << item.name;
        EXPECT_EQ(menu.Caption(), item.caption);
        EXPECT_EQ(menu.MenuShortcut(), item.shortcut) << item.name;
    }
}

using WoodColumnRecordFill = ColumnRecordTest;

// Worked from the fixture: Label41 is 22 / 50 = 44%, Label84 is 16.0 / 30.25 = 52.9%, shown as
// "53%", and Label80 (Cp) is Fc' / Fc = 694 / 1000 = 0.694.
TEST_F(WoodColumnRecordFill, HandSetColumnFillsEveryValueLabel)
{
    HandSetColumn();
    // The solid button and the Posts and Timbers button set what the selection line ends with and
    // the value group named in Label59.
    SetOption("CSolidButton", true);
    SetOption("TimberButton", true);
    SelectMember();
    ASSERT_TRUE(Showing("Form19"));
    const std::pair<const char*, const char*> expected[] = {
        {"Label1", "Acme Engineering"}, {"Label2", "Structural Calculations"},
        {"Label3", "Smith Residence"}, {"Label4", "Garage post"}, {"Label5", "P-1"},
        {"Label36", "22"}, {"Label40", "OK"}, {"Label41", "44%"}, {"Label38", "367"}, {"Label50", "694"},
        {"Label51", "OK"}, {"Label52", "53%"}, {"Label81", "30.25"}, {"Label82", "16.0"}, {"Label83", "OK"},
        {"Label84", "53%"}, {"Label86", "5.5 inches"},
        {"Label66", "Note: A wood plate under this column must have an Fc value, perpendicular to the grain, "
                    "greater than 367 psi."},
        {"Label67", "1.00"}, {"Label68", "1.00"}, {"Label69", "1.00"}, {"Label70", "1.00"}, {"Label49", "1.6"},
        {"Label55", "1.60"}, {"Label48", "1000"}, {"Label15", "12000"}, {"Label17", "10.0"}, {"Label19", "10.0"},
        {"Label23", "10.0"}, {"Label29", "30.25"}, {"Label30", "1.0"}, {"Label71", "1.00"}, {"Label75", "0.8"},
        {"Label76", "0.3"}, {"Label77", "1009"}, {"Label80", "0.694"},
        {"Label10", "  6x 6 DF-L #1         Solid Wood Column"},
        {"Label59", " NDS 2018, Using values for 5x + solid sawn, Posts and Timbers."},
        {"Label12", ""}, {"Label58", "Cm Wet Use"}, {"SheathNote", ""}, {"Sheathnote2", ""},
        {"Label39", "50"}, {"Label8", ""},
    };
    for (const auto& [label, text] : expected) EXPECT_EQ(Caption(label), text) << label;
    EXPECT_FALSE(Record().Ctl("Label40").GetFont().italic);
    // After a calculated fill both Goto items stay enabled; a record loaded from a file disables
    // them.
    EXPECT_TRUE(Record().Ctl("MnuBack").Enabled());
    EXPECT_TRUE(Record().Ctl("MnuSelect").Enabled());
}

TEST_F(WoodColumnRecordFill, EffectiveLengthsAndAdjustedFcFromTheResults)
{
    HandSetColumn();
    // These labels are taken from the stored results and not recomputed: 120.4 rounds to "120" and
    // 694.49 to "694".
    app.column.results.column_le1 = 120;
    app.column.results.column_le2 = 120.4F;
    app.column.results.column_fc_prime = 694.49F;
    SelectMember();
    EXPECT_EQ(Caption("Label60"), "120");
    EXPECT_EQ(Caption("Label61"), "120");
    EXPECT_EQ(Caption("Label54"), "694");
}

// Each field is the text of a cell on the selection form or the expected caption on the record;
// areas are plain strings, so a value that is not a number can be supplied.
struct StatusCase {
    const char* name;
    const char* slenderness;
    const char* actual_area;
    const char* required_area;
    const char* ld_status;
    const char* ld_ratio;
    const char* area_status;
    const char* area_ratio;
};

// 50 passes at 100 %, 51 fails at 102 %; equal areas pass at 100 %; 10
// against 4 is 40 %; an area not above zero, or not a number, shows no
// ratio.
const StatusCase kStatusCases[] = {
    {"SlendernessAtTheLimit", "50", "10", "4", "OK", "100%", "OK", "40%"},
    {"SlendernessPastTheLimit", "51", "10", "4", "Fail", "102%", "OK", "40%"},
    {"EqualAreas", "22", "16", "16", "OK", "44%", "OK", "100%"},
    {"AreaTooSmall", "22", "12.25", "16", "OK", "44%", "Fail", "131%"},
    {"NoRequiredArea", "22", "30.25", "0", "OK", "44%", "OK", ""},
    {"AreaNotANumber", "22", "x", "16", "OK", "44%", "Fail", ""},
};

class WoodColumnRecordStatus : public ColumnRecordTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(WoodColumnRecordStatus, StatusesAndRatiosFromTheCells)
{
    const StatusCase& c = GetParam();
    HandSetColumn();
    Run([&] {
        // The record reads these selection form cells as text when it is rebuilt, so they are
        // overwritten before SelectMember.
        forms::Form& pick = Form("Form20");
        pick.Ctl("Label25").SetCaption(c.slenderness);
        pick.Ctl("Label47").SetCaption(c.actual_area);
        pick.Ctl("Label58").SetCaption(c.required_area);
    });
    SelectMember();
    EXPECT_EQ(Caption("Label40"), c.ld_status);
    EXPECT_EQ(Caption("Label41"), c.ld_ratio);
    EXPECT_EQ(Caption("Label83"), c.area_status);
    EXPECT_EQ(Caption("Label84"), c.area_ratio);
}

INSTANTIATE_TEST_SUITE_P(Cells, WoodColumnRecordStatus, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Cd 0.9 in the "#.00" format shows ".90" with no leading zero; Ke keeps two places for 0.65,
// while the fixture's 1 shows as "1.0"; a load of 0.4 in "##" shows nothing.
TEST_F(WoodColumnRecordFill, DurationBelowOneAndKeOfTwoPlaces)
{
    HandSetColumn();
    app.column.inputs.column_cd = 0.9F;
    app.column.inputs.column_ke = 0.65F;
    app.column.inputs.column_p = 0.4F;  // rounds to nothing
    SelectMember();
    EXPECT_EQ(Caption("Label68"), ".90");
    EXPECT_EQ(Caption("Label30"), "0.65");
    EXPECT_EQ(Caption("Label15"), "");
}

// A load that rounds to nothing leaves the record empty: the next rebuild
// sends the user back to the criteria form and drops the record.
TEST_F(WoodColumnRecordFill, EmptyLoadSendsTheNextRebuildBackToTheCriteria)
{
    HandSetColumn();
    app.column.inputs.column_p = 0.4F;
    SelectMember();
    // Showing the record again starts a rebuild, which finds the empty load cell, unloads Form19
    // and leaves the criteria form in front.
    Run([&] {
        Record().Hide();
        Form("Form18").Show();
        Record().Show();
    });
    EXPECT_FALSE(Loaded("Form19"));
    EXPECT_TRUE(Showing("Form18"));
}

// A fault in the rebuild: one message, and every value label empty rather
// than some from the last column and some from this one.
TEST_F(WoodColumnRecordFill, FaultShowsOneMessageAndEmptiesTheValues)
{
    // The first fill leaves real values on the form, so an incomplete clear after the fault would
    // leave old captions such as "12000" behind.
    HandSetColumn();
    SelectMember();
    ASSERT_EQ(Caption("Label15"), "12000");
    // The new load and slenderness differ from the first fill's, so a partial rebuild would show a
    // mix of new and old values.
    app.column.inputs.column_fc = std::numeric_limits<float>::infinity();  // the Fc reference faults
    app.column.inputs.column_p = 8000;
    Run([&] { Form("Form20").Ctl("Label25").SetCaption("30"); });
    // The message count is taken before the rebuild, so exactly one new message shows that the
    // fault is reported once.
    const std::size_t shown = platform.messages().size();
    platform.ExpectMessage({MsgAnswer::Ok, "Error loading the column data record.", "Kelvorin"});
    SelectMember();
    EXPECT_EQ(platform.messages().size(), shown + 1);
    for (const char* value : {"Label36", "Label40", "Label41", "Label48", "Label15", "Label49", "Label54", "Label10",
                              "Label59", "Label12", "Label66", "Label86", "Label80"}) {
        EXPECT_EQ(Caption(value), "") << value;
    }
    // Header labels such as the project line are kept; only the value labels are emptied.
    EXPECT_EQ(Caption("Label3"), "Smith Residence");
}

}  // namespace
}  // namespace kelvorin::testing
