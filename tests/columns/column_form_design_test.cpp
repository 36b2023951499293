// The column criteria form as designed: its controls, their captions and
// containers, the menus and the hidden panels.

#include <gmock/gmock.h>

#include "column_form_fixture.h"

namespace kelvorin::testing {
namespace {

struct Designed {
    const char* name;
    forms::ControlKind kind;
    const char* caption;
    const char* container;  // "" for the form
};

using forms::ControlKind;

const Designed kDesigned[] = {
    {"Frame3D1", ControlKind::Frame, "Column Criteria", ""},
    {"ColumnProj", ControlKind::TextBox, "", "Frame3D1"},
    {"ColumnDescription", ControlKind::TextBox, "", "Frame3D1"},
    {"columnID", ControlKind::TextBox, "", "Frame3D1"},
    {"cReacText", ControlKind::TextBox, "", "Frame3D1"},
    {"cHTtext", ControlKind::TextBox, "", "Frame3D1"},
    {"cD1text", ControlKind::TextBox, "", "Frame3D1"},
    {"cD2text", ControlKind::TextBox, "", "Frame3D1"},
    {"cFcText", ControlKind::TextBox, "", "Frame3D1"},
    {"cEtext", ControlKind::TextBox, "", "Frame3D1"},
    {"cDurText", ControlKind::TextBox, "1.00", "Frame3D1"},
    {"cModeText", ControlKind::TextBox, "1.00", "Frame3D1"},
    {"DurAdjbutton", ControlKind::Button3D, "<>", "Frame3D1"},
    {"Modeadjbutton", ControlKind::Button3D, "<>", "Frame3D1"},
    {"Label3", ControlKind::Label, "Unbraced height L2", "Frame3D1"},
    {"Label10", ControlKind::Label, "ft", "Frame3D1"},
    {"Label16", ControlKind::Label, "Fc II", "Frame3D1"},
    {"Label15", ControlKind::Label, "E x 10", "Frame3D1"},
    {"Label17", ControlKind::Label, "6", "Frame3D1"},
    {"WoodButton", ControlKind::Option, "Wood", "Frame3D1"},
    {"SteelButton", ControlKind::Option, "Steel", "Frame3D1"},
    {"Label6", ControlKind::Label, "Material:", "Frame3D1"},
    {"ValueTypeFrame", ControlKind::Frame, "Column Values", "Frame3D1"},
    {"FramingButton", ControlKind::Option, "Dimension Lumber", "ValueTypeFrame"},
    {"StringerButton", ControlKind::Option, "Beam and Stringer", "ValueTypeFrame"},
    {"TimberButton", ControlKind::Option, "Post and Timber", "ValueTypeFrame"},
    {"Panel3D2", ControlKind::Panel, "", "Frame3D1"},
    {"ColSpeciesCombo", ControlKind::ComboBox, "ColSpeciesCombo", "Panel3D2"},
    {"CusColLabel", ControlKind::Label, "Enter species, grade, and base values", "Frame3D1"},
    {"Loadpostbutton", ControlKind::Button, "Load", "Frame3D1"},
    {"SavePostbutton", ControlKind::Button, "Save", "Frame3D1"},
    {"SteelInfoTitle", ControlKind::Label, "Steel Columns", "Frame3D1"},
    {"SteelInfoLabel", ControlKind::Label, "", "Frame3D1"},
    {"ColTypeFrame", ControlKind::Frame, "ColumnType", "Frame3D1"},
    {"cSolid4xbutton", ControlKind::Option, "Solid Sawn 2x or 4x", "ColTypeFrame"},
    {"CSolidButton", ControlKind::Option, "Solid Sawn 6x+", "ColTypeFrame"},
    {"CNailedButton", ControlKind::Option, "Nailed Built-up 2xs", "ColTypeFrame"},
    {"CBoltedButton", ControlKind::Option, "Bolted Built-up 2xs", "ColTypeFrame"},
    {"ResetKf", ControlKind::CheckBox, "D1 Fully Braced", "Frame3D1"},
    {"ResetLabel", ControlKind::Label, "Face is fully sheathed parallel to nails or bolts: Kf set to 1.0", "Frame3D1"},
    {"SheathHelpNote", ControlKind::Button3D, "", "Frame3D1"},
    {"cWetButton", ControlKind::CheckBox, " Cm  Wet Use ", "Frame3D1"},
    {"ColIncised", ControlKind::CheckBox, " Ci  Incised", "Frame3D1"},
    {"CmdOK", ControlKind::Button, " OK Calculate", ""},
    {"Command1", ControlKind::Button, " Add Notes", ""},
    {"ImportButton", ControlKind::Button3D, "Import", ""},
    {"ImportReaction", ControlKind::Frame, "Import from current beam data record...", ""},
    {"OptionR1", ControlKind::Option, "R1", "ImportReaction"},
    {"OptionR2", ControlKind::Option, "R2", "ImportReaction"},
    {"DblReaction", ControlKind::CheckBox, "Double the Reaction", "ImportReaction"},
    {"CmdImportOK", ControlKind::Button, "OK", "ImportReaction"},
    {"CmdImportCancel", ControlKind::Button, "Cancel", "ImportReaction"},
    {"WindFrame", ControlKind::Frame, "Combined Axial and Wind Loaded Studs", ""},
    {"StudReportbutton", ControlKind::Button, "Report", "WindFrame"},
};

class ColumnFormDesignTest : public ColumnFormTest {};

// Loaded, not yet shown: the activation has not set its texts.
TEST_F(ColumnFormDesignTest, EveryControlHasItsKindCaptionAndContainer)
{
    // Only the criteria form is put on screen here; Form18 is reached through the Form18() lookup
    // alone, never through its "&Columns" menu item.
    ShowCriteriaForm();
    for (const Designed& d : kDesigned) {
        // Every failure inside this pass is tagged with the control's name, so a mismatch points
        // straight at its row of kDesigned.
        SCOPED_TRACE(d.name);
        forms::Control* control = Form18().Find(d.name);
        // ASSERT rather than EXPECT ends the test at a missing control, because the lines below
        // dereference the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Kind(), d.kind);
        // The load fills the species and its values.
        const std::string_view name = d.name;
        // These three still have their kind and container checked; only their captions are left
        // out of the comparison.
        if (name != "ColSpeciesCombo" && name != "cFcText" && name != "cEtext") {
            EXPECT_EQ(control->Caption(), d.caption);
        }
        const forms::Control* container = control->Container();
        // A control with no container sits on the form itself, so the null case is mapped to the
        // empty string that the table uses for the form.
        EXPECT_EQ(container == nullptr ? std::string() : container->Name(), d.container);
    }
    // The Command3D1 to Command3D13 controls are checked only for existence by name; their kind,
    // caption and container are not tested.
    for (std::int16_t i = 1; i <= 13; ++i) {
        EXPECT_TRUE(Form18().Has("Command3D" + std::to_string(i))) << i;
    }
    // Line19 and bolt are control arrays: only the number of elements is checked, 3 and 8, not
    // what each element holds.
    EXPECT_EQ(Form18().Array("Line19").size(), 3u);
    EXPECT_EQ(Form18().Array("bolt").size(), 8u);
}

// One menu entry as designed; the shortcut is compared as the text that forms::ShortcutText gives
// for the item's MenuShortcut(), and "" stands for an item without one.
struct MenuItem {
    const char* name;
    const char* caption;
    const char* parent;  // "" on the menu bar
    const char* shortcut;
};

// The order of this table is the expected order of Menu-kind controls in Form18().Controls(), so
// inserting an item means inserting its row at the same place.
const MenuItem kMenus[] = {
    {"Mnufile", "&File", "", ""},
    {"MnuNewCol", "&New Column", "Mnufile", "Ctrl+N"},
    {"MnuHyfin", "-", "Mnufile", ""},
    {"MnuLoadWdCol", "Load Wood Column...", "Mnufile", "Ctrl+W"},
    {"MnuLdStlCol", "Load Steel Column...", "Mnufile", "Ctrl+S"},
    {"Mnuhyp", "-", "Mnufile", ""},
    {"MnuExit", "E&xit Columns", "Mnufile", ""},
    {"MnuBack", "Standard Columns", "", ""},
    {"MnuHelp", "&Help", "", ""},
    {"mnucolexit", "E&xit Columns", "", ""},
};

TEST_F(ColumnFormDesignTest, TheMenusStandInOrderWithTheirShortcuts)
{
    ShowCriteriaForm();
    // The names of every Menu-kind control are gathered in Controls() order, so an extra, missing
    // or moved menu item fails the equality at the end even when each listed item is right.
    std::vector<std::string> order;
    for (const forms::Control* control : Form18().Controls()) {
        if (control->Kind() == forms::ControlKind::Menu) order.push_back(control->Name());
    }
    std::vector<std::string> expected;
    for (const MenuItem& item : kMenus) {
        SCOPED_TRACE(item.name);
        expected.push_back(item.name);
        // Ctl is used here without a null check, unlike Find in the first test.
        const forms::Control& menu = Form18().Ctl(item.name);
        EXPECT_EQ(menu.Caption(), item.caption);
        EXPECT_EQ(menu.Container() == nullptr ? std::string() : menu.Container()->Name(), item.parent);
        EXPECT_EQ(forms::ShortcutText(menu.MenuShortcut()), item.shortcut);
    }
    EXPECT_EQ(order, expected);
    // Of the listed items, only MnuBack has its visibility checked: it is designed hidden.
    EXPECT_FALSE(Form18().Ctl("MnuBack").Visible());
}

// Tab goes from entry to entry, past the quick tips, from the project
// title down the criteria to the buttons.
TEST_F(ColumnFormDesignTest, TabWalksTheEntriesInReadingOrder)
{
    // "&Columns" is clicked, so Form18's activation has run and the tab order and focus are the
    // ones the user meets.
    OpenColumns();
    std::vector<std::string> order;
    for (const forms::Control* control : app.forms().TabOrder(Form18())) order.push_back(control->Name());
    // A superset check is used rather than equality, because the order may hold other entries
    // besides the ones compared below.
    EXPECT_THAT(order, ::testing::IsSupersetOf({"ColumnProj", "cReacText", "CmdOK"}));
    for (const std::string& name : order) EXPECT_THAT(name, ::testing::Not(::testing::StartsWith("Command3D")));
    // The lambda gives a name's position in the order. A name that is absent yields order.size(),
    // so it ranks after every present name; a missing cHTtext, for example, makes the
    // cHTtext-before-cD1text check fail.
    const auto at = [&order](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(at("ColumnProj"), at("ColumnDescription"));
    EXPECT_LT(at("columnID"), at("cReacText"));
    EXPECT_LT(at("cReacText"), at("cHTtext"));
    EXPECT_LT(at("cHTtext"), at("cD1text"));
    EXPECT_LT(at("cD1text"), at("cD2text"));
    EXPECT_LT(at("cD2text"), at("cFcText"));
    EXPECT_LT(at("cFcText"), at("cEtext"));
    EXPECT_LT(at("cEtext"), at("cDurText"));
    EXPECT_LT(at("cDurText"), at("cModeText"));
    EXPECT_LT(at("cModeText"), at("CmdOK"));
    // After activation the focus starts in the project title box.
    EXPECT_EQ(Form18().ActiveControl(), &Ctl18("ColumnProj"));
}

// The identification boxes take what the record keeps of them: a paste
// past the length is cut.
TEST_F(ColumnFormDesignTest, IdentificationBoxesKeepTheirLengths)
{
    OpenColumns();
    // At 100 characters the text is longer than every limit below, so each paste is cut.
    const std::string long_text(100, 'x');
    for (const auto& [box, length] : {std::pair{"ColumnProj", 35}, {"ColumnDescription", 30}, {"columnID", 25}}) {
        // Select(0, 0) puts the caret at the start with nothing selected, so the paste inserts its
        // text rather than replacing any.
        forms::user::Select(Ctl18(box), 0, 0);
        forms::user::Paste(Ctl18(box), long_text);
        // The whole box, including any text it already held, must come to exactly the record's
        // length: 35, 30 or 25 characters.
        EXPECT_EQ(Text18(box).size(), static_cast<std::size_t>(length)) << box;
    }
}

}  // namespace
}  // namespace kelvorin::testing
