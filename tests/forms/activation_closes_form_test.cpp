// A click on a form behind the active one activates that form first; its
// activation may close it (a fill that fails unloads or hides its form).
// The focus change and the press then stop, and a form loaded again keeps
// no control of its earlier life: clicking it later must not touch a
// control that was freed when the first event ended.

#include "form_fixture.h"

namespace kelvorin::forms::testing {
namespace {

// What the record form's activation does once it is armed.
enum class Closing { Unload, Hide, UnloadAndShowAgain };

class ActivationClosesFormTest : public FormTest, public ::testing::WithParamInterface<Closing> {
protected:
    bool armed = false;

    void SetUp() override
    {
        runtime.Register("Main", [](Form& f) { f.Add(ControlKind::TextBox, "Box"); });
        runtime.Register("Record", [this](Form& f) {
            f.Add(ControlKind::TextBox, "First");
            f.Add(ControlKind::Button, "Print");
            f.Ctl("Print").on_got_focus = [this](Control&) { Record("Print.GotFocus"); };
            f.Ctl("Print").on_lost_focus = [this](Control&) { Record("Print.LostFocus"); };
            f.Ctl("Print").on_click = [this](Control&) { Record("Print.Click"); };
            f.on_activate = [this](Form& self) {
                if (!armed) return;
                armed = false;
                Close(self);
            };
        });
        runtime.Run([&] {
            runtime.Get("Record").Show();
            runtime.Get("Main").Show();
        });
    }

    void Close(Form& record)
    {
        switch (GetParam()) {
            case Closing::Unload:
                record.Unload();
                runtime.Get("Main").Show();
                return;
            case Closing::Hide: record.Hide(); return;
            case Closing::UnloadAndShowAgain:
                record.Unload();
                runtime.Get("Record").Show();
                return;
        }
    }

    Form& RecordForm() { return runtime.Get("Record"); }
};

TEST_P(ActivationClosesFormTest, ClickStopsAndTheFormKeepsNoOldControl)
{
    armed = true;
    user::Click(RecordForm().Ctl("Print"));
    EXPECT_EQ(Joined(), "") << "the focus or the press went on after the activation closed the form";

    // The record on screen again, as a later event shows it: its focus is
    // its own first control, and its controls take clicks as ever.
    runtime.Run([&] { RecordForm().Show(); });
    EXPECT_EQ(runtime.ActiveControl(), &RecordForm().Ctl("First"));
    user::Click(RecordForm().Ctl("Print"));
    user::Focus(RecordForm().Ctl("First"));
    EXPECT_EQ(Joined(), "Print.GotFocus Print.Click Print.LostFocus");
}

INSTANTIATE_TEST_SUITE_P(Closings, ActivationClosesFormTest,
                         ::testing::Values(Closing::Unload, Closing::Hide, Closing::UnloadAndShowAgain));

// A control kept from the form's earlier life raises no events once the
// form is loaded again: it is not one of the form's.
TEST_F(FormTest, ControlOfAnEarlierLifeRaisesNothing)
{
    runtime.Register("Record", [this](Form& f) {
        f.Add(ControlKind::Button, "Print").on_click = [this](Control&) { Record("Print.Click"); };
    });
    runtime.Run([&] {
        Control& old = runtime.Get("Record").Ctl("Print");
        runtime.Get("Record").Unload();
        runtime.Get("Record").Show();
        EXPECT_FALSE(runtime.Get("Record").Holds(old));
        old.RaiseClick();
        runtime.Get("Record").Ctl("Print").RaiseClick();
    });
    EXPECT_EQ(Joined(), "Print.Click");
}

}  // namespace
}  // namespace kelvorin::forms::testing
