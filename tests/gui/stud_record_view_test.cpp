// The stud data record through the Qt view: a passing and a failing stud
// on screen, and the printed record with its stud diagram as a PDF, saved
// to look at.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"
#include "gui/qt_printer.h"
#include "studs/hand_worked_stud.h"

namespace kelvorin::gui::testing {
namespace {

// Every test starts from the same typed panel and the same hand-worked stud results, so the
// failing case differs only in the two values it overwrites.
class StudRecordViewTest : public AppViewTest {
protected:
    void SetUp() override
    {
        // A fixed screen size keeps the inside-the-window check and the saved pictures independent
        // of the machine's display.
        UseScreen(1280, 1024);
        app.report.default_heading1 = "Acme Engineering";
        app.report.default_heading2 = "Structural Calculations";
        app.nds.SetFlag(state::Nds::E2018, -1);
        // The typing runs inside the forms runtime so the panel's handlers fire as they do for
        // user input; app.stud.results is then replaced wholesale, so the record shows the
        // hand-worked results.
        app.forms().Run([&] { kelvorin::testing::TypeHandWorkedPanel(app.form("Form18")); });
        app.stud.results = kelvorin::testing::HandWorkedStud();
    }

    forms::Form& ShowRecord()
    {
        // The record is shown inside the runtime as one event, as program code would show it,
        // before any caption is read.
        forms::Form& record = app.form("Form28");
        app.forms().Run([&] { record.Show(); });
        return record;
    }
};

TEST_F(StudRecordViewTest, PassingStud)
{
    forms::Form& record = ShowRecord();
    ASSERT_TRUE(record.Visible());
    EXPECT_EQ(record.Ctl("Label49").Caption(), "Status: Adequate");
    ExpectControlsInsideTheWindow(record);
    // More than two colours in the window's picture means something was drawn beyond a plain
    // background and its text.
    EXPECT_GT(Colours(Picture(record)), 2);
    Shoot(record, "Form28_passing");
}

// An le/d of 50.4 shows "50" and fails; an index of 1.004 shows "1.00" and fails.
TEST_F(StudRecordViewTest, FailingStud)
{
    app.stud.results.stud_le_over_d = 50.4f;
    app.stud.results.stud_interaction = 1.004f;
    forms::Form& record = ShowRecord();
    EXPECT_EQ(record.Ctl("Label49").Caption(), "Status: Not Adequate");
    // Label100 must read Fails as well as the overall status reading Not Adequate.
    EXPECT_EQ(record.Ctl("Label100").Caption(), "Fails");
    Shoot(record, "Form28_failing");
}

TEST_F(StudRecordViewTest, PrintedRecordWithItsDiagram)
{
    forms::Form& record = ShowRecord();
    // Print on the record opens the header form first; nothing is printed until that form's own
    // Print is clicked.
    forms::user::Click(record.Ctl("CmdPrint"));
    forms::Form& header = app.form("Form7");
    ASSERT_TRUE(header.Visible());
    app.forms().Run([&] { header.Ctl("Initialbox").SetText("JS"); });
    // The PDF goes to the screenshot folder when the run sets one, otherwise to the system temp
    // folder; any older file is removed first, so the exists check at the end proves this run
    // wrote it.
    const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
    const QString pdf = QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath("Form28_page.pdf");
    QFile::remove(pdf);
    QtPrinter printer;
    printer.SetOutputFile(pdf.toStdString());
    platform.UsePrinter(printer);
    // The queued choice answers the print setup request ahead of time, with portrait orientation
    // and the PDF path as the output file.
    platform.QueuePrintChoice(platform::PrintSetup{"", 1, platform::Orientation::Portrait, pdf.toStdString()});
    app.report.print_font_name = "Arial";
    forms::user::Click(header.Ctl("CmdPrint"));
    // The header form closes itself once printing has been started.
    EXPECT_FALSE(header.Visible());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // More than 2000 bytes is taken as a page with real content rather than an empty PDF.
    EXPECT_GT(QFileInfo(pdf).size(), 2000);
}

}  // namespace
}  // namespace kelvorin::gui::testing
