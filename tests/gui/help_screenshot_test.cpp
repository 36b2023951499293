// The help form through the Qt view: the contents page and a topic stand
// inside the window, pictures of both go to the folder named by
// KELVORIN_SHOT_DIR, and the window's image prints as one PDF page.

#include <QPrinter>
#include <filesystem>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"
#include "gui/qt_platform.h"
#include "gui/qt_platform_print_form.h"
#include "platform/temp_folder.h"
#include "shell/start_program.h"

namespace kelvorin::gui::testing {
namespace {

namespace fs = std::filesystem;

// The fixture reaches Form12 the way a user does, by starting the program and clicking Command2 on
// Form8, so every test works on the window that path opened.
class HelpViewTest : public AppViewTest {
protected:
    // Stays null until SetUp has clicked through to Form12.
    forms::Form* help = nullptr;

    void SetUp() override
    {
        UseScreen(1280, 1024);
        shell::StartProgram(app);
        forms::user::Click(app.form("Form8").Ctl("Command2"));
        help = &app.form("Form12");
        // A fatal failure in SetUp skips the test body, so the tests below can use WindowOf(*help)
        // without checking it for null.
        ASSERT_NE(view.WindowOf(*help), nullptr);
    }
    void Choose(const char* control) { forms::user::Click(help->Ctl(control)); }

    void ExpectVisibleControlsInsideTheWindow()
    {
        FormWindow* window = view.WindowOf(*help);
        const QRect client = window->Client().rect();
        for (forms::Control* control : help->Controls()) {
            // Menu items are skipped because the view gives them actions rather than widgets, and
            // hidden controls are skipped because their places need not fit.
            if (control->Kind() == forms::ControlKind::Menu || !control->EffectivelyVisible()) continue;
            QWidget* widget = view.WidgetOf(*control);
            ASSERT_NE(widget, nullptr) << control->Name();
            // The widget's corner is mapped through its parents into client coordinates. For
            // example, a widget at (10, 10) inside a frame at (100, 50) is tested as (110, 60).
            const QRect inClient(widget->mapTo(&window->Client(), QPoint(0, 0)), widget->size());
            // QRect::contains with a rectangle passes only if the whole widget lies inside the
            // client area, not just its corner.
            EXPECT_TRUE(client.contains(inClient)) << control->Name();
        }
    }
};

TEST_F(HelpViewTest, ContentsPageStandsInsideTheWindow)
{
    EXPECT_EQ(view.WindowOf(*help)->windowTitle().toStdString(), "Kelvorin Manual and Help File");
    ExpectVisibleControlsInsideTheWindow();
    Shoot(*help, "Form12_contents");
}

TEST_F(HelpViewTest, ATopicCoversTheContentsPage)
{
    Choose("Contents10");
    ExpectVisibleControlsInsideTheWindow();
    // Text1 carries the chosen topic, so it must be showing once Contents10 has been clicked.
    QWidget* topic = view.WidgetOf(help->Ctl("Text1"));
    ASSERT_NE(topic, nullptr);
    EXPECT_TRUE(topic->isVisible());
    Shoot(*help, "Form12_topic");
    Choose("Contents5");
    Shoot(*help, "Form12_glossary");
}

TEST_F(HelpViewTest, TheWindowsImagePrintsAsOnePdfPage)
{
    platform::TempFolder folder;
    const std::string pdf = (fs::path(folder.path()) / "help.pdf").string();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));

    const QImage image = view.WindowOf(*help)->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(PrintImagePage(printer, image, 96.0));
    ASSERT_TRUE(fs::exists(pdf));
    // The 1000-byte floor makes a file that exists but holds almost nothing fail.
    EXPECT_GT(fs::file_size(pdf), 1000u);

    // A null image must be refused with false on a printer that has already printed.
    EXPECT_FALSE(PrintImagePage(printer, QImage(), 96.0));
}

TEST_F(HelpViewTest, QtPlatformCannotPrintAFormWithoutItsImage)
{
    QtPlatform qtPlatform;
    // A fresh QtPlatform has no image source, so it has nothing to print.
    EXPECT_FALSE(qtPlatform.PrintFormImage(*help));
    qtPlatform.SetFormImageSource([](const forms::Form&) { return QImage(); });
    // A source that answers with a null image is refused the same way as having no source.
    EXPECT_FALSE(qtPlatform.PrintFormImage(*help));
}

}  // namespace
}  // namespace kelvorin::gui::testing
