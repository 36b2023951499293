// A steel beam's record saved from the report header, Yes to going to the
// criteria form (which unloads the steel list), and the record, still on
// screen, back to its test report and on to the record again: the report
// and the record name the shape they were made for, with no message.

#include <string>
#include <vector>

#include "road_fixture.h"

namespace kelvorin::testing {
namespace {

class SteelRecordMember : public RoadFixture {
protected:
    // Steel Beams, Uniform 300, Span 20, "OK Calculate"; "W 10x 17" typed
    // on the steel list, "OK Test".
    void TestTheShape()
    {
        forms::user::ChooseItem(Ctl("Form1", "Combo1"), 9);
        Enter("Form1", "UNIF", "300");
        Enter("Form1", "Span", "20");
        Expect("Attention:  No live loads have been entered");
        Click("Form1", "CmdOK");
        ASSERT_TRUE(Showing("Form22")) << "the steel list is not showing";
        Enter("Form22", "StlChoice", "W 10x 17");
        Click("Form22", "CmdOK");
        ASSERT_TRUE(Showing("Form5")) << "the test report is not showing";
    }

    // Span and uniform load (no live load) on the criteria form, "OK
    // Calculate", the shape typed on the steel list and "OK Test".
    void CalculateAndTestShape(const char* span, const char* uniform, const char* shape)
    {
        Enter("Form1", "Span", span);
        Enter("Form1", "UNIF", uniform);
        Enter("Form1", "LUNIF", "");
        Expect("Attention:  No live loads have been entered");
        Click("Form1", "CmdOK");
        ASSERT_TRUE(Showing("Form22")) << "the steel list is not showing";
        Enter("Form22", "StlChoice", shape);
        Click("Form22", "CmdOK");
        ASSERT_TRUE(Showing("Form5")) << "the test report is not showing";
    }

    // The record's "&Print...", the header's "&Save Data Record" under a
    // name, Yes to going to the criteria form.
    void SaveAndGoToCriteria()
    {
        Click("Form6", "MnuPrint");
        ASSERT_TRUE(Showing("Form7")) << "Print did not reach the report header form";
        platform.QueueFileChoice("steel.Dat");
        Expect("The Data Record has been saved as");
        Expect("Would you like to now go to Form 1 to save the Criteria for this beam?", MsgAnswer::Yes);
        Click("Form7", "Command1");
        ASSERT_TRUE(Showing("Form1")) << "Yes did not show the criteria form";
        ASSERT_TRUE(Showing("Form6")) << "the record did not stay open";
    }
};

TEST_F(SteelRecordMember, StaysWithTheRecordAfterTheSteelListIsGone)
{
    TestTheShape();
    const std::map<std::string, std::string> report = Captions("Form5");
    ASSERT_EQ(Caption("Form5", "DisplayChoice"), "W 10x 17   36 ksi Wide Flange Steel");
    Click("Form5", "MnuDataRecord");
    ASSERT_TRUE(Showing("Form6")) << "the data record is not showing";
    const std::map<std::string, std::string> record = Captions("Form6");
    SaveAndGoToCriteria();

    Click("Form6", "MnuBack");
    ASSERT_TRUE(Showing("Form5")) << "\"Report Form3\" did not show the report";
    EXPECT_EQ(Differences(Captions("Form5"), report), "") << "the report changed";

    SelectMember();
    ASSERT_TRUE(Showing("Form6")) << "\"OK  Select Member\" did not show the record";
    EXPECT_EQ(Caption("Form6", "Label5"), "W 10x 17   36 ksi Wide Flange Steel");
    std::map<std::string, std::string> again = Captions("Form6");
    std::map<std::string, std::string> before = record;
    // The save wrote the header's lines into the record.
    for (const char* header : {"Label1", "Label2", "Label3", "Label4", "Label169", "Label132", "Label133Missing"}) {
        again.erase(header);
        before.erase(header);
    }
    EXPECT_EQ(Differences(again, before), "") << "the record changed";
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// The group changed on the criteria form (which unloads the steel list
// too) while the record stays open: the report reached again shows the
// shape it was made for, as it was, with no error trap; "OK  Select
// Member" on criteria changed since "OK Calculate" asks for it, and the
// record is not filled from them.
TEST_F(SteelRecordMember, StaysWithTheReportAfterTheGroupChanged)
{
    forms::user::ChooseItem(Ctl("Form1", "Combo1"), 9);
    Enter("Form1", "UNIF", "2000");
    Enter("Form1", "Span", "10");
    Expect("Attention:  No live loads have been entered");
    Click("Form1", "CmdOK");
    ASSERT_TRUE(Showing("Form22")) << "the steel list is not showing";
    Enter("Form22", "StlChoice", "W 6x 20");
    Click("Form22", "CmdOK");
    ASSERT_TRUE(Showing("Form5")) << "the test report is not showing";
    ASSERT_EQ(Caption("Form5", "DisplayChoice"), "W 6x 20   36 ksi Wide Flange Steel");
    const std::map<std::string, std::string> report = Captions("Form5");
    SelectMember();
    ASSERT_TRUE(Showing("Form6")) << "the data record is not showing";
    SaveAndGoToCriteria();

    forms::user::ChooseItem(Ctl("Form1", "Combo1"), 5);  // Southern Pine
    Click("Form6", "MnuBack");
    ASSERT_TRUE(Showing("Form5")) << "\"Report Form3\" did not show the report";
    EXPECT_EQ(Differences(Captions("Form5"), report), "") << "the report changed";
    // W 6x 20, 10 ft: S = 13.4 in.^3; R = (2000 + 20) x 10 / 2 = 10,100 lb.
    EXPECT_EQ(Caption("Form5", "SectionProp"), "13.40");
    EXPECT_NE(Caption("Form5", "Label10").find("R1 TL = 10100"), std::string::npos) << Caption("Form5", "Label10");

    Expect("The criteria on Criteria Form1 have changed since they were last calculated.");
    SelectMember();
    EXPECT_FALSE(Showing("Form6")) << "a record filled on criteria \"OK Calculate\" never took";
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// A steel beam tested, the steel list left loaded behind the report while
// the criteria form is reached again (as the column form's Exit shows it)
// and another beam is calculated: the list searches afresh, so the shape
// typed there is checked on the new beam. W 8x 15 over 24 ft under 100 plf
// and its own 15 plf: R1 = R2 = 115 x 24 / 2 = 1380 lb (the list's search
// of the 12 ft beam once left its span to the shape check).
TEST_F(SteelRecordMember, AListLeftLoadedSearchesAgainForTheNextBeam)
{
    WalkToReport(Road::SteelW);
    ASSERT_NE(app().forms().Find("Form22"), nullptr);
    Run([&] { Form("Form1").Show(); });
    CalculateAndTestShape("24", "100", "W 8x 15");
    EXPECT_EQ(Caption("Form5", "Label10"), "Reactions: R1 TL = 1380   R2 TL = 1380");
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// The steel list back on screen behind the criteria form, and "&New"
// answered No: the restart shows the list again, which searches on the
// blank form while nothing stands accepted. The next beam's "OK Calculate"
// has it search again, so the shape typed there is checked on that beam.
// W 6x 12 over 16 ft under 150 plf and its own 12 plf, I = 22.1 in.^4:
// 5 x (162 / 12) x 192^4 / (384 x 29,000,000 x 22.1) = 0.37 in.; the blank
// form's search once left its zero load, and the deflection of the self
// weight alone, 0.03 in.
TEST_F(SteelRecordMember, ANewBeamBehindTheListLeavesNoSearchOfTheBlankForm)
{
    TestTheShape();
    Click("Form5", "MnuDataRecord");
    ASSERT_TRUE(Showing("Form6")) << "the data record is not showing";
    SaveAndGoToCriteria();
    Click("Form6", "MnuBack");
    Click("Form5", "backmnu");
    ASSERT_TRUE(Showing("Form22")) << "the report's back did not show the steel list";
    Run([&] { Form("Form1").Show(); });

    Expect("Starting a new beam calculation removes the current beam data from memory.", MsgAnswer::No);
    Click("Form1", "MnuNew");
    CalculateAndTestShape("16", "150", "W 6x 12");
    EXPECT_EQ(Caption("Form5", "DeflProp"), "0.37");
    EXPECT_EQ(Caption("Form5", "Label10"), "Reactions: R1 TL = 1296   R2 TL = 1296");
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

}  // namespace
}  // namespace kelvorin::testing
