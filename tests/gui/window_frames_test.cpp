// The window frame each form's design gives, as the Qt view asks the window
// manager for it: the busy form "Kelvorin Calculating..." has no title bar
// text and nothing to close, so it has no title bar and no buttons at all
// and draws its own raised edge; a form with a control box has a close
// button, a minimise button unless its border is a fixed dialog's, and a
// maximise button only where its border is sizable. The minimise and
// maximise buttons are the design's to take away.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/runtime.h"

namespace kelvorin::gui::testing {
namespace {

// What the user finds on a window's frame.
struct Frame {
    bool title_bar;
    bool close;
    bool minimise;
    bool maximise;
};

Frame FrameOf(const QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    return {!flags.testFlag(Qt::FramelessWindowHint) && flags.testFlag(Qt::WindowTitleHint),
            flags.testFlag(Qt::WindowCloseButtonHint), flags.testFlag(Qt::WindowMinimizeButtonHint),
            flags.testFlag(Qt::WindowMaximizeButtonHint)};
}

void ExpectFrame(const QWidget* window, const Frame& expected, const std::string& name)
{
    ASSERT_NE(window, nullptr) << name;
    const Frame frame = FrameOf(*window);
    EXPECT_EQ(frame.title_bar, expected.title_bar) << name << ": title bar";
    EXPECT_EQ(frame.close, expected.close) << name << ": close button";
    EXPECT_EQ(frame.minimise, expected.minimise) << name << ": minimise button";
    EXPECT_EQ(frame.maximise, expected.maximise) << name << ": maximise button";
}

struct DesignFrame {
    const char* form;
    const char* design;
    Frame frame;
};

class WindowFramesTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1024, 768); }
};

TEST_F(WindowFramesTest, EachFormsWindowHasTheFrameOfItsDesign)
{
    const DesignFrame cases[] = {
        {"Form4", "busy form: no title bar text, nothing to close", {false, false, false, false}},
        {"Form8", "start-up form: empty title, control box, fixed border", {true, true, true, false}},
        {"Form16", "roof diagram: fixed dialog border", {true, true, false, false}},
        {"Form9", "framing diagram: sizable border", {true, true, true, true}},
    };
    for (const DesignFrame& c : cases) {
        SCOPED_TRACE(c.design);
        forms::Form& form = app.form(c.form);
        ExpectFrame(view.WindowOf(form), c.frame, c.form);
    }
}

TEST_F(WindowFramesTest, TheBusyFormDrawsItsOwnEdgeAroundItsClientArea)
{
    app.forms().Run([this] { app.form("Form4").Show(); });
    FormWindow* window = view.WindowOf(app.form("Form4"));
    ASSERT_NE(window, nullptr);
    // The design's client area, 4560 x 1260 twips, inside a 2-pixel edge.
    EXPECT_EQ(window->Client().size(), QSize(4560 / 15, 1260 / 15));
    EXPECT_EQ(window->size(), QSize(4560 / 15 + 4, 1260 / 15 + 4));
    EXPECT_EQ(window->Client().pos(), QPoint(2, 2));
    Shoot(app.form("Form4"));
}

// The minimise and maximise buttons as a design sets them, on a form of
// its own runtime.
TEST(WindowFrameButtons, ADesignTakesTheMinimiseAndMaximiseButtonsAway)
{
    struct Case {
        const char* name;
        forms::FormBorder border;
        bool min_button;
        bool max_button;
        Frame frame;
    };
    const Case cases[] = {
        {"sizable, both", forms::FormBorder::Sizable, true, true, {true, true, true, true}},
        {"sizable, no maximise", forms::FormBorder::Sizable, true, false, {true, true, true, false}},
        {"sizable, no minimise", forms::FormBorder::Sizable, false, true, {true, true, false, true}},
        {"fixed single, no minimise", forms::FormBorder::FixedSingle, false, true, {true, true, false, false}},
        {"fixed dialog, both asked", forms::FormBorder::FixedDialog, true, true, {true, true, false, false}},
    };
    QtApp();
    forms::FormRuntime runtime;
    QtFormView view{runtime, TwipsScale(1.0 / 15.0)};
    for (const Case& c : cases) {
        forms::Form& form = runtime.Register(c.name, [&c](forms::Form& f) {
            f.SetCaption("Sample");
            f.SetBorder(c.border);
            f.SetMinButton(c.min_button);
            f.SetMaxButton(c.max_button);
        });
        runtime.Run([&form] { form.Show(); });
        ExpectFrame(view.WindowOf(form), c.frame, c.name);
    }
}

// A caption alone keeps the title bar of a form without a control box, and
// a form with no border has no frame whatever its control box.
TEST(WindowFrameButtons, OnlyNeitherCaptionNorControlBoxTakesTheTitleBarAway)
{
    struct Case {
        const char* name;
        std::string caption;
        bool control_box;
        forms::FormBorder border;
        Frame frame;
    };
    const Case cases[] = {
        {"caption, no control box", "Sample", false, forms::FormBorder::FixedSingle, {true, false, false, false}},
        {"control box, no caption", "", true, forms::FormBorder::FixedSingle, {true, true, true, false}},
        {"neither", "", false, forms::FormBorder::FixedSingle, {false, false, false, false}},
        {"no border", "Sample", true, forms::FormBorder::None, {false, false, false, false}},
    };
    QtApp();
    forms::FormRuntime runtime;
    QtFormView view{runtime, TwipsScale(1.0 / 15.0)};
    for (const Case& c : cases) {
        forms::Form& form = runtime.Register(c.name, [&c](forms::Form& f) {
            f.SetCaption(c.caption);
            f.SetControlBox(c.control_box);
            f.SetBorder(c.border);
        });
        runtime.Run([&form] { form.Show(); });
        ExpectFrame(view.WindowOf(form), c.frame, c.name);
    }
}

}  // namespace
}  // namespace kelvorin::gui::testing
