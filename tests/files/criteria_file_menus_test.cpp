// The criteria form's file commands around the readers: "Load and
// Print...", "Load Data&Record..." and "&DataRecord".

#include <string>

#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

// A simple wood beam that calculates: 14 ft, 300 plf, with a saved
// selection.
Bytes WoodBeamFile()
{
    HandBytes f(1615);
    f.Zero(92, 230).Zero(550, 24).Zero(694, 10).Zero(1299, 4).Zero(1579, 20).Zero(1605, 10);
    f.Int(0, -2007).Text(2, "Print job").Single(92, 14).Single(96, 1).Int(100, 240).Int(102, 360);
    f.Int(106, -1).Int(120, -1).Single(130, 300).Single(134, 200).Int(1611, -1);
    f.Text(574, "4x12 HF #2").Text(674, "OK").Text(682, "3/07/25");
    f.Text(1303, "4x").Text(1323, "12").Text(1343, "HF #2");
    return f.bytes;
}

Bytes DataRecordFile()
{
    HandBytes f(4811);
    f.Int(0, 556).Text(2, "Saved job").Text(1202, "14").Zero(4567, 2).Zero(4799, 12);
    return f.bytes;
}

class CriteriaFileMenus : public FilesTest {
protected:
    // "Load Data&Record..." of a saved record, No at the save reminder: the
    // data record form shows the record in place of the criteria form.
    void LoadTheSavedRecord()
    {
        Write("r.Dat", DataRecordFile());
        platform.ExpectMessage({MsgAnswer::No, {}, "SAVE YOUR WORK REMINDER"});
        platform.QueueFileChoice("r.Dat");
        Click("Form1", "MnuLoadDR");
        EXPECT_TRUE(Showing("Form6"));
        EXPECT_FALSE(Showing("Form1"));
        EXPECT_EQ(Form("Form6").Ctl("Label1").Caption(), "Saved job");
        EXPECT_EQ(Form("Form6").Ctl("Label61").Caption(), "14");
    }
};

TEST_F(CriteriaFileMenus, LoadAndPrintCalculatesOnlyAfterAGoodLoad)
{
    // Cancel: nothing calculated, the flag back to 0.
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The Beam Criteria could not be loaded."});
    Click("Form1", "LoadandPrint");
    EXPECT_EQ(app.session.load_and_print_flag, 0);
    EXPECT_EQ(app.analysis.design_moment, 0);
    EXPECT_TRUE(platform.printedForms().empty());

    // A criteria file loaded earlier does not make a later failed load
    // calculate.
    app.session.criteria_loaded_flag = -1;
    Write("w.Dat", DataRecordFile());
    platform.QueueFileChoice("w.Dat");
    platform.ExpectMessage({MsgAnswer::Ok, "The Beam Criteria for this form could not be loaded."});
    Click("Form1", "LoadandPrint");
    EXPECT_EQ(app.session.load_and_print_flag, 0);
    EXPECT_EQ(app.analysis.design_moment, 0);

    // A good file: no edition or loaded message, then "OK Calculate".
    Write("p.CRI", WoodBeamFile());
    platform.QueueFileChoice("p.CRI");
    Click("Form1", "LoadandPrint");
    EXPECT_EQ(Ctl("Span").Text(), "14");
    // 300 plf over 14 ft: w L^2 / 8 = 300 x 196 / 8 = 7350 ft-lb (the
    // statics take no self weight yet).
    EXPECT_FLOAT_EQ(app.analysis.design_moment, 7350);
    EXPECT_EQ(app.session.criteria_loaded_flag, 0);  // "OK Calculate" took the loaded criteria
    EXPECT_EQ(app.session.load_and_print_flag, -1);
}

// The whole road: the forms after "OK Calculate" advance by themselves to
// the report header form, where the print waits for the user's command;
// one data record page with the file's member and span.
TEST_F(CriteriaFileMenus, LoadAndPrintPrintsOneDataRecord)
{
    Write("p.CRI", WoodBeamFile());
    platform.QueueFileChoice("p.CRI");
    Click("Form1", "LoadandPrint");
    ASSERT_TRUE(Showing("Form7"));
    EXPECT_EQ(Form("Form6").Ctl("Label61").Caption().rfind("14", 0), 0u);

    platform.scriptedPrinter().SetPrinters({"Office"}, "Office");
    platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
    Click("Form7", "CmdPrint");
    const std::vector<std::string> texts = platform.scriptedPrinter().PrintedTexts();
    // The record names the member tested: breadth, depth, species.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "4x 12  HF #2"), texts.end());
}

TEST_F(CriteriaFileMenus, LoadDataRecordShowsTheLoadedRecordOrComesBack)
{
    // Yes at the reminder: no dialog, the criteria form stays.
    platform.ExpectMessage({MsgAnswer::Yes, {}, "SAVE YOUR WORK REMINDER"});
    Click("Form1", "MnuLoadDR");
    EXPECT_TRUE(platform.fileDialogs().empty());
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(app.session.new_beam_declined_flag, -1);

    // Cancel: the criteria form comes back.
    platform.ExpectMessage({MsgAnswer::No, {}, "SAVE YOUR WORK REMINDER"});
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "A Data Record could not be loaded."});
    Click("Form1", "MnuLoadDR");
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Showing("Form6"));

    LoadTheSavedRecord();
}

TEST_F(CriteriaFileMenus, DataRecordAfterACriteriaFileLoadsTheRecord)
{
    // Nothing calculated, nothing loaded: a blank record form.
    Run([&] { Ctl("MnuDataRecord").SetEnabled(true); });
    platform.ExpectMessage({MsgAnswer::Ok,
                            "There is no data on the data record.\r\rYou will now be taken to a blank datarecord to "
                            "load a previously saved calculation."});
    Click("Form1", "MnuDataRecord");
    EXPECT_TRUE(Showing("Form6"));
    Run([&] {
        Form("Form6").Hide();
        Criteria().Show();
    });

    Write("p.CRI", WoodBeamFile());
    LoadCriteria("p.CRI");
    Run([&] { Ctl("MnuDataRecord").SetEnabled(true); });

    // A record that does not load: the message, the criteria form stays.
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "A Data Record could not be loaded."});
    platform.ExpectMessage({MsgAnswer::Ok,
                            "There is no data on the data record.\r\rPlease begin by calculating a beam or loading a "
                            "Data Record.",
                            "Kelvorin"});
    Click("Form1", "MnuDataRecord");
    EXPECT_TRUE(Showing("Form1"));

    Write("r.Dat", DataRecordFile());
    platform.QueueFileChoice("r.Dat");
    Click("Form1", "MnuDataRecord");
    EXPECT_TRUE(Showing("Form6"));
    EXPECT_EQ(Form("Form6").Ctl("Label1").Caption(), "Saved job");
}

// "OK Calculate" accepted a beam, and the member check after it stopped
// (no breadth) and cleared V: a beam was calculated all the same, so the
// caution, never a blank record form as if nothing had been.
TEST_F(CriteriaFileMenus, DataRecordAfterAStoppedMemberCheckCautionsAsAfterAnyCalculation)
{
    Run([&] {
        Ctl("MnuDataRecord").SetEnabled(true);
        app.accepted_criteria.number = 1;
        app.analysis.v = 0;
    });
    platform.ExpectMessage({MsgAnswer::Cancel, "CAUTION:  If you have changed any load, criteria, or beam selection"});
    Click("Form1", "MnuDataRecord");
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Showing("Form6"));
}

// The loaded information sends the user to the criteria form's own
// "File", "Load Data&Record...": the load has just greyed out "Goto",
// "&DataRecord". That road shows the saved record.
TEST_F(CriteriaFileMenus, LoadCriteriaNamesTheRoadToTheSavedRecord)
{
    Write("p.CRI", WoodBeamFile());
    LoadCriteria("p.CRI");
    ASSERT_FALSE(platform.messages().empty());
    EXPECT_EQ(platform.messages().back().prompt,
              "Your SAVED CRITERIA Has Been Loaded...\r\rTo Load a data record (final print-out) for this saved "
              "member, click on 'File' on the Menu bar, select 'Load Data Record...' and follow the instructions to "
              "load your previously saved Data Record for this beam.\r\rIf you make ANY CHANGES to the criteria "
              "form, you will need to re-calculate, stepping through forms 2 and 3, to get to a revised Data "
              "Record.\r\rNOTE: Older files created and saved under earlier NDS editions will default to the "
              "currently supported NDS editions. Final calculation results may vary from the original.");
    EXPECT_EQ(platform.messages().back().title, "Kelvorin");
    EXPECT_FALSE(Ctl("MnuDataRecord").Enabled());

    forms::Control& road = Ctl("MnuLoadDR");
    ASSERT_NE(road.Container(), nullptr);
    EXPECT_EQ(road.Container()->Caption(), "&File");
    EXPECT_EQ(road.Caption(), "Load Data&Record...");
    EXPECT_TRUE(road.Enabled());

    LoadTheSavedRecord();
}

// The caption after a load: the edition in force with in-grade values,
// the plain caption without them (no web address), the incised box shown
// only with in-grade values.
TEST_F(CriteriaFileMenus, LoadCriteriaCaptionNamesTheEditionOrNothing)
{
    Bytes in_grade = WoodBeamFile();
    Write("in.CRI", in_grade);
    HandBytes plain(in_grade.size());
    plain.bytes = in_grade;
    plain.Int(106, 0);
    Write("plain.CRI", plain.bytes);

    LoadCriteria("in.CRI");  // the file is flagged NDS 2018
    EXPECT_EQ(Criteria().Caption(), " Kelvorin   Criteria Form 1  NDS 2018 ");
    EXPECT_TRUE(Ctl("Incised").Visible());

    LoadCriteria("plain.CRI");
    EXPECT_EQ(Criteria().Caption(), " Kelvorin Criteria Form 1");
    EXPECT_FALSE(Ctl("Incised").Visible());
}

TEST_F(CriteriaFileMenus, ShortcutsRunTheFileItems)
{
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "Beam Criteria was Not saved to a file."});
    forms::user::Key(Ctl("Proj"), 'S', 2);
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The Beam Criteria could not be loaded."});
    forms::user::Key(Ctl("Proj"), 'L', 2);
    ASSERT_EQ(platform.fileDialogs().size(), 2u);
    EXPECT_EQ(platform.fileDialogs()[0].request.title, "Save Beam Criteria As");
    EXPECT_EQ(platform.fileDialogs()[1].request.title, "Open Beam Criteria File");
}

}  // namespace
}  // namespace kelvorin::testing
