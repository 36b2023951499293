// An image's drawing shows in its widget at once, stretched over the
// control, and goes when the program takes it away.

#include <QImage>

#include "gui/painted_widgets.h"
#include "view_fixture.h"

namespace kelvorin::gui::testing {
namespace {

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 96; }

int DarkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += Dark(image, x, y) ? 1 : 0;
    return count;
}

// 200 x 100 drawing units over the 900 x 900 twips image (60 x 60 pixels):
// a unit is 0.3 pixel across and 0.6 pixel down. The filled box covers the
// left quarter (x < 15 px) over the top half (y < 30 px); the text stands in
// the lower right quarter.
forms::Drawing Sample()
{
    forms::Drawing d;
    d.width = 200;
    d.height = 100;
    d.boxes.push_back({0, 0, 50, 50, true});
    d.texts.push_back({120, 60, "dn"});
    d.text_points = 1.5;  // 30 units high: 9 pixels at 0.3 pixel a unit
    return d;
}

TEST_F(ViewTest, AnImagesDrawingIsPaintedStretchedOverItAndGoesWithIt)
{
    Run([&] {
        Ctl("Logo").SetPictureName("");
        Ctl("Logo").SetDrawing(Sample());
    });
    auto* image = Widget<PictureWidget>("Logo");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetDrawing(), Sample());
    const QImage shown = image->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(60, 60));
    EXPECT_TRUE(Dark(shown, 2, 2));
    EXPECT_TRUE(Dark(shown, 13, 28));
    EXPECT_FALSE(Dark(shown, 17, 10));  // right of the box
    EXPECT_FALSE(Dark(shown, 5, 33));   // below it
    EXPECT_GT(DarkPixels(shown, QRect(36, 36, 24, 24)), 5);  // the text
    EXPECT_EQ(DarkPixels(shown, QRect(36, 0, 24, 30)), 0);
    Shoot(*form, QStringLiteral("sample_drawing"));

    Run([&] { Ctl("Logo").SetDrawing({}); });
    EXPECT_EQ(DarkPixels(image->grab().toImage(), QRect(0, 0, 60, 60)), 0);
}

}  // namespace
}  // namespace kelvorin::gui::testing
