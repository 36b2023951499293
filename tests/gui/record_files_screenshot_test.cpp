// The forms the record files fill, through the Qt view: the custom values
// form after a values file, the data record form after a record file and
// the criteria form after a criteria file. Pictures go to the folder named
// by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "files/beam_data_file.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;
using platform::MsgAnswer;

class RecordFilesViewTest : public AppViewTest {
protected:
    // Each test starts on a 1280 by 1024 screen with the criteria form already shown.
    void SetUp() override
    {
        UseScreen(1280, 1024);
        app.forms().Run([&] { app.form("Form1").Show(); });
    }
};

TEST_F(RecordFilesViewTest, CriteriaSavedAndLoadedBack)
{
    forms::Form& criteria = app.form("Form1");
    // The project name is typed the way a user would type it, while the numbers are set directly
    // inside a single Run.
    user::Type(criteria.Ctl("Proj"), "Hillside Garage");
    app.forms().Run([&] {
        criteria.Ctl("Span").SetText("16");
        criteria.Ctl("UNIF").SetText("350");
        criteria.Ctl("PT", 0).SetText("1200");
        criteria.Ctl("DIS", 0).SetText("4");
    });
    // The queued file names and answers are used up in order by the dialogs and messages that the
    // next click raises. Saving gets one file name and one OK, and loading gets one file name and
    // two OKs.
    platform.QueueFileChoice("garage.cri");
    platform.QueueAnswer(MsgAnswer::Ok);
    user::Click(criteria.Ctl("MnuSaveBeam"));
    platform.QueueFileChoice("garage.cri");
    platform.QueueAnswer(MsgAnswer::Ok);
    platform.QueueAnswer(MsgAnswer::Ok);
    user::Click(criteria.Ctl("MnuLoadBeam"));
    // The loaded point load equals the saved 1200, which shows the round trip through the file.
    EXPECT_EQ(criteria.Ctl("PT", 0).Text(), "1200");
    Shoot(criteria, "Form1_loaded_criteria");
}

TEST_F(RecordFilesViewTest, CustomValuesLoaded)
{
    // Entry 8 of Combo1 on the criteria form is picked before the custom values form is shown.
    app.forms().Run([&] { app.form("Form1").Ctl("Combo1").SetListIndex(8); });
    app.forms().Run([&] { app.form("Form2").Show(); });
    forms::Form& custom = app.form("Form2");
    app.forms().Run([&] {
        custom.Ctl("Text1").SetText("1350");
        custom.Ctl("Text2").SetText("170");
        custom.Ctl("Text3").SetText("625");
        custom.Ctl("Text4").SetText("1.6");
        custom.Ctl("Text5").SetText("Custom Fir No. 1");
    });
    platform.QueueFileChoice("fir.val");
    platform.QueueAnswer(MsgAnswer::Ok);
    user::Click(custom.Ctl("SaveVal"));
    // Text1 is cleared before loading, so the 1350 it shows afterwards can only have come from the
    // file.
    app.forms().Run([&] { custom.Ctl("Text1").SetText(""); });
    platform.QueueFileChoice("fir.val");
    platform.QueueAnswer(MsgAnswer::Ok);
    user::Click(custom.Ctl("LoadVal"));
    EXPECT_EQ(custom.Ctl("Text1").Text(), "1350");
    EXPECT_EQ(custom.Ctl("Text4").Text(), "1.6");
    Shoot(custom, "Form2_loaded_values");
}

TEST_F(RecordFilesViewTest, DataRecordLoaded)
{
    forms::Form& record = app.form("Form6");
    app.forms().Run([&] {
        record.Show();
        // Blanks every label whose caption still starts with "Label", so the picture shows only
        // the values set below.
        for (forms::Control* c : record.Controls())
            if (c->Kind() == forms::ControlKind::Label && c->Caption().rfind("Label", 0) == 0) c->SetCaption("");
        record.Ctl("Label1").SetCaption("Hillside Garage");
        record.Ctl("Label5").SetCaption("(3) 2x12 Hem-Fir No. 2");
        record.Ctl("Label61").SetCaption("16 ft");
    });
    platform.QueueFileChoice("garage.dat");
    platform.QueueAnswer(MsgAnswer::Ok);
    // The record is saved through the files layer directly, not through a menu click, with one
    // file name and one OK queued for it.
    app.forms().Run([&] { files::SaveDataRecord(app); });
    app.forms().Run([&] {
        // These are emptied so that the captions checked after opening must come from the file.
        record.Ctl("Label5").SetCaption("");
        record.Ctl("Label61").SetCaption("");
    });
    platform.QueueFileChoice("garage.dat");
    // Opening is given only a file name; no message answer is queued for it.
    user::Click(record.Ctl("MnuOpenData"));
    EXPECT_EQ(record.Ctl("Label5").Caption(), "(3) 2x12 Hem-Fir No. 2");
    EXPECT_EQ(record.Ctl("Label61").Caption(), "16 ft");
    Shoot(record, "Form6_loaded_record");
}

}  // namespace
}  // namespace kelvorin::gui::testing
