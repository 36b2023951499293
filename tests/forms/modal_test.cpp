// A modal show: while the modal form is on screen the user reaches no other
// form, and the code that showed it goes on at once.

#include "form_fixture.h"

namespace kelvorin::forms::testing {
namespace {

// Main's Open button shows Dialog modally and records "after show" straight after. SetUp clicks
// Open, so each test starts with Dialog modal and the log empty.
class ModalTest : public FormTest {
protected:
    void SetUp() override
    {
        runtime.Register("Main", [this](Form& f) {
            f.Add(ControlKind::TextBox, "Text1");
            f.Add(ControlKind::Button, "Open").on_click = [this](Control&) {
                runtime.ShowModal(runtime.Get("Dialog"));
                Record("after show");
            };
            f.on_query_unload = [this](Form&, std::int16_t&, UnloadMode) { Record("Main.QueryUnload"); };
            f.on_activate = [this](Form&) { Record("Main.Activate"); };
        });
        runtime.Register("Dialog", [this](Form& f) {
            // Close unloads the dialog and Hide only hides it; either one ends the modal state.
            f.Add(ControlKind::Button, "Close").on_click = [](Control& c) { c.form().Unload(); };
            f.Add(ControlKind::Button, "Hide").on_click = [](Control& c) { c.form().Hide(); };
            f.on_activate = [this](Form&) { Record("Dialog.Activate"); };
        });
        runtime.Run([&] { Main().Show(); });
        user::Click(Main().Ctl("Open"));
        log.clear();
    }

    Form& Main() { return runtime.Get("Main"); }
    Form& Dialog() { return runtime.Get("Dialog"); }
};

TEST_F(ModalTest, ShowReturnsAtOnceWithTheModalFormActive)
{
    EXPECT_TRUE(Dialog().Visible());
    EXPECT_EQ(runtime.ActiveForm(), &Dialog());
    EXPECT_EQ(runtime.ModalForm(), &Dialog());
    EXPECT_TRUE(runtime.TakesUserInput(Dialog()));
    EXPECT_FALSE(runtime.TakesUserInput(Main()));
}

TEST_F(ModalTest, OtherFormsTakeNoUserInput)
{
    // Each of these actions on Main is dropped while Dialog is modal. A click on Open would have
    // logged "after show", and a close would have unloaded Main.
    user::Type(Main().Ctl("Text1"), "abc");
    user::Click(Main().Ctl("Open"));
    user::CloseBox(Main());
    user::ActivateWindow(Main());
    EXPECT_EQ(Main().Ctl("Text1").Text(), "");
    EXPECT_TRUE(Main().Loaded());
    EXPECT_EQ(runtime.ActiveForm(), &Dialog());
    EXPECT_EQ(Joined(), "");
}

TEST_F(ModalTest, ClosingOrHidingTheModalFormFreesTheOthers)
{
    for (const char* way : {"Close", "Hide"}) {
        SCOPED_TRACE(way);
        // On the first pass Dialog is still modal from SetUp. After "Close" has unloaded it, Open
        // is clicked again so that "Hide" has a modal dialog to hide.
        if (!Dialog().Visible()) user::Click(Main().Ctl("Open"));
        log.clear();
        user::Click(Dialog().Ctl(way));
        EXPECT_EQ(runtime.ModalForm(), nullptr);
        EXPECT_EQ(Joined(), "Main.Activate");
        user::Type(Main().Ctl("Text1"), "x");
        EXPECT_EQ(Main().Ctl("Text1").Text(), "x");
        // Clears the box so the next pass types into an empty box and expects exactly its own
        // text.
        Main().Ctl("Text1").SetText("");
    }
}

TEST_F(ModalTest, CodeAfterTheShowRunsAndAPlainShowStaysModeless)
{
    user::Click(Dialog().Ctl("Close"));
    log.clear();
    user::Click(Main().Ctl("Open"));
    // ShowModal returns before the dialog closes, so the activation and "after show" both come
    // from the same click.
    EXPECT_EQ(Joined(), "Dialog.Activate after show");
    user::Click(Dialog().Ctl("Close"));
    // A plain Show leaves ModalForm null, and Main keeps taking typed input.
    runtime.Run([&] { Dialog().Show(); });
    EXPECT_EQ(runtime.ModalForm(), nullptr);
    user::Type(Main().Ctl("Text1"), "y");
    EXPECT_EQ(Main().Ctl("Text1").Text(), "y");
}

}  // namespace
}  // namespace kelvorin::forms::testing
