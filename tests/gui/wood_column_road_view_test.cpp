// The wood column road through the Qt view as a user drives it: "&Columns"
// on the criteria form, the column's criteria, " OK Calculate", the
// proposed depth of a breadth picked on the selection form with its report,
// and the data record. A picture of each form goes to the screenshot folder.
//
// DF-L #1 Post and Timber (Fc 1,000 psi, E 1.6), 20,000 lb, 10 ft in both
// planes, Ke 1, Cd 1, dry, NDS 2018. A 6x6 (5.5 x 5.5 in, A 30.25 in^2):
//   le/d = 120 / 5.5 = 21.82; FcE = 0.822 x 1.6e6 x 0.3653 / 21.82^2 = 1,009 psi;
//   Fc* = 1,000; c 0.8: Cp = (1 + 1.009)/1.6 - sqrt(((1 + 1.009)/1.6)^2 - 1.009/0.8)
//      = 1.2556 - sqrt(1.5766 - 1.2613) = 1.2556 - 0.5615 = 0.694;
//   Fc' = 694 psi >= fc = 20,000 / 30.25 = 661 psi: the 6x6 passes.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"
#include "gui/qt_printer.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class WoodColumnRoadViewTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1280, 1024); }
};

TEST_F(WoodColumnRoadViewTest, APostFromTheCriteriaToTheDataRecord)
{
    app.forms().Run([&] { app.form("Form1").Show(); });
    forms::Form& form1 = app.form("Form1");
    user::Click(form1.Ctl("MnuColDesign"));
    forms::Form& form18 = app.form("Form18");
    ASSERT_TRUE(form18.Visible());
    EXPECT_FALSE(form1.Visible());
    app.forms().Run([&] {
        form18.Ctl("cReacText").SetText("20000");
        form18.Ctl("cHTtext").SetText("10");
        form18.Ctl("cD1text").SetText("10");
        form18.Ctl("cD2text").SetText("10");
    });
    // "DF-L #1", the second of the timber species.
    user::ChooseItem(form18.Ctl("ColSpeciesCombo"), 1);
    ASSERT_EQ(form18.Ctl("ColSpeciesCombo").Text(), "DF-L #1");
    ASSERT_EQ(form18.Ctl("cFcText").Text(), "1000");
    Shoot(form18, "Form18_road");

    user::Click(form18.Ctl("CmdOK"));
    forms::Form& form20 = app.form("Form20");
    ASSERT_TRUE(form20.Visible());
    EXPECT_FALSE(form18.Visible());
    // The 6x row proposes its smallest passing depth.
    ASSERT_EQ(form20.Ctl("ColWid", 2).Caption(), "6x");
    EXPECT_EQ(form20.Ctl("ColDep", 2).Caption(), "6");
    user::Click(form20.Ctl("ColDep", 2));
    EXPECT_EQ(form20.Ctl("Label29").Caption(), "1009");
    EXPECT_EQ(form20.Ctl("Label45").Caption(), "0.69");
    EXPECT_EQ(form20.Ctl("Label55").Caption(), "694");
    EXPECT_EQ(form20.Ctl("Label49").Caption(), "661");
    EXPECT_EQ(form20.Ctl("Label56").Caption(), "OK");
    ASSERT_TRUE(form20.Ctl("CmdColReportOK").Enabled());
    Shoot(form20, "Form20_road");

    user::Click(form20.Ctl("CmdColReportOK"));
    forms::Form& form19 = app.form("Form19");
    ASSERT_TRUE(form19.Visible());
    EXPECT_FALSE(form20.Visible());
    ExpectControlsInsideTheWindow(form19);
    Shoot(form19, "Form19_road");

    // "Print" hands the record to the report header form, which prints it
    // as one page; without a printer the page goes to a PDF file.
    user::Click(form19.Ctl("Command3D1"));
    ASSERT_TRUE(app.form("Form7").Visible());
    const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
    const QString pdf = QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath("Form19_road_page.pdf");
    QFile::remove(pdf);
    QtPrinter printer;
    printer.SetOutputFile(pdf.toStdString());
    platform.UsePrinter(printer);
    platform.QueuePrintChoice(platform::PrintSetup{"", 1, platform::Orientation::Portrait, pdf.toStdString()});
    app.report.print_font_name = "Arial";
    user::Click(app.form("Form7").Ctl("CmdPrint"));
    EXPECT_FALSE(app.form("Form7").Visible());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 2000);
}

}  // namespace
}  // namespace kelvorin::gui::testing
