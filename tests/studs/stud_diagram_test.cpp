// The stud diagram: everything inside the picture's 2295 x 3975 twips, the
// stud standing on its foot with the load R onto its top, the zones A
// (bottom), B and C (top) hatched against the stud's left face and marked
// where they begin and end, "0" at the foot, and the note on B and C.

#include <algorithm>
#include <gtest/gtest.h>

#include "studs/stud_diagram.h"

namespace kelvorin::testing {
namespace {

using forms::Drawing;

float TopOf(const Drawing& drawing, const std::string& text)
{
    for (const Drawing::Text& t : drawing.texts)
        if (t.text == text) return t.top;
    ADD_FAILURE() << "no text " << text;
    return 0;
}

TEST(StudDiagram, EverythingInsideThePicture)
{
    const Drawing drawing = studs::StudDiagram();
    EXPECT_EQ(drawing.width, 2295);
    EXPECT_EQ(drawing.height, 3975);
    auto inside = [&](float x, float y) { return x >= 0 && y >= 0 && x <= 2295 && y <= 3975; };
    for (const Drawing::Line& l : drawing.lines) EXPECT_TRUE(inside(l.x1, l.y1) && inside(l.x2, l.y2));
    for (const Drawing::Box& b : drawing.boxes) EXPECT_TRUE(inside(b.left, b.top) && inside(b.left + b.width, b.top + b.height));
    for (const Drawing::Text& t : drawing.texts) EXPECT_TRUE(inside(t.left, t.top)) << t.text;
}

TEST(StudDiagram, ZonesStackedUpTheStudWithTheirMarks)
{
    const Drawing drawing = studs::StudDiagram();
    // A at the bottom, then B, then C at the top; R above them all.
    EXPECT_GT(TopOf(drawing, "A"), TopOf(drawing, "B"));
    EXPECT_GT(TopOf(drawing, "B"), TopOf(drawing, "C"));
    EXPECT_GT(TopOf(drawing, "C"), TopOf(drawing, "R"));
    auto count = [&](const std::string& text) {
        return std::count_if(drawing.texts.begin(), drawing.texts.end(), [&](const Drawing::Text& t) { return t.text == text; });
    };
    EXPECT_EQ(count("0"), 1);    // the lowest start, at the foot
    EXPECT_EQ(count("Beg"), 2);  // B and C
    EXPECT_EQ(count("End"), 3);
    EXPECT_GT(TopOf(drawing, "0"), TopOf(drawing, "A"));
    EXPECT_EQ(count("Loads B and C"), 1);
    EXPECT_EQ(count("are optional"), 1);
    // The stud and the three zones.
    EXPECT_EQ(drawing.boxes.size(), 4u);
    // Each zone's hatch stays inside the zone.
    for (std::size_t zone = 1; zone < drawing.boxes.size(); ++zone) {
        const Drawing::Box& b = drawing.boxes[zone];
        const auto hatched = std::count_if(drawing.lines.begin(), drawing.lines.end(), [&](const Drawing::Line& l) {
            return l.x1 >= b.left && l.x2 <= b.left + b.width && l.y1 <= b.top + b.height && l.y2 >= b.top &&
                   l.x1 != l.x2 && l.y1 != l.y2;
        });
        EXPECT_GE(hatched, 8) << zone;
    }
}

}  // namespace
}  // namespace kelvorin::testing
