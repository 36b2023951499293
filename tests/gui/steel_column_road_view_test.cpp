// The steel column road through the Qt view as a user drives it: "Steel" on
// the column criteria form, " OK Calculate", a quick pick with its report,
// "OK  Select Member", the data record and its printed page.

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

class SteelColumnRoadViewTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1280, 1024); }
};

TEST_F(SteelColumnRoadViewTest, ATubeFromTheCriteriaToThePrintedRecord)
{
    app.forms().Run([&] { app.form("Form1").Show(); });
    // The column design menu item of the criteria form opens Form18, where "Steel" is chosen.
    user::Click(app.form("Form1").Ctl("MnuColDesign"));
    forms::Form& form18 = app.form("Form18");
    user::Click(form18.Ctl("SteelButton"));
    app.forms().Run([&] {
        form18.Ctl("cReacText").SetText("60000");
        form18.Ctl("cHTtext").SetText("20");
        form18.Ctl("cD1text").SetText("20");
    });
    user::Click(form18.Ctl("CmdOK"));
    forms::Form& form10 = app.form("Form10");
    ASSERT_TRUE(form10.Visible());
    // Picks the first tube; Label30 reads "OK" when it passes, and only then is print preview
    // expected to be enabled.
    user::Click(form10.Ctl("TubeCol", 0));
    ASSERT_EQ(form10.Ctl("Label30").Caption(), "OK");
    ASSERT_TRUE(form10.Ctl("PrintPreviewbutton").Enabled());

    user::Click(form10.Ctl("PrintPreviewbutton"));
    forms::Form& form23 = app.form("Form23");
    ASSERT_TRUE(form23.Visible());
    // Print preview replaces the steel column form with the data record.
    EXPECT_FALSE(form10.Visible());
    ExpectControlsInsideTheWindow(form23);
    Shoot(form23, "Form23_road");

    user::Click(form23.Ctl("Command3D1"));
    ASSERT_TRUE(app.form("Form7").Visible());
    const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
    // The PDF goes to the screenshot folder, or to the temp folder when KELVORIN_SHOT_DIR is
    // unset; it is removed first so the existence check proves this run wrote it.
    const QString pdf = QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath("Form23_road_page.pdf");
    QFile::remove(pdf);
    QtPrinter printer;
    printer.SetOutputFile(pdf.toStdString());
    platform.UsePrinter(printer);
    // The queued choice answers the print setup without a user: one copy, portrait, written to the
    // PDF path.
    platform.QueuePrintChoice(platform::PrintSetup{"", 1, platform::Orientation::Portrait, pdf.toStdString()});
    app.report.print_font_name = "Arial";
    user::Click(app.form("Form7").Ctl("CmdPrint"));
    EXPECT_FALSE(app.form("Form7").Visible());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // The size check asks for more than a nearly empty file.
    EXPECT_GT(QFileInfo(pdf).size(), 2000);
}

}  // namespace
}  // namespace kelvorin::gui::testing
