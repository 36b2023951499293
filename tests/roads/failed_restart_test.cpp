// "&New" on the data record and on the test report when the restart of the
// criteria form fails ("Error at New Default procedure": a total-load
// deflection limit that is no number): the old beam stays, and so does the
// form the user asked from, with everything on it. The program never ends
// without its exit question.

#include <map>
#include <string>
#include <vector>

#include "road_fixture.h"

namespace kelvorin::testing {
namespace {

constexpr const char* kRestartError = "Error at New Default procedure";

class FailedRestart : public RoadFixture {
protected:
    // "&New" on a form's File menu, No to the save reminder; the restart
    // fails.
    void NewFailing(std::string_view form)
    {
        Expect("Starting a new beam calculation", MsgAnswer::No);
        Expect(kRestartError);
        Click(form, "MnuNew");
    }
    bool Ended() { return app().forms().Ended(); }
};

// The steps: a criteria form whose "Total L /" is empty or holds
// text loads a data record (its own restart fails first), then the
// record's File > New.
TEST_F(FailedRestart, TheRecordStaysOnScreenWithItsRecord)
{
    for (const std::string limit : {"", "abc"}) {
        SCOPED_TRACE("Total L / \"" + limit + "\"");
        NewProgram();
        const Shown shown = WalkToRecord(Road::Sawn);
        SaveRecord("beam.Dat");

        NewProgram();
        Enter("Form1", "MaxDefl", limit);
        Expect("Starting a new beam calculation", MsgAnswer::No);
        Expect(kRestartError);
        platform.QueueFileChoice("beam.Dat");
        Click("Form1", "MnuLoadDR");
        ASSERT_TRUE(Showing("Form6")) << "the loaded record is not showing";
        const std::map<std::string, std::string> loaded = Captions("Form6");

        NewFailing("Form6");
        EXPECT_FALSE(Ended()) << "the program ended without its exit question";
        EXPECT_TRUE(Showing("Form6")) << "the record left the screen";
        EXPECT_TRUE(Captions("Form6") == loaded) << "the record changed";
        EXPECT_EQ(Caption("Form6", "Label5"), shown.member);
        EXPECT_EQ(Ctl("Form1", "MaxDefl").Text(), limit) << "the criteria form was restarted";
        EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
    }
}

// The report beside the criteria form (the record's "Yes" to go to Form 1,
// then its "Report Form3"); the limit emptied there; the report's New.
TEST_F(FailedRestart, TheReportStaysOnScreenWithItsMember)
{
    const Shown shown = WalkToRecord(Road::Sawn);
    Click("Form6", "MnuSaveData");
    platform.QueueFileChoice("beam.Dat");
    Expect("The Data Record has been saved as");
    Expect("Would you like to now go to Form 1 to save the Criteria for this beam?", MsgAnswer::Yes);
    Click("Form7", "Command1");
    Click("Form6", "MnuBack");
    ASSERT_TRUE(Showing("Form5")) << "the report is not showing";
    ASSERT_TRUE(Showing("Form1")) << "the criteria form is not showing";
    Enter("Form1", "MaxDefl", "");
    const std::string span = Ctl("Form1", "Span").Text();

    NewFailing("Form5");
    EXPECT_FALSE(Ended()) << "the program ended without its exit question";
    EXPECT_TRUE(Showing("Form5")) << "the report left the screen";
    EXPECT_EQ(Report().member, shown.member);
    EXPECT_EQ(Report().total_defl, shown.total_defl);
    EXPECT_EQ(Ctl("Form1", "Span").Text(), span) << "the criteria form was restarted";
    // The record its "&DataRecord" leads to would read the emptied limit:
    // it asks for "OK Calculate" first, as the report's "OK  Select Member".
    Expect("The criteria on Criteria Form1 have changed since they were last calculated.");
    Click("Form5", "MnuDataRecord");
    EXPECT_FALSE(Showing("Form6")) << "a record filled from criteria changed since the test";
    EXPECT_EQ(app().forms().ActiveForm(), &Form("Form1"));
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// A restart that works still ends on the criteria form of a new beam, with
// the report and the record gone.
TEST_F(FailedRestart, ARestartThatWorksLeavesTheNewBeam)
{
    WalkToRecord(Road::Sawn);
    Expect("Starting a new beam calculation", MsgAnswer::No);
    Click("Form6", "MnuNew");
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Showing("Form6"));
    EXPECT_FALSE(Showing("Form5"));
    EXPECT_EQ(Ctl("Form1", "Span").Text(), "");
    EXPECT_FALSE(Ended());
}

}  // namespace
}  // namespace kelvorin::testing
