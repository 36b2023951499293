// A click of an SCL size button copies its column's breadth and depth and
// the product's name into the size and name boxes.

#include "scl/copy_scl_selection.h"
#include "scl_fixture.h"

namespace kelvorin::testing {
namespace {

TEST_F(SclFormTest, TheColumnsBreadthDepthAndProductGoToTheBoxes)
{
    app.scl.default_values.product_values[14] = {2400, 250, 1.9f, 560};
    Pick(14);
    Run([&] {
        Ctl("LVLbut", 4).SetCaption("11-7/8");
        Ctl("LVLbut", 1).SetCaption("14");
        scl::CopySclSelectionToInputs(app, 4);
    });
    EXPECT_EQ(Text("Text6") + "|" + Text("Text7") + "|" + Text("Text5"), "1-3/4x|11-7/8|24F-1.9E CC NordicLam LSL");
    Run([&] { scl::CopySclSelectionToInputs(app, 1); });
    EXPECT_EQ(Text("Text6") + "|" + Text("Text7"), "3-1/2x|14");
    // No such column: nothing is copied.
    Run([&] {
        scl::CopySclSelectionToInputs(app, 5);
        scl::CopySclSelectionToInputs(app, -1);
    });
    EXPECT_EQ(Text("Text6") + "|" + Text("Text7"), "3-1/2x|14");
}

}  // namespace
}  // namespace kelvorin::testing
