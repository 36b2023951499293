// The material group of the criteria form: the group list and its hidden
// options, the steel panel and its type options, the in-grade caption.

#include <optional>
#include <string>
#include <vector>

#include "criteria/material_group.h"
#include "files/scl_files_saved.h"
#include "shell/app_fixture.h"

namespace kelvorin::testing {
namespace {

using criteria::ChosenGroup;
using forms::Control;

// Drives the criteria form's material group list through user choices and code-set values, then
// checks the results. It checks which group option each list position maps to and which steel or
// wood controls show. It checks how the unbraced length boxes and use-condition checkboxes are
// reset, which other forms get unloaded, and the caption the in-grade option writes. Each test
// starts from SetUp's shown Form1 with the selection status at "OK", so an empty status afterwards
// shows a handler reset the selection. ChooseGroup and Pick act as the user would; SetByCode and
// ChooseFamilyByCode change controls from code inside Run.
constexpr std::int16_t kSteelPosition = 9;
constexpr std::int16_t kSclPosition = 7;

class MaterialGroupTest : public AppTest {
protected:
    void SetUp() override
    {
        SaveSclValuesFiles(app);  // not a first start
        Run([&] { Form("Form1").Show(); });
        // Set after Show, so any reset done while the form loads is overwritten and every test
        // begins with a non-empty status.
        app.selection.selection_status_text = "OK";
    }

    // The default index -1 is used for single controls; array members such as "group" are asked
    // for by their index.
    Control& Ctl(std::string_view name, std::int16_t index = -1) { return Form("Form1").Ctl(name, index); }
    // Goes through forms::user, so the list's click handler runs as it would for a user.
    void ChooseGroup(std::int16_t position) { forms::user::ChooseItem(Ctl("Combo1"), position); }
    void Pick(std::string_view name) { forms::user::Click(Ctl(name)); }
    // Sets the text from code inside Run instead of through a user action, so no click handler of
    // the control is raised by the helper itself.
    void SetByCode(std::string_view name, const std::string& text)
    {
        Run([&] { Ctl(name).SetText(text); });
    }
    // A steel family chosen while a wood group shows, as a criteria file does.
    void ChooseFamilyByCode(std::string_view name)
    {
        Run([&] { Ctl(name).SetValue(true); });
    }
    // The status text is the signal: tests set it to "OK" first, and an empty string after an
    // action means the handler cleared the selection.
    bool SelectionReset() const { return app.selection.selection_status_text.empty(); }

    // Counts the members of the "group" array whose Value is non-zero; a count of one shows the
    // list checked a single option and cleared the others.
    int ChosenOptionCount()
    {
        int count = 0;
        for (Control* option : Form("Form1").Array("group")) count += option->Value() != 0 ? 1 : 0;
        return count;
    }
};

// The list stores positions; the rest of the program tests the options.
TEST_F(MaterialGroupTest, EachListPositionChoosesItsGroupAndPanel)
{
    // One list position, the group option it must check, and whether that group shows the steel
    // panel.
    struct Case {
        std::int16_t position;
        std::int16_t option;
        bool steel;
    };
    // Position 0 is chosen at load, so it comes last to raise a click.
    const std::vector<Case> cases{{1, 3, false}, {2, 4, false}, {3, 1, false}, {4, 2, false},
                                  {5, 5, false}, {6, 6, false}, {7, 7, false}, {8, 8, false},
                                  {9, 9, true},  {0, 0, false}};
    // The mapping is not the identity for the first four positions: position 3 checks option 1 and
    // position 1 checks option 3, while positions 5 to 9 map to themselves and only 9 is steel.
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        // Restored before each choice, so each case checks its own reset of the selection.
        app.selection.selection_status_text = "OK";
        ChooseGroup(c.position);
        EXPECT_EQ(ChosenGroup(Form("Form1")), c.option);
        EXPECT_EQ(ChosenOptionCount(), 1);
        // Both lookups are checked so the mapping goes both ways, e.g.
        // GroupOptionOfListPosition(3) is 1 and ListPositionOfGroupOption(1) is 3.
        EXPECT_EQ(criteria::GroupOptionOfListPosition(c.position), c.option);
        EXPECT_EQ(criteria::ListPositionOfGroupOption(c.option), c.position);
        EXPECT_TRUE(SelectionReset());
        // Steel-only controls show exactly when the case is steel.
        for (const char* name : {"StlTypes", "Label48", "DepCombo", "DepBorder", "DepthDesHelp"}) {
            EXPECT_EQ(Ctl(name).Visible(), c.steel) << name;
        }
        // The wood use-condition and duration controls show exactly when the case is not steel.
        for (const char* name : {"Label6", "Dur", "Command3D15", "Command3D4", "Wet", "Incised", "Rep",
                                 "Command3D7", "Command3D9", "Frame3D2"}) {
            EXPECT_EQ(Ctl(name).Visible(), !c.steel) << name;
        }
        // Reducechk is cleared and disabled for steel, and checked and enabled for every other
        // group.
        EXPECT_EQ(Ctl("Reducechk").Value(), c.steel ? 0 : 1);
        EXPECT_EQ(Ctl("Reducechk").Enabled(), !c.steel);
        // INGRADE reads 1 after every choice, steel included.
        EXPECT_EQ(Ctl("INGRADE").Value(), 1);
    }
    // A position of -1 has no group option and maps to -1.
    EXPECT_EQ(criteria::GroupOptionOfListPosition(-1), -1);
}

TEST_F(MaterialGroupTest, WoodAfterSteelComesBackWithUseConditionsCleared)
{
    // Wet, Incised, Rep and Roofbutton are all checked before the group changes, so each later
    // zero shows a reset.
    Pick("Wet");
    Pick("Incised");
    Pick("Rep");
    Pick("Roofbutton");
    ChooseGroup(kSteelPosition);
    // Choosing steel clears Roofbutton.
    EXPECT_EQ(Ctl("Roofbutton").Value(), 0);
    // Coming back to a non-steel group leaves Wet, Incised and Rep unchecked but visible and
    // enabled again.
    ChooseGroup(5);
    for (const char* name : {"Wet", "Incised", "Rep"}) {
        EXPECT_EQ(Ctl(name).Value(), 0) << name;
        EXPECT_TRUE(Ctl(name).Visible()) << name;
        EXPECT_TRUE(Ctl(name).Enabled()) << name;
    }
    // Reducechk is checked and enabled again after steel had cleared and disabled it.
    EXPECT_EQ(Ctl("Reducechk").Value(), 1);
    EXPECT_TRUE(Ctl("Reducechk").Enabled());
}

// The steel settings look at the family already chosen.
TEST_F(MaterialGroupTest, SteelFamilyChosenBeforeDecidesTheUnbracedBoxes)
{
    struct Case {
        const char* family;
        const char* ubl;
        const char* cantUbl;
        bool enabled;
        const char* caption;
    };
    const std::vector<Case> cases{
        {"WFbutton", "12", "3", true, "Unbraced length in ft"},
        {"TUbutton", "Any", "Any", false, "Unbraced length in ft"},
        {"PLbutton", "0", "0", false, "Assumed fully braced"},
        {"DblPLbutton", "0", "0", false, "Assumed fully braced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // A non-steel group is chosen first, so the family is set by code while the steel panel is
        // hidden, and the lengths 12 and 3 are what steel may keep.
        ChooseGroup(1);
        ChooseFamilyByCode(c.family);
        SetByCode("UBLtext", "12");
        SetByCode("CantUBLtext", "3");
        // Steel applies the rule of the family already set. WFbutton keeps 12 and 3 editable, and
        // TUbutton writes "Any" to both boxes and locks them. PLbutton and DblPLbutton write 0,
        // lock the boxes and change the label to "Assumed fully braced".
        ChooseGroup(kSteelPosition);
        EXPECT_EQ(Ctl("UBLtext").Text(), c.ubl);
        EXPECT_EQ(Ctl("CantUBLtext").Text(), c.cantUbl);
        EXPECT_EQ(Ctl("UBLtext").Enabled(), c.enabled);
        EXPECT_EQ(Ctl("CantUBLtext").Enabled(), c.enabled);
        EXPECT_EQ(Ctl("UBLlabel").Caption(), c.caption);
        // UBLtext stays visible in every case, locked or not.
        EXPECT_TRUE(Ctl("UBLtext").Visible());
    }
}

TEST_F(MaterialGroupTest, SteelTypeOptionsSetTheUnbracedBoxesAndDepth)
{
    struct Case {
        const char* first;
        const char* then;
        const char* ubl;
        const char* cantUbl;
        bool enabled;
        const char* caption;
    };
    const std::vector<Case> cases{
        {"TUbutton", "WFbutton", "0", "0", true, "Unbraced length in ft"},
        {"TUbutton", "SFbutton", "0", "0", true, "Unbraced length in ft"},
        {"TUbutton", "MCbutton", "0", "0", true, "Unbraced length in ft"},
        // A channel never keeps the tube's "Any".
        {"TUbutton", "CFbutton", "0", "0", true, "Unbraced length in ft"},
        {"PLbutton", "SFbutton", "0", "0", true, "Unbraced length in ft"},
        {"SFbutton", "MCbutton", "12", "3", true, "Unbraced length in ft"},
        {"WFbutton", "TUbutton", "Any", "Any", false, "Unbraced length in ft"},
        {"WFbutton", "PLbutton", "0", "0", false, "Assumed fully braced"},
        {"TUbutton", "DblPLbutton", "0", "0", false, "Assumed fully braced"},
    };
    // Steel is chosen once; every case runs inside the steel panel.
    ChooseGroup(kSteelPosition);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.then);
        Pick("SFbutton");  // a family other than both, so each click raises its rule
        // The boxes hold 12 and 3 before the first pick; the first pick may turn them into "Any"
        // or 0.
        SetByCode("UBLtext", "12");
        SetByCode("CantUBLtext", "3");
        // The second pick's result shows what it does with the first pick's leftovers. After
        // TUbutton, WFbutton gives 0 and 0 rather than 12 and 3, while SFbutton then MCbutton
        // keeps 12 and 3.
        Pick(c.first);
        // DepCombo is set to 10 so the check after the second pick shows that each type pick
        // resets it to "All".
        SetByCode("DepCombo", "10");
        // Restored after the first pick, so only the second pick's reset of the selection is
        // checked.
        app.selection.selection_status_text = "OK";
        Pick(c.then);
        EXPECT_EQ(Ctl("UBLtext").Text(), c.ubl);
        EXPECT_EQ(Ctl("CantUBLtext").Text(), c.cantUbl);
        EXPECT_EQ(Ctl("UBLtext").Enabled(), c.enabled);
        EXPECT_EQ(Ctl("CantUBLtext").Enabled(), c.enabled);
        EXPECT_EQ(Ctl("UBLlabel").Caption(), c.caption);
        EXPECT_EQ(Ctl("DepCombo").Text(), "All");
        EXPECT_TRUE(SelectionReset());
    }
}

TEST_F(MaterialGroupTest, MultipleSpansKeepTheSpanFullyBraced)
{
    // With multiple spans chosen, choosing a wood group empties UBLtext, locks both unbraced boxes
    // and shows the fully braced caption.
    Pick("Multibutton");
    SetByCode("UBLtext", "7");
    ChooseGroup(2);
    EXPECT_EQ(Ctl("UBLtext").Text(), "");
    EXPECT_FALSE(Ctl("UBLtext").Enabled());
    EXPECT_FALSE(Ctl("CantUBLtext").Enabled());
    EXPECT_EQ(Ctl("UBLlabel").Caption(), "Assumed fully braced");

    // In steel the span type wins over the channel's editable boxes: TUbutton then CFbutton leaves
    // 0, locked, where the single-span case above left the boxes enabled.
    ChooseGroup(kSteelPosition);
    Pick("TUbutton");
    Pick("CFbutton");
    EXPECT_EQ(Ctl("UBLtext").Text(), "0");
    EXPECT_FALSE(Ctl("UBLtext").Enabled());
    EXPECT_EQ(Ctl("UBLlabel").Caption(), "Assumed fully braced");
}

TEST_F(MaterialGroupTest, SclBeamsAreFullyBracedOnlyUnderNds1997)
{
    struct Case {
        state::Nds edition;
        const char* text;
        bool enabled;
        const char* caption;
    };
    const std::vector<Case> cases{{state::Nds::E1997, "0", false, "Assumed fully braced"},
                                  {state::Nds::E2018, "", true, "Unbraced length in ft"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(state::NdsYear(c.edition));
        // Position 0 first, so the later choice of SCL runs the group rule from a wood group.
        ChooseGroup(0);
        // -1 marks the edition as in force, as in the in-grade test below.
        app.nds.SetFlag(c.edition, -1);
        // Wet is checked so the SCL choice can be seen to clear it.
        Pick("Wet");
        SetByCode("UBLtext", "9");
        SetByCode("CantUBLtext", "2");
        // Under 1997, SCL writes 0 to both unbraced boxes and locks them; under 2018 it empties
        // them and leaves them editable.
        ChooseGroup(kSclPosition);
        for (const char* name : {"UBLtext", "CantUBLtext"}) {
            EXPECT_EQ(Ctl(name).Text(), c.text) << name;
            EXPECT_EQ(Ctl(name).Enabled(), c.enabled) << name;
        }
        EXPECT_EQ(Ctl("UBLlabel").Caption(), c.caption);
        // SCL unchecks and disables Wet and disables Incised but leaves Rep enabled and Wet
        // visible.
        EXPECT_EQ(Ctl("Wet").Value(), 0);
        EXPECT_FALSE(Ctl("Wet").Enabled());
        EXPECT_FALSE(Ctl("Incised").Enabled());
        EXPECT_TRUE(Ctl("Rep").Enabled());
        EXPECT_TRUE(Ctl("Wet").Visible());
    }
}

TEST_F(MaterialGroupTest, EveryChoiceOfSteelResetsFiftyKsiToTheDefault)
{
    // With the default at -1, ksi50 comes back checked on every steel choice, even after the user
    // unchecked it.
    app.defaults.steel50ksi_flag = -1;
    ChooseGroup(kSteelPosition);
    EXPECT_EQ(Ctl("ksi50").Value(), 1);
    Pick("ksi50");
    EXPECT_EQ(Ctl("ksi50").Value(), 0);
    // Leaving steel and choosing it again re-applies the default.
    ChooseGroup(0);
    ChooseGroup(kSteelPosition);
    EXPECT_EQ(Ctl("ksi50").Value(), 1);

    // With the default at 0, the same round trip leaves ksi50 unchecked.
    app.defaults.steel50ksi_flag = 0;
    ChooseGroup(0);
    ChooseGroup(kSteelPosition);
    EXPECT_EQ(Ctl("ksi50").Value(), 0);
}

// Wood, SCL and custom values discard the custom values and steel forms;
// steel discards the custom values form, the test report and the record.
TEST_F(MaterialGroupTest, ChoosingAMaterialUnloadsTheFormsOfTheOthers)
{
    const std::vector<const char*> others{"Form2", "Form5", "Form6", "Form22", "Form23"};
    for (const char* name : others) {
        // Registers an empty loader for any of the five forms the fixture lacks, so Load and
        // Loaded work on all of them.
        if (app.forms().Find(name) == nullptr) app.forms().Register(name, [](forms::Form&) {});
    }
    const auto loadAll = [&] {
        Run([&] {
            for (const char* name : others) app.forms().Load(*app.forms().Find(name));
        });
    };
    // Keeps the order of "others", so each expected list is written in that order.
    const auto stillLoaded = [&] {
        std::vector<std::string> loaded;
        for (const char* name : others) {
            if (Loaded(name)) loaded.emplace_back(name);
        }
        return loaded;
    };
    struct Case {
        std::int16_t position;
        std::vector<std::string> kept;
    };
    // Positions 3, SCL and 8 keep Form5 and Form6 and unload the rest; steel keeps Form22 and
    // Form23.
    const std::vector<Case> cases{{3, {"Form5", "Form6"}},
                                  {kSclPosition, {"Form5", "Form6"}},
                                  {8, {"Form5", "Form6"}},
                                  {kSteelPosition, {"Form22", "Form23"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // All five forms are loaded again before each choice, so every case starts from the same
        // set.
        loadAll();
        ChooseGroup(c.position);
        EXPECT_EQ(stillLoaded(), c.kept);
    }
}

TEST_F(MaterialGroupTest, InGradeClickNamesTheEditionInForce)
{
    struct Case {
        std::optional<state::Nds> edition;
        const char* caption;
    };
    // The 1997 caption ends with two spaces and the others with one; with no edition in force the
    // caption names 2001, the same as the 2001 flag.
    const std::vector<Case> cases{
        {state::Nds::E1997, " Kelvorin  Criteria Form 1  NDS 1997  "},
        {state::Nds::E2005, " Kelvorin  Criteria Form 1  NDS 2005 "},
        {state::Nds::E2012, " Kelvorin  Criteria Form 1  NDS 2012 "},
        {state::Nds::E2015, " Kelvorin  Criteria Form 1  NDS 2015 "},
        {state::Nds::E2018, " Kelvorin  Criteria Form 1  NDS 2018 "},
        {state::Nds::E2024, " Kelvorin  Criteria Form 1  NDS 2024 "},
        {state::Nds::E2001, " Kelvorin  Criteria Form 1  NDS 2001 "},
        {std::nullopt, " Kelvorin  Criteria Form 1  NDS 2001 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Clears every flag and then sets at most one, so exactly one edition or none is in force.
        for (state::Nds edition : state::kAllNds) app.nds.SetFlag(edition, 0);
        if (c.edition) app.nds.SetFlag(*c.edition, -1);
        app.selection.selection_status_text = "OK";
        // The INGRADE click rewrites Form1's caption and resets the selection.
        Pick("INGRADE");
        EXPECT_EQ(Form("Form1").Caption(), c.caption);
        EXPECT_TRUE(SelectionReset());
    }
}

TEST_F(MaterialGroupTest, ProgramFillingTheFormKeepsTheSelection)
{
    // With suppress_criteria_reset at -1, none of the group, steel type or in-grade handlers below
    // may empty the status text.
    app.session.suppress_criteria_reset = -1;
    ChooseGroup(kSteelPosition);
    Pick("TUbutton");
    Pick("INGRADE");
    ChooseGroup(4);
    EXPECT_EQ(app.selection.selection_status_text, "OK");
}

TEST_F(MaterialGroupTest, DepthHelpExplainsTheFilter)
{
    ChooseGroup(kSteelPosition);
    // The message is answered Ok and must show no icon and only an Ok button.
    platform.ExpectMessage({platform::MsgAnswer::Ok, {}, "Kelvorin", platform::MsgIcon::None,
                            platform::MsgButtons::Ok});
    Pick("DepthDesHelp");
    // Paragraphs are separated by \r\r, carriage returns alone.
    EXPECT_EQ(LastMessage().prompt,
              "If you would like to set a maximum desired depth for the steel beam candidates in Form 2, place "
              "a maximum depth in inches in the box to the left.  By clicking on the arrow, a drop down list "
              "will show you all of the available depths from which you may choose.\r\rYour maximum depth "
              "selection does not affect the calculations.  This is just a filter to help you quickly choose a "
              "beam with an appropriate depth in the Selection Form 2.");
}

}  // namespace
}  // namespace kelvorin::testing
