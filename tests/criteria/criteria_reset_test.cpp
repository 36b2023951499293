// The criteria-changed reset: what it forgets, what it keeps, and the
// criteria file writer's run that it leaves alone.

#include "criteria/criteria_reset.h"
#include "form1_fixture.h"

namespace kelvorin::testing {
namespace {

class CriteriaResetTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        // A member tested and recorded.
        app.selection.selection_status_text = "OK";
        app.selection.selected_member_text = "2 - 2x10";
        app.selection.selected_breadth_text = "2";
        app.selection.selected_depth_text = "10";
        app.selection.selected_species_text = "DF-L #2";
        Run([&] {
            Ctl("SavePanel").SetCaption(" Selection:   2 - 2x10   -  Status: OK   -  Date: 1/15/25");
            Ctl("MnuDataRecord").SetEnabled(true);
        });
    }
    void Reset()
    {
        Run([&] { criteria::ClearSelection(app); });
    }
};

TEST_F(CriteriaResetTest, ForgetsTheSelectionAndClosesTheDataRecordItem)
{
    Reset();
    EXPECT_EQ(app.selection.selection_status_text, "");
    EXPECT_EQ(Ctl("SavePanel").Caption(), "   Selection:  None");
    EXPECT_FALSE(Ctl("MnuDataRecord").Enabled());
    EXPECT_EQ(app.selection.selected_breadth_text, "");
    EXPECT_EQ(app.selection.selected_depth_text, "");
    EXPECT_EQ(app.selection.selected_species_text, "");
    // The member's description stays for the record that may be loaded.
    EXPECT_EQ(app.selection.selected_member_text, "2 - 2x10");

    Reset();  // nothing selected: the same settings again
    EXPECT_EQ(Ctl("SavePanel").Caption(), "   Selection:  None");
}

TEST_F(CriteriaResetTest, ChangesNothingWhileTheCriteriaFileWriterRuns)
{
    app.session.criteria_saving_flag = -1;
    Reset();
    EXPECT_EQ(app.selection.selection_status_text, "OK");
    EXPECT_EQ(Ctl("SavePanel").Caption(), " Selection:   2 - 2x10   -  Status: OK   -  Date: 1/15/25");
    EXPECT_TRUE(Ctl("MnuDataRecord").Enabled());
    EXPECT_EQ(app.selection.selected_breadth_text, "2");
}

// The callers' own switch: a change while the program fills the form, and
// the rewrites of a return to the form, keep the selection.
TEST_F(CriteriaResetTest, ChangedCriterionResetsUnlessTheProgramFillsTheForm)
{
    app.session.suppress_criteria_reset = -1;
    forms::user::Type(Ctl("Span"), "1");
    EXPECT_EQ(app.selection.selection_status_text, "OK");
    app.session.suppress_criteria_reset = 0;

    forms::user::Type(Ctl("Span"), "2");
    EXPECT_EQ(app.selection.selection_status_text, "");
    EXPECT_FALSE(Ctl("MnuDataRecord").Enabled());
}

}  // namespace
}  // namespace kelvorin::testing
