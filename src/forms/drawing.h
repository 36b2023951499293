#pragma once
// A picture the program draws rather than loads: lines, boxes and texts in
// the picture's own twips, scaled into the rectangle that shows it (an
// image on a form, a rectangle on the printed page). One drawing serves the
// screen and the paper, so the two cannot differ.

#include <string>
#include <vector>

namespace kelvorin::forms {

struct Drawing {
    struct Line {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Box {
        float left = 0, top = 0, width = 0, height = 0;
        bool filled = false;
        friend bool operator==(const Box&, const Box&) = default;
    };
    struct Text {
        float left = 0, top = 0;  // the text's top left corner
        std::string text;
        friend bool operator==(const Text&, const Text&) = default;
    };

    float width = 0;   // the extent the coordinates are given in
    float height = 0;
    // The texts' size in points at the drawing's own scale: they grow and
    // shrink with the drawing, in the font of whoever shows it.
    float text_points = 8;
    std::vector<Line> lines;
    std::vector<Box> boxes;
    std::vector<Text> texts;

    friend bool operator==(const Drawing&, const Drawing&) = default;
};

}  // namespace kelvorin::forms
