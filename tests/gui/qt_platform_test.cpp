/*
 * Checks the Qt side of the platform layer one part at a time: the PDF printer's page size, pen
 * position, text metrics and failure on a bad path; the turning of pipe-separated file filters
 * into Qt name filters; the screen size in twips, with the program folder and clock; and the
 * message box a warning raises. Each GUI test first makes sure the shared QApplication exists,
 * because widgets, fonts and screens need one. The filter test does without it. The message test
 * answers its modal box from a zero-delay timer, which runs only once the box's own event loop has
 * started.
 */
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "gui/qt_platform.h"
#include "gui/qt_platform_filters.h"
#include "gui/qt_printer.h"
#include "qt_app.h"
#include "platform/temp_folder.h"

namespace kelvorin::gui {
namespace {

namespace fs = std::filesystem;

// The first test to call this makes the application, and it lasts for the rest of the process.
// Every later call returns that same application.
void EnsureApplication() { testing::QtApp(); }

TEST(QtPrinterPdf, PrintsLabelsAndABoxToAFile)
{
    EnsureApplication();
    platform::TempFolder folder;
    const std::string pdf = (fs::path(folder.path()) / "record.pdf").string();
    QtPrinter printer;
    // With an output file set, the pages go to that file. The end of the test checks that the file
    // exists and is not empty.
    printer.SetOutputFile(pdf);

    const double pageWidth = printer.PageWidth();
    // Measures are in twips, 1440 to the inch. A4's 8.27 inches give about 11906 and Letter's 8.5
    // give 12240, both inside this range, and a height greater than the width means portrait.
    EXPECT_GT(pageWidth, 11000);  // A4 or Letter, portrait
    EXPECT_LT(pageWidth, 13000);
    EXPECT_GT(printer.PageHeight(), pageWidth);

    // Centres a layout 9000 twips wide. On Letter that is (12240 - 9000) / 2 = 1620 twips from the
    // left, and 500 from the top.
    printer.SetOrigin((pageWidth - 9000) / 2, 500);
    printer.SetFontName("Arial");
    printer.SetFontSize(9);
    printer.SetDrawWidth(3);
    printer.SetCurrentX(275);
    printer.SetCurrentY(600);
    ASSERT_TRUE(printer.Print("Span"));
    // Printing text moves the current point to the start of the next line: X goes back to 0 and Y
    // ends up below 600.
    EXPECT_EQ(printer.CurrentX(), 0);
    EXPECT_GT(printer.CurrentY(), 600);
    printer.SetBold(true);
    printer.SetCurrentX(1500);
    printer.SetCurrentY(900);
    ASSERT_TRUE(printer.Print("12.00 ft"));
    ASSERT_TRUE(printer.Box(1600, 1665, 7275, 315));
    // The box's arguments read as left, top, width and height, because afterwards X stands at its
    // right edge, 1600 + 7275 = 8875.
    EXPECT_EQ(printer.CurrentX(), 1600 + 7275);
    ASSERT_TRUE(printer.EndDoc());

    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 0u);
}

TEST(QtPrinterPdf, TextWidthGrowsWithTheText)
{
    EnsureApplication();
    QtPrinter printer;
    printer.SetFontName("Arial");
    printer.SetFontSize(9);
    const double one = printer.TextWidth("Span");
    EXPECT_GT(one, 100);  // about 0.15 inch at 9 points
    EXPECT_LT(one, 600);
    // Doubling the string doubles the width within 2 %. Doubling the point size doubles it within
    // a looser 10 %.
    EXPECT_NEAR(printer.TextWidth("SpanSpan"), 2 * one, 0.02 * one);
    printer.SetFontSize(18);
    EXPECT_NEAR(printer.TextWidth("Span"), 2 * one, 0.1 * one);
    // At 18 points the line height passes 18 × 20 = 360 twips, a point being 20 twips.
    EXPECT_GT(printer.LineHeight(), 18 * 20);
}

TEST(QtPrinterPdf, AnUnwritableOutputReportsFailure)
{
    EnsureApplication();
    QtPrinter printer;
    // The folder does not exist, so the first drawing call already reports failure, and so does a
    // later one.
    printer.SetOutputFile("/no/such/folder/record.pdf");
    EXPECT_FALSE(printer.Print("Span"));
    EXPECT_FALSE(printer.Line(0, 0, 100, 100));
}

TEST(QtPlatformFilters, KeepDescriptionsAndMatchEitherCase)
{
    // Each entry pairs a description with a pattern, the parts separated by pipes and ended by a
    // trailing pipe, so two filters come out. *.* becomes *, and each letter of the extension
    // becomes a class matching either case, with the description kept in front.
    const QStringList filters = QtNameFilters("All Files (*.*)|*.*|Kelvorin Files (*.CRI)|*.CRI|");
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0].toStdString(), "All Files (*.*) (*)");
    EXPECT_EQ(filters[1].toStdString(), "Kelvorin Files (*.CRI) (*.[cC][rR][iI])");

    platform::TempFolder folder;
    // Three files, two with the extension in different cases and one with another extension, check
    // that the bracketed pattern matches both cases on disk and nothing else.
    for (const char* name : {"a.cri", "b.CRI", "c.txt"})
        std::ofstream(fs::path(folder.path()) / name) << "x";
    const QStringList listed =
        QDir(QString::fromStdString(folder.path())).entryList({QStringLiteral("*.[cC][rR][iI]")}, QDir::Files);
    EXPECT_EQ(listed, (QStringList{"a.cri", "b.CRI"}));
}

TEST(QtPlatformScreen, SizeIsInTwips)
{
    EnsureApplication();
    QtPlatform platform;
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const platform::ScreenSize size = platform.ScreenSizeTwips();
    // A twip is 1/1440 inch, so at 96 logical dots per inch one pixel is 15 twips, and a screen
    // 1280 pixels wide is 19200 twips.
    const double twipsPerPixel = 1440.0 / screen->logicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(size.width, screen->geometry().width() * twipsPerPixel);
    EXPECT_GT(size.height, 0);
    EXPECT_EQ(platform.ProgramFolder(), QCoreApplication::applicationDirPath().toStdString());
    EXPECT_GE(platform.Now().year, 2024);
}

// The box the user sees: the title, the warning icon, the prompt's carriage
// returns as line breaks and the one OK button, whose answer comes back.
TEST(QtPlatformMessages, TheErrorNetsMessageShowsAsAWarningWithOk)
{
    EnsureApplication();
    QtPlatform platform;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    // The zero-delay timer fires inside the modal loop that ShowMessage opens. If no message box
    // is active, nothing is recorded and the checks below fail.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        // A picture of the box is saved only when KELVORIN_SHOT_DIR is set, and its folder is made
        // first.
        const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            box->grab().save(QDir(folder).filePath(QStringLiteral("unexpected_error_message.png")));
        }
        // Clicking OK closes the box and ends its loop, which lets ShowMessage return the answer.
        box->button(QMessageBox::Ok)->click();
    });
    // The prompt uses a carriage return as its line break, and the box shows it as a newline.
    const platform::MsgAnswer answer = platform.ShowMessage(
        "Unexpected error in Form5, Command1 Click.\rvector::_M_range_check", platform::MsgIcon::Exclamation);
    EXPECT_EQ(answer, platform::MsgAnswer::Ok);
    EXPECT_EQ(title, "Kelvorin");
    EXPECT_EQ(text, "Unexpected error in Form5, Command1 Click.\nvector::_M_range_check");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons.size(), 1);
}

}  // namespace
}  // namespace kelvorin::gui
