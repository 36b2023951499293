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
    };
    struct Box {
        float left = 0, top = 0, width = 0, height = 0;
        bool filled = false;
    };
    struct Text {
        float left = 0, top = 0;  // the text's top left corner
        std::string text;
    };

    float width = 0;   // the extent the coordinates are given in
    float height = 0;
    std::vector<Line> lines;
    std::vector<Box> boxes;
    std::vector<Text> texts;

    friend bool operator==(const Drawing&, const Drawing&) = default;
};

}  // namespace kelvorin::forms
