// The focus rule of text boxes: the content is selected up to the box's
// maximum length.

#include "app_fixture.h"
#include "shell/focus_selection.h"

namespace kelvorin::testing {
namespace {

using forms::ControlKind;

// Registers a "Probe" form that holds one button and two text boxes. Each box runs
// SelectFocusedText when it gets focus.
class FocusSelectionTest : public AppTest {
protected:
    void SetUp() override
    {
        app.forms().Register("Probe", [this](forms::Form& f) {
            f.Add(ControlKind::Button, "Command1");
            // Maximum lengths of 10 and 0 give the two cases the selection rule must handle.
            AddBox(f, "Limited", 10);
            AddBox(f, "Unlimited", 0);
        });
    }

    void AddBox(forms::Form& f, const char* name, std::int32_t maxLength)
    {
        forms::Control& box = f.Add(ControlKind::TextBox, name);
        box.SetMaxLength(maxLength);
        box.SetText("abcd");
        // The handler captures this so that it can reach app when focus arrives.
        box.on_got_focus = [this](forms::Control&) { shell::SelectFocusedText(app); };
    }

    forms::Control& Box(const char* name) { return Form("Probe").Ctl(name); }
};

TEST_F(FocusSelectionTest, SelectsUpToTheMaximumLength)
{
    Run([&] { Form("Probe").Show(); });
    struct Case {
        const char* box;
        std::int32_t start, length;
    } const cases[] = {{"Limited", 0, 4}, {"Unlimited", 0, 0}};
    for (const Case& c : cases) {
        // A prior selection of 3,1 makes any change visible. Focus then moves to the button and
        // back, so got-focus fires again.
        forms::user::Select(Box(c.box), 3, 1);
        forms::user::Focus(Form("Probe").Ctl("Command1"));
        forms::user::Focus(Box(c.box));
        EXPECT_EQ(Box(c.box).SelStart(), c.start) << c.box;
        EXPECT_EQ(Box(c.box).SelLength(), c.length) << c.box;
    }
}

TEST_F(FocusSelectionTest, NothingHappensWithoutAnActiveTextBox)
{
    forms::Control& box = Box("Limited");  // loaded, hidden: no form is active
    box.SetSelStart(2);
    box.SetSelLength(1);
    // A call with no active text box leaves the selection at 2,1.
    Run([&] { shell::SelectFocusedText(app); });
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 1);

    Run([&] { Form("Probe").Show(); });  // the button has the focus
    // The button is confirmed as the active control, so the second call meets a control that is
    // not a text box.
    ASSERT_EQ(app.forms().ActiveControl(), &Form("Probe").Ctl("Command1"));
    Run([&] { shell::SelectFocusedText(app); });
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 1);
}

}  // namespace
}  // namespace kelvorin::testing
