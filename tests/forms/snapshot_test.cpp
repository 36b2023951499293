// Keeping the forms' state and putting it back without an event: the fuzz
// targets run many inputs on one application with it, so a put-back that
// missed a property or raised a handler would hide or invent findings.

#include "forms/snapshot.h"

#include "form_fixture.h"

namespace kelvorin::forms::testing {
namespace {

class SnapshotTest : public FormTest {
protected:
    void SetUp() override
    {
        runtime.Register("Main", [this](Form& f) {
            f.SetCaption("Main");
            f.Add(ControlKind::TextBox, "Text1").SetText("design");
            Control& list = f.Add(ControlKind::ComboBox, "List1");
            list.AddItem("Fir");
            list.AddItem("Pine");
            list.SetListIndex(0);
            f.Add(ControlKind::TextBox, "Text2");
            f.SetDefaultButton(&f.Add(ControlKind::Button, "Command1"));
            f.Ctl("Text1").on_change = [this](Control&) { Record("Text1.Change"); };
            f.Ctl("List1").on_click = [this](Control&) { Record("List1.Click"); };
        });
        runtime.Register("Side", [this](Form& f) {
            f.on_load = [this](Form&) { Record("Side.Load"); };
        });
        runtime.Run([&] { runtime.Get("Main").Show(); });
        log.clear();
    }

    Form& Main() { return runtime.Get("Main"); }
};

TEST_F(SnapshotTest, PutsBackEveryChangedPropertyWithoutAnEvent)
{
    const RuntimeSnapshot kept(runtime);
    runtime.Run([&] {
        Main().SetCaption("changed");
        Main().Ctl("Text1").SetText("typed");
        Main().Ctl("List1").SetListIndex(1);
        Main().Ctl("List1").AddItem("Spruce");
        Main().Ctl("Text2").SetVisible(false);
        Main().Ctl("Text2").SetFocus();
    });
    EXPECT_FALSE(kept.Matches(runtime));
    log.clear();

    ASSERT_TRUE(kept.Restore(runtime));
    EXPECT_TRUE(kept.Matches(runtime));
    EXPECT_EQ(Main().Caption(), "Main");
    EXPECT_EQ(Main().Ctl("Text1").Text(), "design");
    EXPECT_EQ(Main().Ctl("List1").ListIndex(), 0);
    EXPECT_EQ(Main().Ctl("List1").ListCount(), 2);
    EXPECT_TRUE(Main().Ctl("Text2").Visible());
    EXPECT_EQ(Main().ActiveControl(), &Main().Ctl("Text1"));
    EXPECT_EQ(Joined(), "");
}

TEST_F(SnapshotTest, AHiddenLoadMatchesAndIsDiscardedAsNeverLoaded)
{
    const RuntimeSnapshot kept(runtime);
    runtime.Run([&] { runtime.Get("Side"); });
    EXPECT_TRUE(kept.Matches(runtime));

    ASSERT_TRUE(kept.Restore(runtime));
    EXPECT_FALSE(runtime.IsLoaded("Side"));
    runtime.Get("Side");
    EXPECT_EQ(Joined(), "Side.Load Side.Load");
}

TEST_F(SnapshotTest, AShownFormIsAChangeAndGoesBack)
{
    const RuntimeSnapshot kept(runtime);
    runtime.Run([&] { runtime.Get("Side").Show(); });
    EXPECT_FALSE(kept.Matches(runtime));

    ASSERT_TRUE(kept.Restore(runtime));
    EXPECT_EQ(runtime.ActiveForm(), runtime.Find("Main"));
    EXPECT_FALSE(runtime.IsLoaded("Side"));
    EXPECT_TRUE(kept.Matches(runtime));
}

TEST_F(SnapshotTest, AnUnloadedFormCannotBePutBackInPlace)
{
    const RuntimeSnapshot kept(runtime);
    runtime.Run([&] {
        runtime.Get("Side").Show();
        Main().Unload();
    });
    EXPECT_FALSE(kept.Matches(runtime));
    EXPECT_FALSE(kept.Restore(runtime));
    EXPECT_TRUE(runtime.IsLoaded("Side"));  // nothing was put back
    EXPECT_FALSE(runtime.IsLoaded("Main"));
}

}  // namespace
}  // namespace kelvorin::forms::testing

namespace kelvorin::forms::testing {
namespace {

// A form unloaded and loaded again has the same controls but new ones: the
// default button put back is the new form's, never the one thrown away.
TEST_F(SnapshotTest, ADefaultButtonIsPutBackAsTheReloadedFormsOwn)
{
    const RuntimeSnapshot kept(runtime);
    runtime.Run([&] {
        runtime.Get("Side").Show();
        Main().Unload();
        Main().Show();
        Main().SetDefaultButton(nullptr);
    });
    ASSERT_TRUE(kept.Restore(runtime));
    EXPECT_EQ(Main().DefaultButton(), &Main().Ctl("Command1"));
    EXPECT_TRUE(kept.Matches(runtime));
}

}  // namespace
}  // namespace kelvorin::forms::testing
