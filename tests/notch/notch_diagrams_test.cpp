// The three notch diagrams: each names the dimensions its entries and help
// texts speak of, stays inside the report's diagram rectangle, and the
// tool's images carry them.

#include "notch/notch_diagrams.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shell/app_fixture.h"

namespace kelvorin::notch {
namespace {

// One row per notch: the name used in test output, the function that draws the diagram, and every
// text the diagram must hold, in any order.
struct DiagramCase {
    const char* name;
    forms::Drawing (*draw)();
    std::vector<std::string> texts;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const DiagramCase& c, std::ostream* out) { *out << c.name; }

class NotchDiagramTest : public ::testing::TestWithParam<DiagramCase> {};

TEST_P(NotchDiagramTest, NamesItsDimensionsAndStaysInsideTheReportsRectangle)
{
    // Every diagram is 2916 x 3624 twips, the size of the report's diagram rectangle.
    const forms::Drawing d = GetParam().draw();
    EXPECT_EQ(d.width, 2916);
    EXPECT_EQ(d.height, 3624);
    std::vector<std::string> texts;
    for (const auto& text : d.texts) texts.push_back(text.text);
    // Both lists are sorted so drawing order does not matter, while a missing, extra or repeated
    // text still fails.
    std::sort(texts.begin(), texts.end());
    std::vector<std::string> expected = GetParam().texts;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts, expected);

    // 9 pt texts: 180 twips high, about 90 a character.
    const auto inside = [&d](float x, float y) { return x >= 0 && y >= 0 && x <= d.width && y <= d.height; };
    for (const auto& line : d.lines) {
        EXPECT_TRUE(inside(line.x1, line.y1) && inside(line.x2, line.y2)) << line.x1 << "," << line.y1;
    }
    for (const auto& box : d.boxes) EXPECT_TRUE(inside(box.left, box.top) && inside(box.left + box.width, box.top + box.height));
    for (const auto& text : d.texts) {
        // A text's right edge is estimated at 90 twips a character, so "Tension Notch" needs 1170
        // twips to the right of its left edge.
        EXPECT_TRUE(inside(text.left, text.top) && inside(text.left + 90 * text.text.size(), text.top + 180))
            << text.text;
    }
    // At least ten lines, so a diagram of a few stray strokes fails.
    EXPECT_GE(d.lines.size(), 10u);
}

// The last argument names each generated test by its case, such as Tension.
INSTANTIATE_TEST_SUITE_P(
    EveryNotch, NotchDiagramTest,
    ::testing::Values(DiagramCase{"Tension", TensionNotchDiagram, {"Tension Notch", "d", "dn"}},
                      DiagramCase{"Compression", CompressionNotchDiagram, {"Compression Notch", "d", "dn", "e"}},
                      DiagramCase{"Tapered", TaperedNotchDiagram,
                                  {"Tapered Notch", "d", "dn", "e", "rd", "t", "rp", "12"}}),
    [](const ::testing::TestParamInfo<DiagramCase>& info) { return std::string(info.param.name); });

class NotchToolDiagramsTest : public testing::AppTest {};

// The images of FormTessivane must hold drawings equal to what the diagram functions return now,
// checked without showing the form.
TEST_F(NotchToolDiagramsTest, TheToolsImagesCarryTheirDiagrams)
{
    forms::Form& tool = Form("FormTessivane");
    EXPECT_EQ(tool.Ctl("ImageTensionNotch").GetDrawing(), TensionNotchDiagram());
    EXPECT_EQ(tool.Ctl("ImageCompressionNotch").GetDrawing(), CompressionNotchDiagram());
    EXPECT_EQ(tool.Ctl("ImageTaperedNotch").GetDrawing(), TaperedNotchDiagram());
}

}  // namespace
}  // namespace kelvorin::notch
