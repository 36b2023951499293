// The candidate list page by page: "More" shows rows 8 to 15 in rows 0 to
// 7 and "Return" puts the first page back exactly; the page stays as it is
// when the form comes back from the report, and a pick on the second page
// takes the texts of its own row.

#include <gtest/gtest.h>

#include "steel_form_fixture.h"

namespace kelvorin::testing {
namespace {

// Row 8 + i's six captions, or "" where rows 8 to listed - 1 end.
std::vector<std::string> SecondPageIn(int listed, const std::vector<std::string>& before)
{
    std::vector<std::string> after = before;
    for (int row = 0; row < 8; ++row) {
        for (std::size_t c = 0; c < kListColumns.size(); ++c) {
            const int from = row + 8;
            after[row * 6 + c] = from < listed ? SteelFormTest::Cell(kListColumns[c], from) : "";
        }
    }
    return after;
}

// Thirteen candidates: the second page holds five and three empty rows.
TEST_F(SteelFormTest, MoreThenReturnRestoresTheFirstPageExactly)
{
    CalculateWithList(13);
    const std::vector<std::string> first = ListCaptions();
    ASSERT_TRUE(Form22().Ctl("Morebutton").Enabled());
    ASSERT_FALSE(Form22().Ctl("Backbutton").Enabled());

    Click("Form22", "Morebutton");
    EXPECT_EQ(ListCaptions(), SecondPageIn(13, first));  // rows 8 to 15 keep theirs
    EXPECT_EQ(app.session.steel_more_page_flag, -1);
    EXPECT_FALSE(Form22().Ctl("Morebutton").Enabled());
    EXPECT_TRUE(Form22().Ctl("Backbutton").Enabled());
    EXPECT_EQ(app.steel.pick_save_table[7][5], "shear 7");

    Click("Form22", "Backbutton");
    EXPECT_EQ(ListCaptions(), first);
    EXPECT_EQ(app.session.steel_more_page_flag, 0);
    EXPECT_TRUE(Form22().Ctl("Morebutton").Enabled());
    EXPECT_FALSE(Form22().Ctl("Backbutton").Enabled());
}

// The report's "<- &Back" shows the form again: the second page, its
// "Return" and the tested size stay, and no list is built (a new list
// would empty the entry).
TEST_F(SteelFormTest, BackFromTheReportKeepsTheSecondPage)
{
    CalculateWithList(16);
    const std::vector<std::string> first = ListCaptions();
    Click("Form22", "Morebutton");
    // A size of the table: the report's fill looks its web up.
    Run([&] { Form22().Ctl("StlChoice").SetText("W 12x 26"); });
    Click("Form22", "CmdOK");
    ASSERT_TRUE(Showing("Form5"));
    ASSERT_FALSE(Showing("Form22"));

    Click("Form5", "backmnu");
    ASSERT_TRUE(Showing("Form22"));
    EXPECT_EQ(ListCaptions(), SecondPageIn(16, first));
    EXPECT_EQ(Form22().Ctl("StlChoice").Text(), "W 12x 26");
    EXPECT_FALSE(Form22().Ctl("Morebutton").Enabled());
    EXPECT_TRUE(Form22().Ctl("Backbutton").Enabled());
    Click("Form22", "Backbutton");
    EXPECT_EQ(ListCaptions(), first);
}

// The pick reads the labels of the button's own index, which "More" has
// filled with the second page's row.
TEST_F(SteelFormTest, APickOnTheSecondPageTakesItsOwnRow)
{
    CalculateWithList(16);
    if (!Form22().Ctl("StlPick", 2).on_click) GTEST_SKIP() << "the pick comes with the steel beam check";
    Click("Form22", "Morebutton");
    forms::user::Click(Form22().Ctl("StlPick", 2));
    EXPECT_EQ(Form22().Ctl("StlChoice").Text(), "pick 10");
    EXPECT_EQ(app.steel.steel_breadth_text, "breadth 10");
    EXPECT_EQ(app.steel.steel_depth_text, "depth 10");
}

}  // namespace
}  // namespace kelvorin::testing
