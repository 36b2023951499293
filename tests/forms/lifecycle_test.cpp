// Loading on first reference, show, hide, unload and reload, activation and
// the end of the program.

#include "form_fixture.h"

namespace kelvorin::forms::testing {
namespace {

// Each test starts with two registered designs and neither loaded. Main has two text boxes and
// logs its Load, its Activate and Text1's GotFocus. Other's Load reaches into Main, so loading
// Other also loads Main.
class LifecycleTest : public FormTest {
protected:
    void SetUp() override
    {
        runtime.Register("Main", [this](Form& f) {
            f.SetCaption("Main");
            f.Add(ControlKind::TextBox, "Text1").SetText("design");
            f.Add(ControlKind::TextBox, "Text2");
            f.on_load = [this](Form&) { Record("Main.Load"); };
            f.on_activate = [this](Form&) { Record("Main.Activate"); };
            f.Ctl("Text1").on_got_focus = [this](Control&) { Record("Text1.GotFocus"); };
        });
        runtime.Register("Other", [this](Form& f) {
            // Other's Load names itself through the runtime and then reaches Main through its own
            // runtime. The first test checks that the self-reference does not start a second load,
            // and that Main's Load runs inside Other's, giving "Other.Load Main.Load".
            f.on_load = [this](Form& self) {
                Record("Other.Load");
                // A reference back to a form during its own load must not load it again.
                runtime.Get("Other").SetCaption("loaded once");
                self.runtime().Get("Main").Ctl("Text2").SetText("from Other");
            };
            f.on_activate = [this](Form&) { Record("Other.Activate"); };
        });
    }
};

TEST_F(LifecycleTest, FirstReferenceLoadsHiddenOnce)
{
    // Registering a design loads nothing; the first Get below is what loads Other, and it stays
    // hidden.
    EXPECT_FALSE(runtime.IsLoaded("Other"));
    Form& other = runtime.Get("Other");
    EXPECT_TRUE(other.Loaded());
    EXPECT_FALSE(other.Visible());
    EXPECT_EQ(other.Caption(), "loaded once");
    EXPECT_EQ(Joined(), "Other.Load Main.Load");
    EXPECT_EQ(runtime.Get("Main").Ctl("Text2").Text(), "from Other");
    // A second Get of a form already loaded runs no Load, so the log keeps its two entries.
    runtime.Get("Other");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(LifecycleTest, ShowActivatesAndFocusesFirstControl)
{
    // Show on an unloaded form loads it first, then activates it, then gives the focus to Text1,
    // the first control added.
    runtime.Run([&] { runtime.Get("Main").Show(); });
    EXPECT_EQ(Joined(), "Main.Load Main.Activate Text1.GotFocus");
    EXPECT_EQ(runtime.ActiveForm(), runtime.Find("Main"));
    EXPECT_EQ(runtime.ActiveControl(), &runtime.Get("Main").Ctl("Text1"));
}

TEST_F(LifecycleTest, HideKeepsContentAndActivatesPreviousForm)
{
    runtime.Run([&] {
        runtime.Get("Main").Show();
        runtime.Get("Other").Show();
    });
    runtime.Get("Main").Ctl("Text1").SetText("typed");
    log.clear();
    // Hiding Other activates Main, the form shown before it, and leaves Other loaded; Main's hide
    // keeps the typed text.
    runtime.Run([&] { runtime.Get("Other").Hide(); });
    EXPECT_EQ(Joined(), "Main.Activate");
    EXPECT_TRUE(runtime.IsLoaded("Other"));
    runtime.Run([&] { runtime.Get("Main").Hide(); });
    EXPECT_EQ(runtime.Get("Main").Ctl("Text1").Text(), "typed");
}

TEST_F(LifecycleTest, UnloadResetsToDesignAndReloadRunsLoadAgain)
{
    runtime.Run([&] {
        runtime.Get("Other").Show();
        runtime.Get("Main").Show();
    });
    runtime.Get("Main").Ctl("Text1").SetText("typed");
    log.clear();
    // Unload returns true when nothing cancels it; Other, shown before Main, is activated in its
    // place.
    runtime.Run([&] { EXPECT_TRUE(runtime.Get("Main").Unload()); });
    EXPECT_FALSE(runtime.IsLoaded("Main"));
    EXPECT_EQ(Joined(), "Other.Activate");
    // This Get reloads Main from its design: Text1 is back to "design" and Main.Load is the last
    // entry logged.
    EXPECT_EQ(runtime.Get("Main").Ctl("Text1").Text(), "design");
    EXPECT_EQ(log.back(), "Main.Load");
}

TEST_F(LifecycleTest, QueryUnloadReportsReasonAndMayCancel)
{
    std::vector<UnloadMode> reasons;
    runtime.Register("Guarded", [&](Form& f) {
        // Only a user close is cancelled. The close box therefore leaves the form loaded and
        // visible, while Unload from code goes through, so the reasons are UserClose then Code.
        f.on_query_unload = [&](Form&, std::int16_t& cancel, UnloadMode mode) {
            reasons.push_back(mode);
            cancel = mode == UnloadMode::UserClose ? 1 : 0;
        };
    });
    Form& guarded = runtime.Get("Guarded");
    runtime.Run([&] { guarded.Show(); });
    user::CloseBox(guarded);
    EXPECT_TRUE(guarded.Loaded());
    EXPECT_TRUE(guarded.Visible());
    runtime.Run([&] { EXPECT_TRUE(guarded.Unload()); });
    EXPECT_EQ(reasons, (std::vector<UnloadMode>{UnloadMode::UserClose, UnloadMode::Code}));
}

TEST_F(LifecycleTest, HandlerMayUnloadItsOwnFormAndGoOn)
{
    runtime.Register("Self", [&](Form& f) {
        f.Add(ControlKind::Button, "Done").SetCaption("Done");
        f.Add(ControlKind::TextBox, "Text1").SetText("kept");
        f.Ctl("Done").on_click = [&](Control& button) {
            Form& form = button.form();
            // Right after Unload the form reports Loaded() as false, yet the button's caption can
            // still be read, so the log gets "Done 0".
            form.Unload();
            // The control and its form are still usable until the event returns.
            Record(button.Caption() + " " + std::to_string(form.Loaded()));
        };
    });
    runtime.Run([&] {
        runtime.Get("Main").Show();
        runtime.Get("Self").Show();
    });
    user::Click(runtime.Get("Self").Ctl("Done"));
    EXPECT_EQ(log.back(), "Done 0");
    EXPECT_FALSE(runtime.IsLoaded("Self"));
}

TEST_F(LifecycleTest, EndStopsTheRunningEventAtOnce)
{
    runtime.Register("Quit", [&](Form& f) {
        f.Add(ControlKind::Button, "Exit").on_click = [&](Control&) {
            Record("before");
            // End ends the handler here: "after" is never recorded, and Quit's QueryUnload is not
            // logged either.
            runtime.End();
            Record("after");
        };
        f.on_query_unload = [&](Form&, std::int16_t&, UnloadMode) { Record("QueryUnload"); };
    });
    runtime.Run([&] { runtime.Get("Quit").Show(); });
    user::Click(runtime.Get("Quit").Ctl("Exit"));
    EXPECT_TRUE(runtime.Ended());
    EXPECT_EQ(log, std::vector<std::string>{"before"});
}

TEST_F(LifecycleTest, ClosingTheLastVisibleFormEndsTheProgram)
{
    runtime.Run([&] {
        runtime.Get("Main").Show();
        runtime.Get("Other").Show();
    });
    // Main is still visible, so closing Other leaves the program running; closing Main, the last
    // visible form, ends it.
    user::CloseBox(runtime.Get("Other"));
    EXPECT_FALSE(runtime.Ended());
    user::CloseBox(runtime.Get("Main"));
    EXPECT_TRUE(runtime.Ended());
}

}  // namespace
}  // namespace kelvorin::forms::testing
