// The species list of the stud panel: its 49 items, the base values each
// of the 48 rows puts into Fb, Fc and E, the Fc of NDS 1997, names that
// match no row, the setup's choice for each material group of the criteria
// form, the size lists, and the one procedure that shows the panel.

#include "stud_panel_fixture.h"

namespace kelvorin::testing {
namespace {

// One expected entry of the stud species list. The three values are kept as strings because they
// are compared exactly with the text boxes' text, so "1.6" must not appear as "1.60".
struct SpeciesRow {
    const char* name;
    const char* fc;
    const char* fb;
    const char* e;
};

// The stud value table, position by position. White Oak #2 carries the E
// of 0.9 the column value table holds.
// clang-format off
const SpeciesRow kRows[48] = {
    {"DF-L Select", "1700", "1500", "1.9"}, {"DF-L #1", "1500", "1000", "1.7"},
    {"DF-L #2", "1350", "900", "1.6"}, {"DF-L Stud", "850", "700", "1.4"},
    {"DF-L North Select", "1900", "1350", "1.9"}, {"DF-L North #1", "1400", "850", "1.6"},
    {"DF-L North #2", "1400", "850", "1.6"}, {"DF-L North Stud", "900", "650", "1.4"},
    {"DF-L South Select", "1600", "1350", "1.4"}, {"DF-L South #1", "1450", "925", "1.3"},
    {"DF-L South #2", "1350", "850", "1.2"}, {"DF-L South Stud", "850", "675", "1.1"},
    {"Hem-Fir Select", "1500", "1400", "1.6"}, {"Hem-Fir #1", "1300", "975", "1.5"},
    {"Hem-Fir #2", "1300", "850", "1.3"}, {"Hem-Fir Stud", "800", "675", "1.2"},
    {"Hem-Fir North Select", "1700", "1300", "1.7"}, {"Hem-Fir North #1", "1450", "1000", "1.6"},
    {"Hem-Fir North #2", "1450", "1000", "1.6"}, {"Hem-Fir North Stud", "925", "775", "1.4"},
    {"Eastern Hem-Tam Select", "1200", "1250", "1.2"}, {"Eastern Hem-Tam #1", "1000", "775", "1.1"},
    {"Eastern Hem-Tam #2", "825", "575", "1.1"}, {"Eastern Hem-Tam Stud", "525", "450", "0.9"},
    {"Red Oak Select", "1000", "1150", "1.4"}, {"Red Oak #1", "825", "825", "1.3"},
    {"Red Oak #2", "625", "800", "1.2"}, {"Red Oak Stud", "400", "625", "1.1"},
    {"White Oak Select", "1100", "1200", "1.1"}, {"White Oak #1", "900", "875", "1.1"},
    {"White Oak #2", "700", "850", "0.9"}, {"White Oak Stud", "450", "650", "0.8"},
    {"SPF Select", "1400", "1250", "1.5"}, {"SPF #1", "1150", "875", "1.4"},
    {"SPF #2", "1150", "875", "1.4"}, {"SPF Stud", "725", "675", "1.2"},
    {"SPF South Select", "1200", "1300", "1.3"}, {"SPF South #1", "1050", "875", "1.2"},
    {"SPF South #2", "1000", "775", "1.1"}, {"SPF South Stud", "625", "600", "1.0"},
    {"Western Cedar Select", "1000", "1000", "1.1"}, {"Western Cedar #1", "825", "725", "1.0"},
    {"Western Cedar #2", "650", "700", "1.0"}, {"Western Cedar Stud", "400", "550", "0.9"},
    {"Western Woods Select", "1050", "900", "1.2"}, {"Western Woods #1", "950", "675", "1.1"},
    {"Western Woods #2", "900", "675", "1.0"}, {"Western Woods Stud", "575", "525", "0.9"},
};
// clang-format on

class StudSpeciesTest : public StudPanelTest {
protected:
    // This chooses an item by position the way a user would, which runs the list's choice handling
    // and fills Fb, Fc and E.
    void Choose(std::int16_t position) { forms::user::ChooseItem(Ctl("WindStudCombo"), position); }
    // This compares the three value boxes exactly; passing empty strings checks that all three
    // were emptied.
    void ExpectValues(const char* fc, const char* fb, const char* e)
    {
        EXPECT_EQ(Text("WindStudFc"), fc);
        EXPECT_EQ(Text("WindStudFb"), fb);
        EXPECT_EQ(Text("WindStudE"), e);
    }
    // This sets the element numbered group of the criteria form's "group" control array, which
    // WindStudSpeciesSetup reads to pick a species.
    void ChooseGroup(std::int16_t group)
    {
        Run([&] { Form("Form1").Ctl("group", group).SetValue(true); });
    }
};

// The list must hold 49 items: the 48 table rows at positions 0 to 47, then "Custom" at 48.
TEST_F(StudSpeciesTest, TheListHoldsTheRowsInTableOrderThenCustom)
{
    const forms::Control& list = Ctl("WindStudCombo");
    ASSERT_EQ(list.ListCount(), 49);
    // Position i must carry kRows[i]'s name, so the table's order is the list's order.
    for (std::int16_t i = 0; i < 48; ++i) EXPECT_EQ(list.List()[i], kRows[i].name) << i;
    EXPECT_EQ(list.List()[48], "Custom");
    // The stud grades the check tells by position: every fourth from 3.
    for (std::int16_t i = 3; i < 48; i += 4) EXPECT_TRUE(list.List()[i].ends_with(" Stud")) << i;
}

// Every row is chosen in turn. An empty message log afterwards shows that no row raised a prompt.
TEST_F(StudSpeciesTest, EachRowFillsItsBaseValues)
{
    for (std::int16_t i = 0; i < 48; ++i) {
        SCOPED_TRACE(kRows[i].name);
        Choose(i);
        ExpectValues(kRows[i].fc, kRows[i].fb, kRows[i].e);
    }
    EXPECT_TRUE(platform.messages().empty());
}

// Position 13, Hem-Fir #1, is the one row whose Fc depends on the NDS edition: 1350 under 1997 and
// 1300 under 2018, with Fb 975 and E 1.5 unchanged. Its value follows the flag at the moment of
// choosing.
TEST_F(StudSpeciesTest, Nds1997TakesItsOwnFcWhereTheColumnsDiffer)
{
    app.nds.SetFlag(state::Nds::E1997, -1);
    Choose(13);
    ExpectValues("1350", "975", "1.5");
    // Under 1997, every other row keeps the same Fc as in the table.
    for (std::int16_t i = 0; i < 48; ++i) {
        if (i == 13) continue;
        Choose(i);
        EXPECT_EQ(Text("WindStudFc"), kRows[i].fc) << kRows[i].name;
    }
    app.nds.SetFlag(state::Nds::E2018, -1);
    Choose(13);
    ExpectValues("1300", "975", "1.5");
}

// Choosing Custom (48) after White Oak #1 (29) empties all three boxes. Text typed into the list's
// box then changes none of them.
TEST_F(StudSpeciesTest, CustomEmptiesTheValuesAndATypedNameChangesNone)
{
    Choose(29);
    ExpectValues("900", "875", "1.1");
    Choose(48);
    ExpectValues("", "", "");
    // DF-L #2 is chosen last, so its 1350 / 900 / 1.6 must survive the typing below.
    Choose(2);
    // Typing into the list's text runs nothing, a name of a row included.
    forms::Control& list = Ctl("WindStudCombo");
    // The user focuses the list, selects its whole text and types a row's name over it.
    forms::user::Focus(list);
    forms::user::Select(list, 0, static_cast<std::int32_t>(list.Text().size()));
    forms::user::Type(list, "Red Oak #1");
    // The values are still DF-L #2's, not Red Oak #1's 825 / 825 / 1.3, so typing alone looked
    // nothing up.
    ExpectValues("1350", "900", "1.6");
}

// The choice finds a row only by its exact letters. A different case, a trailing space or a
// leading space matches nothing and empties the values, as Custom does.
TEST_F(StudSpeciesTest, TheChoiceMatchesTheExactName)
{
    // Set by code and then chosen: only the exact letters find the row.
    for (const char* name : {"df-l #2", "DF-L #2 ", " DF-L #2"}) {
        // DF-L #2 is reselected first, so the empty values must come from the failed match and not
        // from a previous pass.
        Choose(2);
        Run([&] {
            Ctl("WindStudCombo").SetText(name);
            Ctl("WindStudCombo").RaiseClick();
        });
        ExpectValues("", "", "");
    }
}

// Each case maps a criteria-form group to the list position the setup selects. Groups 8, 7 and 5
// give Custom (48) with empty values. The others give #2 or Select rows, e.g. group 3 gives 42,
// Western Cedar #2, and group 9 gives 14, Hem-Fir #2.
TEST_F(StudSpeciesTest, SetupSelectsTheSpeciesOfTheCriteriaFormsGroup)
{
    struct Case {
        std::int16_t group;
        std::int16_t position;
    };
    const Case cases[] = {{8, 48}, {7, 48}, {5, 48}, {3, 42}, {4, 22}, {0, 2}, {1, 6}, {2, 32}, {6, 24}, {9, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        ChooseGroup(c.group);
        platform.ForgetShown();
        Run([&] { studs::WindStudSpeciesSetup(app); });
        // After ten runs of the setup the list still holds 49 items, so repeated setups never add
        // a second copy of the rows.
        EXPECT_EQ(Ctl("WindStudCombo").ListCount(), 49);
        EXPECT_EQ(Ctl("WindStudCombo").ListIndex(), c.position);
        if (c.position == 48) ExpectValues("", "", "");
        else ExpectValues(kRows[c.position].fc, kRows[c.position].fb, kRows[c.position].e);
        // Every setup leaves the keyboard focus on the project name box.
        EXPECT_TRUE(Ctl("ColumnProj").HasFocus());
    }
}

// Group 0 selects DF-L #2 by its list text and fills its base values 1350 / 900 / 1.6.
TEST_F(StudSpeciesTest, SetupWithDfLarchEndsWithDfL2)
{
    ChooseGroup(0);
    Run([&] { studs::WindStudSpeciesSetup(app); });
    EXPECT_EQ(Ctl("WindStudCombo").Text(), "DF-L #2");
    ExpectValues("1350", "900", "1.6");
}

// The breadth list offers six sizes and the depth list three, and both start at their first item.
// The breadth list is a drop-down list, so it takes no typed size.
TEST_F(StudSpeciesTest, SizeListsComeWithFormsLoadAtTheirFirstItems)
{
    const forms::Control& breadth = Ctl("BreadthCombo");
    const forms::Control& depth = Ctl("DepthCombo");
    EXPECT_EQ(breadth.List(), (std::vector<std::string>{"2x", "3x", "4x", "(2) 2x", "(3) 2x", "(4) 2x"}));
    EXPECT_EQ(depth.List(), (std::vector<std::string>{"4", "6", "8"}));
    EXPECT_EQ(breadth.ListIndex(), 0);
    EXPECT_EQ(depth.ListIndex(), 0);
    EXPECT_EQ(breadth.Style(), forms::ComboStyle::DropDownList);
}

// This uses the plain application fixture, so the stud panel has not been shown or filled before
// each test.
class StudPanelShowing : public AppTest {};

TEST_F(StudPanelShowing, TheFormLoadsWithThePanelHiddenAndShowingFillsTheListOnce)
{
    // Showing the form alone leaves the wind frame and picture cover hidden, the species list
    // empty and Fb blank.
    Run([&] { Form("Form18").Show(); });
    forms::Form& form = Form("Form18");
    EXPECT_FALSE(form.Ctl("WindFrame").Visible());
    EXPECT_FALSE(form.Ctl("StudPictureCover").Visible());
    EXPECT_EQ(form.Ctl("WindStudCombo").ListCount(), 0);
    EXPECT_EQ(form.Ctl("WindStudFb").Text(), "");
    // ShowStudPanel reveals the panel and fills the list with its 49 items.
    Run([&] { studs::ShowStudPanel(app); });
    EXPECT_TRUE(form.Ctl("WindFrame").Visible());
    EXPECT_TRUE(form.Ctl("StudPictureCover").Visible());
    EXPECT_EQ(form.Ctl("WindStudCombo").ListCount(), 49);
    // Shown again: the list and the user's values stay.
    Run([&] { form.Ctl("WindStudCombo").SetListIndex(29); });
    Run([&] { form.Ctl("WindStudFb").SetText("880"); });
    Run([&] { studs::ShowStudPanel(app); });
    // The list still has 49 items, position 29 and Fb "880", so a second showing neither refills
    // the list nor resets the user's values.
    EXPECT_EQ(form.Ctl("WindStudCombo").ListCount(), 49);
    EXPECT_EQ(form.Ctl("WindStudCombo").ListIndex(), 29);
    EXPECT_EQ(form.Ctl("WindStudFb").Text(), "880");
}

}  // namespace
}  // namespace kelvorin::testing
