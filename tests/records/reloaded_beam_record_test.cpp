// A beam data record saved and loaded back with the record form's own
// "&Load Data Record..." shows its bearing caption and the headings of its
// Fc column as the calculated record did, although the file has no field
// for them: a flitch plate's bearing is a wood area, a rolled shape's a
// length. Each record is loaded over a record of the other layout, so that
// a caption or heading left as it stood would show.

#include "record_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

enum class Member { Wood, RolledShape, SinglePlate, DoublePlate };

struct Row {
    const char* name;
    Member member;
    Member loaded_over;
    const char* bearing_caption;  // Label60
    const char* bearing_r1;       // Label71
    bool fc_headings;             // Label59, Label172, Label186
};

// Wood: R1 / Fc' = 1,250 / 625 = 2.0 in^2. Steel: the check's bearing
// 3.2, an area under a plate, a length under a W shape.
const Row kRows[] = {
    {"single flitch plate", Member::SinglePlate, Member::RolledShape, "Wood Bearing Area", "R1= 3.2 in\u00b2", true},
    {"double flitch plate", Member::DoublePlate, Member::RolledShape, "Wood Bearing Area", "R1= 3.2 in\u00b2", true},
    {"wood beam", Member::Wood, Member::RolledShape, "Min Bearing Area", "R1= 2.0 in\u00b2", true},
    {"wide flange", Member::RolledShape, Member::SinglePlate, "Min Bearing Length", "R1= 3.2 in.", false},
};

class ReloadedBeamRecordTest : public RecordTest {
protected:
    // As " OK Calculate" leaves the program: the record in hand is no
    // longer one read from a file.
    void Calculated(Member member)
    {
        app.session.data_record_from_file_flag = 0;
        app.steel.bearing_r1 = 3.2f;
        app.steel.bearing_r2 = 3.2f;
        app.session.steel_beam_flag = member == Member::Wood ? 0 : -1;
        if (member == Member::RolledShape) Set("WFbutton", true);
        if (member == Member::SinglePlate) Set("PLbutton", true);
        if (member == Member::DoublePlate) Set("DblPLbutton", true);
        ShowRecordAgain();
    }

    bool FcHeadingsShown() { return Visible("Label59") && Visible("Label172") && Visible("Label186"); }
    bool FcHeadingsHidden() { return !Visible("Label59") && !Visible("Label172") && !Visible("Label186"); }

    void Save(const std::string& file)
    {
        Click("Form6", "MnuSaveData");
        platform.QueueFileChoice(file);
        platform.ExpectMessage({MsgAnswer::Ok, "The Data Record has been saved as"});
        Click("Form7", "MnuSaveRec");
        Run([&] { Form("Form7").Hide(); });
    }

    void Load(const std::string& file)
    {
        platform.QueueFileChoice(file);
        Click("Form6", "MnuOpenData");
    }
};

TEST_F(ReloadedBeamRecordTest, BearingCaptionAndFcHeadingsComeBackAsCalculated)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        Calculated(row.member);
        ASSERT_EQ(Label("Label60"), row.bearing_caption);
        ASSERT_EQ(Label("Label71"), row.bearing_r1);
        ASSERT_TRUE(row.fc_headings ? FcHeadingsShown() : FcHeadingsHidden());
        Save("record.Dat");

        Calculated(row.loaded_over);
        ASSERT_NE(Label("Label60"), row.bearing_caption);
        Load("record.Dat");
        EXPECT_EQ(Label("Label60"), row.bearing_caption);
        EXPECT_EQ(Label("Label71"), row.bearing_r1);
        EXPECT_TRUE(row.fc_headings ? FcHeadingsShown() : FcHeadingsHidden());
    }
}

}  // namespace
}  // namespace kelvorin::testing
