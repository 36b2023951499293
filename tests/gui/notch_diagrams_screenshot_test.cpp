// The tool's notch diagrams as the user sees them: each image paints its
// drawing over the control, the one on show in the " Notch Attributes "
// frame.

#include <QImage>

#include "app_view_fixture.h"
#include "gui/painted_widgets.h"

namespace kelvorin::gui::testing {
namespace {

int DarkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    return count;
}

TEST_F(AppViewTest, EachNotchDiagramIsPaintedInItsImage)
{
    UseScreen(1280, 1024);
    forms::Form& tool = app.form("FormTessivane");
    app.forms().Run([&] { tool.Show(); });
    const char* images[] = {"ImageTensionNotch", "ImageCompressionNotch", "ImageTaperedNotch"};
    for (const char* shown : images) {
        app.forms().Run([&] {
            for (const char* image : images) tool.Ctl(image).SetVisible(std::string_view(image) == shown);
        });
        auto* widget = dynamic_cast<PictureWidget*>(view.WidgetOf(tool.Ctl(shown)));
        ASSERT_NE(widget, nullptr) << shown;
        ASSERT_TRUE(widget->isVisible()) << shown;
        // 2520 x 3150 twips: 168 x 210 pixels.
        const QImage picture = widget->grab().toImage();
        EXPECT_EQ(picture.size(), QSize(168, 210));
        EXPECT_GT(DarkPixels(picture), 600) << shown;
        Shoot(tool, std::string("FormTessivane_") + shown);
        picture.scaled(504, 630).save(qEnvironmentVariable("KELVORIN_SHOT_DIR") + "/" + shown + ".png");
    }
}

}  // namespace
}  // namespace kelvorin::gui::testing
