// The steel column data record form: its design (every label at its place
// in twips, the page layout of the printout), its menus, the rebuild for a
// hand-set column, a failing step, and a record read from a file that
// stays until the road fills the form anew.
//
// The hand-set column (fixture): 60,000 lbs on a 5 x 5 x 1/2 tube of Fy
// 46 ksi, D1 20 ft (l = 240 in.), K 1. By hand:
//   effective height  Ke x l / 12 = 1 x 240 / 12 = 20 ft -> "20"
//   Fy                46 x 1000 = 46,000 psi under "#,###" -> "46,000"
// Every other value is the selection form's caption as it stands; the
// area status and ratio repeat the stress ones.

#include <limits>

#include "steel_column_record_fixture.h"

namespace kelvorin::testing {
namespace {

// A label of the designed page, with its left, top and width in twips. Every label's height is
// checked separately as 252. Its designed caption is either empty or, for a value label, its own
// name until a fill writes it.
struct Place {
    const char* name;
    float left, top, width;
    const char* caption;  // as designed
};

// clang-format off
constexpr Place kPlaces[] = {
    {"Label1", 180, 180, 8760, ""}, {"Label2", 180, 420, 8760, ""}, {"Label3", 168, 1380, 4092, ""},
    {"Label4", 4428, 1380, 4512, ""}, {"Label5", 168, 1680, 4092, ""}, {"Label6", 4428, 1680, 1692, ""},
    {"Label7", 6288, 1680, 1332, ""}, {"Label8", 7692, 1680, 1188, ""},
    {"Label10", 1956, 2040, 6924, ""}, {"Label59", 1848, 2400, 7092, "Label59"}, {"Label12", 1848, 2700, 7092, "Label12"},
    {"Label15", 3108, 3120, 672, "Label15"}, {"Label17", 3108, 3360, 672, "Label17"},
    {"Label19", 3108, 3600, 672, "Label19"}, {"Label23", 3108, 3840, 672, "Label23"},
    {"Label29", 6108, 3120, 672, "Label29"}, {"Label60", 6108, 3360, 672, "Label60"},
    {"Label61", 6108, 3600, 672, "Label61"}, {"Label30", 6108, 3840, 672, "Label30"},
    {"Label71", 8088, 3120, 672, "Label71"}, {"Label75", 8088, 3360, 672, "Label75"},
    {"Label76", 8088, 3600, 672, "Label76"}, {"Label77", 8208, 3840, 552, "Label77"},
    {"Label35", 2628, 4440, 672, "kl/r"}, {"Label37", 3468, 4440, 732, "ksi"}, {"Label44", 4368, 4440, 732, "Area (in\xC2\xB2)"},
    {"Label33", 1908, 4740, 612, "Actual"}, {"Label36", 2628, 4740, 672, "Label36"},
    {"Label50", 3468, 4740, 732, "Label50"}, {"Label81", 4368, 4740, 732, "Label81"},
    {"Label34", 1908, 4980, 612, "Critical"}, {"Label39", 2628, 4980, 672, "Label39"},
    {"Label38", 3468, 4980, 732, "Label38"}, {"Label82", 4368, 4980, 732, "Label82"},
    {"Label42", 1908, 5220, 612, "Status"}, {"Label40", 2628, 5220, 672, "Label40"},
    {"Label51", 3468, 5220, 732, "Label51"}, {"Label83", 4368, 5220, 732, "Label83"},
    {"Label43", 1908, 5460, 612, "Ratio"}, {"Label41", 2628, 5460, 672, "Label41"},
    {"Label52", 3468, 5460, 732, "Label52"}, {"Label84", 4368, 5460, 732, "Label84"},
};
// clang-format on

struct Left {
    // These captions carry no width, so the test checks only their place, height and text.
    const char* name;
    float left, top;
    const char* caption;
};

// The captions whose width the design leaves to the row.
// clang-format off
constexpr Left kCaptions[] = {
    {"Label9", 168, 2040, "Selection"}, {"Label11", 168, 2400, "Conditions"}, {"Label13", 168, 3120, "Data"},
    {"Label32", 168, 4680, "Attributes"},
    {"Label14", 1908, 3120, "Reaction"}, {"Label16", 1908, 3360, "Actual Height"},
    {"Label18", 1908, 3600, "Unbraced d1"}, {"Label20", 1908, 3840, "Effective Ht  D1"},
    {"Label21", 3828, 3120, "lbs"}, {"Label22", 3828, 3360, "ft"}, {"Label24", 3828, 3600, "ft"},
    {"Label25", 3828, 3840, "ft"}, {"Label26", 4488, 3120, "Column Net Area"},
    {"Label28", 4488, 3348, "Fy  Min Yield Stress"}, {"Label31", 4488, 3600, "Weight p/lineal foot"},
    {"Label27", 4488, 3840, "K  (Buckling Mode)"}, {"Label62", 6828, 3120, "in\xC2\xB2"},
    {"Label64", 6828, 3360, "psi"}, {"Label65", 6840, 3600, "lbs"}, {"Label63", 7608, 3120, "Fa"},
    {"Label72", 7608, 3360, "Cc"}, {"Label73", 7668, 3600, "r"}, {"Label74", 7608, 3840, "E x mil"},
};
// clang-format on

using SteelColumnRecordDesign = SteelColumnRecordTest;

// Compares the record form's caption and its 9360 by 6960 scale area. Then, for each designed
// label, it checks kind, place, size and caption. Last come the width-free captions, four
// alignments, and the Print button's place and size.
TEST_F(SteelColumnRecordDesign, EveryLabelStandsWhereThePageHasIt)
{
    forms::Form& record = Record();
    EXPECT_EQ(record.Caption(), " Kelvorin      Steel Column Data Record ");
    EXPECT_EQ(record.ScaleWidth(), 9360);
    EXPECT_EQ(record.ScaleHeight(), 6960);
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        const forms::Control& label = record.Ctl(p.name);
        EXPECT_EQ(label.Kind(), forms::ControlKind::Label);
        EXPECT_EQ(label.Left(), p.left);
        EXPECT_EQ(label.Top(), p.top);
        EXPECT_EQ(label.Width(), p.width);
        // All labels share one row height of 252.
        EXPECT_EQ(label.Height(), 252);
        EXPECT_EQ(label.Caption(), p.caption);
    }
    for (const Left& c : kCaptions) {
        SCOPED_TRACE(c.name);
        const forms::Control& label = record.Ctl(c.name);
        EXPECT_EQ(label.Left(), c.left);
        EXPECT_EQ(label.Top(), c.top);
        EXPECT_EQ(label.Height(), 252);
        EXPECT_EQ(label.Caption(), c.caption);
    }
    // One right-aligned and one centred heading, one right-aligned value and one centred status
    // label are sampled; the other labels are not checked for alignment.
    EXPECT_EQ(record.Ctl("Label8").Align(), forms::Alignment::Right);
    EXPECT_EQ(record.Ctl("Label1").Align(), forms::Alignment::Center);
    EXPECT_EQ(record.Ctl("Label15").Align(), forms::Alignment::Right);
    EXPECT_EQ(record.Ctl("Label40").Align(), forms::Alignment::Center);
    const forms::Control& print = record.Ctl("Command3D1");
    EXPECT_EQ(print.Caption(), "Print");
    // Comparing the four numbers as one vector shows all of them in a single failure message.
    EXPECT_EQ(std::vector<float>({print.Left(), print.Top(), print.Width(), print.Height()}),
              std::vector<float>({288, 5220, 1152, 372}));
}

TEST_F(SteelColumnRecordDesign, BoldAndHeadingFonts)
{
    forms::Form& record = Record();
    for (const char* bold : {"Label1", "Label10"}) EXPECT_TRUE(record.Ctl(bold).GetFont().bold) << bold;
    for (const char* plain : {"Label2", "Label3", "Label15", "Label59", "Label14"}) {
        const forms::Font& font = record.Ctl(plain).GetFont();
        EXPECT_TRUE(!font.bold && !font.italic && !font.underline) << plain;
        // The plain labels share the MS Sans Serif face at 8.25 points.
        EXPECT_EQ(font.name, "MS Sans Serif");
        EXPECT_EQ(font.size, 8.25f);
    }
    for (const char* heading : {"Label9", "Label11", "Label13", "Label32"}) {
        const forms::Font& font = record.Ctl(heading).GetFont();
        // Section headings are italic and underlined but not bold.
        EXPECT_TRUE(font.italic && font.underline && !font.bold) << heading;
    }
}

// Unlike the selection form's menu test, the whole Shortcut is compared here with ==, and each
// item must be of kind Menu. The two "-" items carry no shortcut.
TEST_F(SteelColumnRecordDesign, MenusWithTheirShortcuts)
{
    forms::Form& record = Record();
    struct Item {
        const char* name;
        const char* caption;
        forms::Shortcut shortcut;
    };
    for (const Item& item : {Item{"backmnu", "<- &Back", {}}, Item{"MnuFile", "&File", {}},
                             Item{"MnuNewColumn", "&New Column", forms::Shortcut::Ctrl('N')},
                             Item{"MnuSaveStlCol", "&Save Column...", forms::Shortcut::Ctrl('S')},
                             Item{"MnuLoadStlColumn", "&Load Column...", forms::Shortcut::Ctrl('L')},
                             Item{"MnuCopyClipStl", "&Copy to Clipboard", forms::Shortcut::Ctrl('C')},
                             Item{"Mnuhyphen", "-", {}}, Item{"MnuPrintColumn", "&Print...", forms::Shortcut::Ctrl('P')},
                             Item{"MnuHyph", "-", {}}, Item{"MnuExit", "E&xit Columns", {}},
                             Item{"MnuGoto", "&Goto", {}},
                             Item{"MnuCriteria", "Column Criteria Form&1", forms::Shortcut::F(1)},
                             Item{"MnuSelection", "Column Selection Form&2", forms::Shortcut::F(2)},
                             Item{"MnuHelp", "&Help", {}}}) {
        const forms::Control& menu = record.Ctl(item.name);
        EXPECT_EQ(menu.Kind(), forms::ControlKind::Menu) << item.name;
        EXPECT_EQ(menu.Caption(), item.caption);
        EXPECT_EQ(menu.MenuShortcut(), item.shortcut) << item.name;
    }
}

using SteelColumnRecordFill = SteelColumnRecordTest;

// The fill copies most values straight from the selection form's captions and the criteria boxes.
// It derives only a few: Label10 joins size and grade with three spaces, Label59 puts the outside
// size "5" into a sentence, Label23 is 1 × 240 / 12 = 20, and Label60 is 46 × 1000 = 46,000.
TEST_F(SteelColumnRecordFill, HandSetColumnFillsEveryLabel)
{
    HandSetColumn();
    SelectMember();
    // Label17 and Label19 come from the height and D1 boxes, Label29 from the actual area, Label30
    // from K, and Label71 to Label77 from Fa, Cc, r and E. Label83 and Label84 repeat the stress
    // status and ratio, Label12 keeps its two trailing spaces, and Label6 to Label8 stay empty.
    const std::pair<const char*, const char*> expected[] = {
        {"Label1", "Acme Engineering"}, {"Label2", "Structural Calculations"}, {"Label3", "Smith Warehouse"},
        {"Label4", "Dock column"}, {"Label5", "C-3"}, {"Label10", "5 x 5 x 1/2   ASTM A500 Grade B"},
        {"Label59", "Actual outside dimensions:  5 inches"},
        {"Label12", "Loading is concentric on a primary column member.  Maximum Kl/r is 200.  "},
        {"Label15", "60,000"}, {"Label17", "12.50"}, {"Label19", "20"}, {"Label23", "20"}, {"Label29", "8.4"},
        {"Label60", "46,000"}, {"Label61", "28.43"}, {"Label30", "1.00"}, {"Label71", "8.4"}, {"Label75", "111.5"},
        {"Label76", "1.80"}, {"Label77", "29"}, {"Label36", "133"}, {"Label39", "200"}, {"Label40", "OK"},
        {"Label41", "67%"}, {"Label50", "7.2"}, {"Label38", "8.4"}, {"Label81", "8.4"}, {"Label82", "7.1"},
        {"Label51", "OK"}, {"Label52", "85%"}, {"Label83", "OK"}, {"Label84", "85%"},
        {"Label6", ""}, {"Label7", ""}, {"Label8", ""},
    };
    for (const auto& [label, text] : expected) EXPECT_EQ(Caption(label), text) << label;
    // Both goto items stay enabled after a normal fill.
    EXPECT_TRUE(Record().Ctl("MnuCriteria").Enabled());
    EXPECT_TRUE(Record().Ctl("MnuSelection").Enabled());
}

// One effective-height and yield-stress case: Ke, l in inches and Fy in ksi, with the captions
// expected in Label23 and Label60.
struct ValueCase {
    const char* name;
    float ke, l, fy;
    const char* effective;  // Label23
    const char* psi;        // Label60
};

// Ke x l / 12 as a Single's shortest text: 2.1 x 120 / 12 = 21;
// 0.8 x 100 / 12 = 6.6666... -> 6.666667 (seven digits); l 0 is braced.
// Fy x 1000 under "#,###": 36 -> 36,000.
class SteelColumnRecordValues : public SteelColumnRecordTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SteelColumnRecordValues, EffectiveHeightAndYieldStress)
{
    const ValueCase& c = GetParam();
    HandSetColumn();
    // Only taken_ke is changed, while column_ke stays 1 from HandSetColumn, so the expected
    // heights show the effective height following the Ke taken at activation.
    app.column.steel.taken_ke = c.ke;
    app.column.steel.steel_column_l = c.l;
    app.column.steel.steel_column_fy = c.fy;
    SelectMember();
    EXPECT_EQ(Caption("Label23"), c.effective);
    EXPECT_EQ(Caption("Label60"), c.psi);
}

// Traced: 1 × 120 / 12 = 10; 2.1 × 120 / 12 = 21; 0.8 × 100 / 12 prints seven significant digits;
// 2 × 0 / 12 = 0, so a braced column prints 0 whatever its Ke.
INSTANTIATE_TEST_SUITE_P(Cases, SteelColumnRecordValues,
                         ::testing::Values(ValueCase{"Ke1l120", 1, 120, 36, "10", "36,000"},
                                           ValueCase{"Ke2_1l120", 2.1f, 120, 46, "21", "46,000"},
                                           ValueCase{"Ke0_8l100", 0.8f, 100, 36, "6.666667", "36,000"},
                                           ValueCase{"Braced", 2, 0, 46, "0", "46,000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fy of 1e36 ksi times 1000 is 1e39 psi, and Ke × l is 1e60 inches. Both are beyond a Single's
// range of about 3.4e38, so each of the two steps fails on its own.
TEST_F(SteelColumnRecordFill, FailingStepShowsItsMessageAndEmptiesItsLabelOnly)
{
    HandSetColumn();
    SelectMember();
    ASSERT_EQ(Caption("Label60"), "46,000");
    ASSERT_EQ(Caption("Label23"), "20");
    // A second column whose Fy and Ke x l overflow a Single: neither label
    // may keep the first column's value nor show "inf". The selection form
    // is on the screen again (its activation takes the criteria anew).
    HandSetColumn();
    app.column.steel.steel_column_fy = 1e36f;
    app.column.steel.taken_ke = 1e30f;
    app.column.steel.steel_column_l = 1e30f;
    // A new reaction caption shows that the steps after the failures still run: Label15 must take
    // "8,000", not keep "60,000".
    Run([&] { Form("Form10").Ctl("Label19").SetCaption("8,000"); });
    // Counting the messages first makes the later check demand exactly two new boxes, one for each
    // failing step.
    const std::size_t shown = platform.messages().size();
    // Both failures report the same text with the program's title and no icon, and each is
    // answered OK in turn.
    platform.ExpectMessage({MsgAnswer::Ok, "Error loading form23", "Kelvorin", MsgIcon::None});
    platform.ExpectMessage({MsgAnswer::Ok, "Error loading form23", "Kelvorin", MsgIcon::None});
    SelectMember();
    EXPECT_EQ(platform.messages().size(), shown + 2);
    EXPECT_EQ(Caption("Label23"), "");
    EXPECT_EQ(Caption("Label60"), "");
    EXPECT_EQ(Caption("Label15"), "8,000");
    EXPECT_EQ(Caption("Label61"), "28.43");
}

// A record loaded from a file is marked by printing.steel_column_record_on_form. While the mark is
// set, reactivating the record form after the report header form leaves the file's captions as
// they are.
TEST_F(SteelColumnRecordFill, RecordFromFileStaysUntilTheRoadFillsTheFormAnew)
{
    HandSetColumn();
    SelectMember();
    // As a load leaves it: the file's text on the form.
    Run([&] { Record().Ctl("Label15").SetCaption("from file"); });
    // The wood column flag is cleared, so only the steel record is marked as coming from a file.
    app.printing.steel_column_record_on_form = true;
    app.printing.wood_column_record_on_form = false;
    Run([&] {
        Form("Form7").Show();  // the report header form in front, then back
        Form("Form7").Hide();
        Record().Show();
    });
    // Label15 keeps the file's text, and the mark stays set.
    EXPECT_EQ(Caption("Label15"), "from file");
    EXPECT_TRUE(app.printing.steel_column_record_on_form);
    // "OK  Select Member" of the selection form, on the screen again with
    // its report, fills it anew.
    HandSetColumn();
    // A fresh "OK  Select Member" rebuilds every label from the selection form and clears the
    // mark.
    SelectMember();
    EXPECT_EQ(Caption("Label15"), "60,000");
    EXPECT_FALSE(app.printing.steel_column_record_on_form);
}

// New Column clears the mark, hides the record and shows the criteria form. After the record is
// shown again, Exit Columns clears the mark too, unloads Form23 and shows Form1.
TEST_F(SteelColumnRecordFill, NewColumnAndExitColumnsEndTheRecordFromFile)
{
    HandSetColumn();
    SelectMember();
    app.printing.steel_column_record_on_form = true;
    // RaiseClick runs the menu handler directly inside the event, with no simulated user click.
    Run([&] { Record().Ctl("MnuNewColumn").RaiseClick(); });
    EXPECT_FALSE(app.printing.steel_column_record_on_form);
    EXPECT_FALSE(Record().Visible());
    EXPECT_TRUE(Form("Form18").Visible());
    SelectMember();
    app.printing.steel_column_record_on_form = true;
    Run([&] { Record().Ctl("MnuExit").RaiseClick(); });
    // Find still returns the form after it is unloaded, so Loaded can be read on it.
    EXPECT_FALSE(app.forms().Find("Form23")->Loaded());
    EXPECT_FALSE(app.printing.steel_column_record_on_form);
    EXPECT_TRUE(Form("Form1").Visible());
}

// A cancelled file dialog during Load Column gives one exclamation message and disables both goto
// items. Back can still return to the selection form.
TEST_F(SteelColumnRecordFill, LoadCancelledDisablesTheGotoItemsAndBackStillLeads)
{
    HandSetColumn();
    SelectMember();
    Run([&] { Record().Show(); });
    // The cancel is queued before the click, so the file dialog returns without a choice.
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The steel column could not be loaded.", "Kelvorin", MsgIcon::Exclamation});
    Run([&] { Record().Ctl("MnuLoadStlColumn").RaiseClick(); });
    EXPECT_FALSE(Record().Ctl("MnuCriteria").Enabled());
    EXPECT_FALSE(Record().Ctl("MnuSelection").Enabled());
    // Back still shows Form10 and hides the record even with the goto items disabled.
    Run([&] { Record().Ctl("backmnu").RaiseClick(); });
    EXPECT_TRUE(Form("Form10").Visible());
    EXPECT_FALSE(Record().Visible());
}

// A "*.SCo" file built by hand: marker 888 (0x0378, low byte first), the
// selection line at 133 and the reaction at 413, blanks elsewhere.
platform::Bytes SteelFile()
{
    // The whole file is 1156 bytes of spaces, so every field not written below reads as blanks.
    platform::Bytes bytes(1156, ' ');
    bytes[0] = 0x78;
    bytes[1] = 0x03;
    // put overwrites bytes from the given offset with the text's characters and adds no terminator
    // or padding.
    auto put = [&](std::size_t at, std::string_view text) { std::copy(text.begin(), text.end(), bytes.begin() + at); };
    // "Saved tube" fills offsets 133 to 142, and "12,345" fills 413 to 418.
    put(133, "Saved tube");
    put(413, "12,345");
    return bytes;
}

// Loading a saved file from the criteria form shows the record filled from the file and hides the
// criteria form. Back and Goto are disabled, and a header the file does not hold keeps the report
// default.
TEST_F(SteelColumnRecordFill, LoadFromTheCriteriaFormShowsTheFileRecordAndKeepsIt)
{
    HandSetColumn();
    SelectMember();
    // The record's criteria item brings up Form18, and the load is started from that form's menu.
    Run([&] { Record().Ctl("MnuCriteria").RaiseClick(); });
    ASSERT_TRUE(platform.WriteFile("dock.SCo", SteelFile()));
    // The first prompt is answered Yes, then the file dialog returns dock.SCo, and the text-data
    // notice is expected next.
    platform.QueueAnswer(MsgAnswer::Yes);  // save first: the criteria stay
    platform.QueueFileChoice("dock.SCo");
    platform.ExpectMessage({MsgAnswer::Ok, "The steel column data you have loaded is text"});
    Run([&] { Form("Form18").Ctl("MnuLdStlCol").RaiseClick(); });
    EXPECT_TRUE(Record().Visible());
    EXPECT_FALSE(Form("Form18").Visible());
    EXPECT_EQ(Caption("Label10"), "Saved tube");
    EXPECT_EQ(Caption("Label15"), "12,345");
    // Label60 held "46,000" from the fill; the load replaces it with the file's blank field as an
    // empty caption.
    EXPECT_EQ(Caption("Label60"), "");
    EXPECT_EQ(Caption("Label1"), "Acme Engineering");  // not in the file
    EXPECT_FALSE(Record().Ctl("backmnu").Enabled());
    EXPECT_FALSE(Record().Ctl("MnuGoto").Enabled());
    // The steel from-file flag is set to -1 and the wood one to 0.
    EXPECT_EQ(app.printing.steel_column_from_file_flag, -1);
    EXPECT_EQ(app.printing.wood_column_from_file_flag, 0);
    // Back from the report header form: the file's record is still there.
    Run([&] {
        // The report header form round trip must not rebuild the record from the selection form.
        Form("Form7").Show();
        Form("Form7").Hide();
        Record().Show();
    });
    EXPECT_EQ(Caption("Label15"), "12,345");
}

}  // namespace
}  // namespace kelvorin::testing
