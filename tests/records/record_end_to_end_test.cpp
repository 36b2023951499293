// A simple-span beam under a uniform load, driven through the criteria
// form, "OK Calculate" and the member check, then shown on the record.

#include "../wood/wood_check_fixture.h"

namespace kelvorin::testing {
namespace {

class RecordEndToEndTest : public WoodCheckTest {};

TEST_F(RecordEndToEndTest, SpanReactionsMomentAndLoadsByHand)
{
    // 12 ft, 200 plf total, 120 plf live, self weight neglected:
    // R = wL/2 = 200 x 12 / 2 = 1,200 lb; M = wL^2/8 = 200 x 144 / 8 =
    // 3,600 ft-lb; live reactions 120 x 12 / 2 = 720 lb.
    Group(kHemFir);
    Tick("NoWeight", true);
    Box("Proj", "Smith Residence");
    Calculate();
    Edition(state::Nds::E2018);
    Member("4x", "12", "DF-L #1");
    // "OK Test", then "OK  Select Member" on the report.
    forms::user::Click(Form("Form3").Ctl("CmdOK"));
    ASSERT_TRUE(Showing("Form5"));
    forms::user::Click(Form("Form5").Ctl("Command2"));
    ASSERT_TRUE(Showing("Form6"));
    const auto label = [&](const char* name) { return Form("Form6").Ctl(name).Caption(); };
    EXPECT_EQ(label("Label61"), "12.0");
    EXPECT_EQ(label("Label62"), "1200 #");
    EXPECT_EQ(label("Label63"), "1200 #");
    EXPECT_EQ(label("Label65"), "3600");
    EXPECT_EQ(label("Label66"), "1200 #");
    EXPECT_EQ(label("Label64"), "720 #");
    EXPECT_EQ(label("Label145"), "720 #");
    EXPECT_EQ(label("Label73"), "200  = A");
    EXPECT_EQ(label("Label118"), "120");
    EXPECT_EQ(label("Label143"), "0");
    EXPECT_EQ(label("Label1"), "Project: Smith Residence");
    EXPECT_EQ(label("Label6"), "NDS 2018");

    // Loads typed after the calculation do not reach the record.
    Box("PT", 0, "5000");
    Run([&] { Form("Form1").Show(); });
    app.session.report_shown_flag = -1;
    Run([&] { Form("Form6").Show(); });
    EXPECT_EQ(label("Label79"), "");
}

}  // namespace
}  // namespace kelvorin::testing
