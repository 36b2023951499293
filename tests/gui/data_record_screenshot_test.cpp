// The data record, the report header and the printout font forms on
// screen, and a beam record printed through the Qt printer to a PDF file
// (no printer installed), turned into a PNG to look at.

#include <QDir>
#include <QFontInfo>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include "../wood/wood_check_fixture.h"
#include "forms/user_input.h"
#include "gui/qt_form_view.h"
#include "gui/qt_platform.h"
#include "gui/qt_printer.h"
#include "gui/screenshot.h"
#include "qt_app.h"

namespace kelvorin::gui::testing {
namespace {

QString ShotFolder()
{
    const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

class DataRecordViewTest : public kelvorin::testing::WoodCheckTest {
protected:
    QApplication& qt = QtApp();
    QtFormView view{app.forms(), TwipsScale(1.0 / 15.0)};

    void SetUp() override
    {
        platform.SetScreenSize({1280 * 15.0, 1024 * 15.0});
        WoodCheckTest::SetUp();
    }
    void TearDown() override
    {
        WoodCheckTest::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Shoot(const forms::Form& form, const std::string& name)
    {
        const QString folder = ShotFolder();
        if (folder.isEmpty()) return;
        EXPECT_TRUE(SaveFormScreenshot(view, form, QDir(folder).filePath(QString::fromStdString(name) + ".png")));
    }

    // The 12 ft beam under 200 plf, 120 plf live, tested as a 4x12.
    void TestedBeam()
    {
        Group(kHemFir);
        Tick("NoWeight", true);
        Box("Proj", "Smith Residence");
        Box("Descrip", "Garage door header");
        Box("ID", "B-1");
        Calculate();
        Edition(state::Nds::E2018);
        Member("4x", "12", "DF-L #1");
        ASSERT_EQ(Check().end, wood::CheckEnd::Completed);
        app.selection.selected_member_text = "4x12 DF-L #1";
        // As the report's fill of this member notes it.
        app.session.report_shown_flag = -1;
        app.session.report_acceptance = app.accepted_criteria.number;
        app.session.report_member_check = app.session.member_checks_run;
        app.report.default_heading1 = "ACME Structural Engineering";
        app.report.default_heading2 = "123 Main Street, Springfield";
        app.notes.note_lines = {"Provide full bearing at each end.", "Nail 2x blocking at 16 in. o.c.", "", "", "",
                                "", ""};
        Run([&] { Form("Form6").Show(); });
    }
};

TEST_F(DataRecordViewTest, TheRecordAndItsHeaderFormOnScreen)
{
    TestedBeam();
    Shoot(Form("Form6"), "Form6");
    forms::user::Click(Form("Form6").Ctl("Command1"));
    ASSERT_TRUE(Showing("Form7"));
    Shoot(Form("Form7"), "Form7");
    platform.scriptedPrinter().SetFonts({"Arial", "Courier New", "Liberation Serif", "Times New Roman"});
    forms::user::Click(Form("Form7").Ctl("MnuFont"));
    ASSERT_TRUE(Showing("Form24"));
    Shoot(Form("Form24"), "Form24");
}

TEST_F(DataRecordViewTest, ABeamRecordPrintsToAPdfPage)
{
    TestedBeam();
    forms::user::Click(Form("Form6").Ctl("Command1"));
    const QString folder = ShotFolder().isEmpty() ? QDir::tempPath() : ShotFolder();
    const QString pdf = QDir(folder).filePath("data_record_page.pdf");
    QFile::remove(pdf);
    QtPrinter printer;
    printer.SetOutputFile(pdf.toStdString());
    platform.UsePrinter(printer);
    platform.QueuePrintChoice(platform::PrintSetup{"", 1, platform::Orientation::Portrait, pdf.toStdString()});
    platform.ExpectMessage({platform::MsgAnswer::Yes, "There are currently notes on the Note Clipboard.", {}, {}, {}});
    app.report.print_font_name = "Arial";
    forms::user::Click(Form("Form7").Ctl("CmdPrint"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 2000);
    EXPECT_FALSE(Showing("Form7"));
    // pdftoppm (poppler-utils) turns the page into a PNG beside it.
    const QString png = QDir(folder).filePath("data_record_page");
    const int converted = QProcess::execute("pdftoppm", {"-png", "-r", "80", "-singlefile", pdf, png});
    if (converted == -2) GTEST_SKIP() << "pdftoppm is not installed";
    EXPECT_EQ(converted, 0);
    EXPECT_TRUE(QFileInfo::exists(png + ".png"));
}

// Where Arial is not installed but Liberation Sans is (a Debian desktop),
// the printer offers "Arial", and a page set in it prints in Liberation Sans.
TEST(QtPrinterFonts, ArialIsListedWhereLiberationSansPrintsInItsPlace)
{
    QtApp();
    QtPrinter printer;
    const std::vector<std::string> installed = printer.InstalledFontFamilies();
    const auto has = [](const std::vector<std::string>& fonts, const char* name) {
        return std::find(fonts.begin(), fonts.end(), name) != fonts.end();
    };
    if (has(installed, "Arial") || !has(installed, "Liberation Sans")) GTEST_SKIP() << "not a machine without Arial";
    EXPECT_TRUE(has(printer.FontNames(), "Arial"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

// With no printer installed the print dialog offers the PDF file; the copies
// the user asks for come back for the program to print as pages.
TEST(QtPlatformPrintDialog, WithoutAPrinterItPrintsToAPdfFile)
{
    QtApp();
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    QtPlatform qtPlatform;
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QPrintDialog*>(widget)) {
                dialog->printer()->setCopyCount(2);
                dialog->accept();
            }
        }
    });
    const std::optional<platform::PrintSetup> setup = qtPlatform.PrintDialog({false, 1, platform::Orientation::Portrait});
    ASSERT_TRUE(setup.has_value());
    EXPECT_FALSE(setup->outputFile.empty());
    EXPECT_EQ(qtPlatform.qtPrinter().device().copyCount(), 1);
}

}  // namespace
}  // namespace kelvorin::gui::testing
