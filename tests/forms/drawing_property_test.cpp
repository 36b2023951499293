// An image's drawing is a property like its picture name: the view hears of
// every set at once, a snapshot keeps and puts it back, and an unload throws
// it away with the rest of the form's state.

#include "forms/snapshot.h"

#include "form_fixture.h"

namespace kelvorin::forms::testing {
namespace {

Drawing Cross()
{
    Drawing d;
    d.width = 1000;
    d.height = 500;
    d.lines.push_back({0, 0, 1000, 500});
    d.boxes.push_back({100, 100, 200, 50, true});
    d.texts.push_back({300, 200, "dn"});
    return d;
}

class DrawingPropertyTest : public FormTest, public QuietObserver {
protected:
    void SetUp() override
    {
        runtime.Register("F", [](Form& f) {
            f.Add(ControlKind::Image, "ImageNotch");
        });
        runtime.AddObserver(this);
        runtime.Run([&] { Main().Show(); });
        log.clear();
    }
    void TearDown() override { runtime.RemoveObserver(this); }

    Form& Main() { return runtime.Get("F"); }
    Control& Image() { return Main().Ctl("ImageNotch"); }

    void ControlChanged(Control& control, Prop prop) override
    {
        if (prop == Prop::Picture) Record("picture:" + control.Name());
    }
};

TEST_F(DrawingPropertyTest, ASetDrawingReadsBackAndTheViewHearsOfEachSet)
{
    EXPECT_EQ(Image().GetDrawing(), Drawing{});
    runtime.Run([&] { Image().SetDrawing(Cross()); });
    EXPECT_EQ(Image().GetDrawing(), Cross());
    EXPECT_EQ(Image().GetDrawing().texts.at(0).text, "dn");
    runtime.Run([&] { Image().SetDrawing(Drawing{}); });
    EXPECT_EQ(Image().GetDrawing(), Drawing{});
    EXPECT_EQ(Joined(), "picture:ImageNotch picture:ImageNotch");
}

TEST_F(DrawingPropertyTest, ASnapshotPutsTheDrawingBackAndAnUnloadForgetsIt)
{
    const RuntimeSnapshot kept(runtime);
    runtime.Run([&] { Image().SetDrawing(Cross()); });
    EXPECT_FALSE(kept.Matches(runtime));
    ASSERT_TRUE(kept.Restore(runtime));
    EXPECT_EQ(Image().GetDrawing(), Drawing{});

    runtime.Run([&] { Image().SetDrawing(Cross()); });
    runtime.Run([&] {
        Main().Unload();
        Main().Show();
    });
    EXPECT_EQ(Image().GetDrawing(), Drawing{});
}

}  // namespace
}  // namespace kelvorin::forms::testing
