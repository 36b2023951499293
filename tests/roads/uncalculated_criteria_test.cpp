// "OK Test" on a selection form left open beside the criteria form, after
// criteria were typed that "OK Calculate" never took: the test asks for
// "OK Calculate" instead of reporting on them. And a test whose step fails
// with its message shows no report whose statuses judge what it left.

#include <string>
#include <vector>

#include "road_fixture.h"

namespace kelvorin::testing {
namespace {

constexpr const char* kNoLiveLoads = "Attention:  No live loads have been entered";
constexpr const char* kCalculateFirst =
    "The criteria on Criteria Form1 have changed since they were last calculated.  Please click 'OK Calculate' "
    "on Criteria Form1, then test the member again.";

class UncalculatedCriteria : public RoadFixture {
protected:
    void CalculateSpan(const std::string& span)
    {
        Enter("Form1", "Span", span);
        Expect(kNoLiveLoads);
        Click("Form1", "CmdOK");
        ASSERT_TRUE(Showing("Form3")) << "the selection form is not showing";
    }

    // "OK Test" on the 8-3/4x 13-1/2 glued-laminated beam, 24F-V4 DF/DF.
    void TestTheGlulam()
    {
        PickDepth("8-3/4x", "13-1/2", "GLB 24F-V4 DF/DF");
        Click("Form3", "CmdOK");
    }

    // The road to a selection form open beside the criteria form:
    // total deflection limit L / 360 and none for live load; a 14 ft beam
    // under 150 plf tested and selected; its record saved from the report
    // header with Yes to going to the criteria form; 24 ft calculated (the
    // record stays open); the record's "Criteria Form1".
    void OpenSelectionBesideCriteria()
    {
        for (int i = 0; i < 3; ++i) Click("Form1", "Dadj");
        ASSERT_EQ(Ctl("Form1", "MaxDefl").Text(), "360");
        ASSERT_EQ(Ctl("Form1", "LMaxDefl").Text(), "");
        Enter("Form1", "UNIF", "150");
        CalculateSpan("14");
        PickDepth("(4) 2x", "10", "HF #2");
        Click("Form3", "CmdOK");
        ASSERT_TRUE(Showing("Form5"));
        SelectMember();
        Click("Form6", "Command1");
        platform.QueueFileChoice("first.Dat");
        Expect("The Data Record has been saved as");
        Expect("Would you like to now go to Form 1 to save the Criteria for this beam?", MsgAnswer::Yes);
        Click("Form7", "Command1");
        ASSERT_TRUE(Showing("Form1"));
        CalculateSpan("24");
        ASSERT_TRUE(Showing("Form6")) << "the record did not stay open";
        Click("Form6", "MnuCriteria");
        ASSERT_TRUE(Showing("Form1"));
        ASSERT_TRUE(Showing("Form3"));
    }
};

// A live point load of 5.5 typed with no total and no distance, then the
// selection form's "OK Test": no report on criteria nobody calculated.
// Calculated cleanly, the same beam reports the glulam's own deflection.
TEST_F(UncalculatedCriteria, OkTestAsksForOkCalculateFirst)
{
    OpenSelectionBesideCriteria();
    Enter("Form1", "LPT", "5.5", 0);
    Expect(kCalculateFirst);
    TestTheGlulam();
    EXPECT_FALSE(Showing("Form5")) << "a report on criteria \"OK Calculate\" never took";
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_TRUE(Showing("Form3"));

    Enter("Form1", "LPT", "", 0);
    CalculateSpan("24");
    TestTheGlulam();
    ASSERT_TRUE(Showing("Form5"));
    // 8-3/4 x 13-1/2: I = 8.75 x 13.5^3 / 12 = 1794.0 in^4, E' 1.8 million
    // psi (24F-V4, dry); self weight 8.75 x 13.5 x 0.243 = 28.70 plf. Simple span of 24 ft
    // (Li = 288 in.), all dead load, W = (150 + 28.70) x 24 = 4288.9 lb:
    // 0.013 x 288^3 x 4288.9 / (1.8e6 x 1794.0) = 0.4125 in. (5/384 in place
    // of 0.013: 0.4131), x 1.5 for creep = 0.619 in.; L / 360 = 0.80 in.,
    // 0.619 / 0.80 = 77 %, 288 / 0.619 = L / 466.
    EXPECT_EQ(Caption("Form5", "DeflProp"), "0.62");
    EXPECT_DOUBLE_EQ(Inches(Caption("Form5", "DeflReq")), 0.8);
    EXPECT_EQ(Caption("Form5", "DeflPercent"), "77%");
    EXPECT_NE(Caption("Form5", "Label11").find("Actual: L / 466"), std::string::npos) << Caption("Form5", "Label11");
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

}  // namespace
}  // namespace kelvorin::testing
