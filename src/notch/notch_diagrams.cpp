#include "notch/notch_diagrams.h"

#include <algorithm>
#include <string>

namespace kelvorin::notch {
namespace {

constexpr float kTick = 60;        // half the length of a dimension's end tick
constexpr float kCharWidth = 90;   // a text character, roughly, at 9 points
constexpr float kTextHeight = 180;

// Builds a drawing in its own twips.
class Sketch {
public:
    Sketch()
    {
        d_.width = kDiagramWidth;
        d_.height = kDiagramHeight;
        d_.text_points = 9;  // the report's own size
    }

    void Line(float x1, float y1, float x2, float y2) { d_.lines.push_back({x1, y1, x2, y2}); }
    void Text(float left, float top, std::string text) { d_.texts.push_back({left, top, std::move(text)}); }
    void Title(std::string text)
    {
        const float left = (kDiagramWidth - kCharWidth * text.size()) / 2;
        Text(left, 240, std::move(text));
    }

    // A polyline through the points.
    void Path(std::initializer_list<std::pair<float, float>> points)
    {
        const std::pair<float, float>* last = nullptr;
        for (const auto& point : points) {
            if (last != nullptr) Line(last->first, last->second, point.first, point.second);
            last = &point;
        }
    }

    // A support or wall: its outline with diagonal hatching.
    void Support(float left, float top, float width, float height)
    {
        d_.boxes.push_back({left, top, width, height, false});
        constexpr float step = 150;
        for (float k = step; k < width + height; k += step) {
            // From the left or bottom edge up to the top or right edge, at 45 degrees.
            const float x1 = left + std::max(0.0f, k - height), y1 = top + std::min(k, height);
            const float x2 = left + std::min(k, width), y2 = top + k - std::min(k, width);
            Line(x1, y1, x2, y2);
        }
    }

    // A vertical dimension at x from y1 to y2, its text beside it.
    void DimensionV(float x, float y1, float y2, const std::string& text, bool textLeft)
    {
        Line(x, y1, x, y2);
        Line(x - kTick, y1, x + kTick, y1);
        Line(x - kTick, y2, x + kTick, y2);
        const float width = kCharWidth * text.size();
        Text(textLeft ? x - kTick - 30 - width : x + kTick + 30, (y1 + y2 - kTextHeight) / 2, text);
    }

    // A horizontal dimension at y from x1 to x2, its text above or below it.
    void DimensionH(float y, float x1, float x2, const std::string& text, bool textAbove)
    {
        Line(x1, y, x2, y);
        Line(x1, y - kTick, x1, y + kTick);
        Line(x2, y - kTick, x2, y + kTick);
        Text((x1 + x2 - kCharWidth * text.size()) / 2, textAbove ? y - kTick - 20 - kTextHeight : y + kTick + 20,
             text);
    }

    forms::Drawing Done() { return std::move(d_); }

private:
    forms::Drawing d_;
};

// The straight members: ends at x 500, depth from y 1200 to 2100, the far
// end broken off at x 2700.
constexpr float kEnd = 500, kFar = 2700, kTop = 1200, kBottom = 2100;

void BrokenEnd(Sketch& s)
{
    s.Path({{kFar, kTop}, {kFar - 60, 1500}, {kFar + 60, 1800}, {kFar, kBottom}});
}

}  // namespace

forms::Drawing TensionNotchDiagram()
{
    // Notched from below over the support: dn = 600 of d = 900 remains.
    constexpr float seat = 1800, notchEnd = 1200;
    Sketch s;
    s.Title("Tension Notch");
    s.Path({{kFar, kTop}, {kEnd, kTop}, {kEnd, seat}, {notchEnd, seat}, {notchEnd, kBottom}, {kFar, kBottom}});
    BrokenEnd(s);
    s.Support(kEnd, seat, 500, 900);
    s.DimensionV(350, kTop, seat, "dn", true);
    s.DimensionV(2400, kTop, kBottom, "d", false);
    return s.Done();
}

forms::Drawing CompressionNotchDiagram()
{
    // Notched from above: dn = 600 of d = 900 remains; the notch reaches
    // e = 500 past the support's inner edge at x 1000.
    constexpr float notchBottom = 1500, inner = 1000, notchEnd = 1500;
    Sketch s;
    s.Title("Compression Notch");
    s.Path({{kFar, kTop}, {notchEnd, kTop}, {notchEnd, notchBottom}, {kEnd, notchBottom}, {kEnd, kBottom},
            {kFar, kBottom}});
    BrokenEnd(s);
    s.Support(kEnd, kBottom, 500, 900);
    s.Line(inner, kTop + 60, inner, notchBottom);  // the support's inner edge carried up
    s.DimensionH(notchBottom - 100, inner, notchEnd, "e", true);
    s.DimensionV(350, notchBottom, kBottom, "dn", true);
    s.DimensionV(2400, kTop, kBottom, "d", false);
    return s.Done();
}

forms::Drawing TaperedNotchDiagram()
{
    // A 6 in 12 rafter (rise 0.5 a unit across). Wall of breadth t = 500
    // from x 400 to 900, its top (the seat) at y 2400. The rafter's top edge
    // stands 500 above the seat at the wall's outer face: dn = 500 + 0.5 t
    // = 750 at the inner face. Full depth d = 1100 where the seat meets the
    // rafter's bottom edge, e = (1100 - 750) / 0.5 = 700 further in, at x
    // 1600. The tail beyond the wall keeps the end depth rd.
    constexpr float seat = 2400, outer = 400, inner = 900, full = 1600;
    const auto top = [](float x) { return 1900 - 0.5f * (x - 400); };
    const auto bottom = [&top](float x) { return top(x) + 1100; };
    const auto tail = [&top](float x) { return top(x) + 500; };
    Sketch s;
    s.Title("Tapered Notch");
    s.Path({{100, top(100)}, {kFar, top(kFar)}, {kFar, bottom(kFar)}, {full, seat}, {outer, seat},
            {100, tail(100)}, {100, top(100)}});
    s.Support(outer, seat, inner - outer, 800);
    // rd across the tail, square to the slope: from (350, tail) to its foot
    // on the top edge, 200 out and 400 up.
    s.Line(350, tail(350), 150, top(150));
    s.Text(240, 2020, "rd");
    s.DimensionH(3330, outer, inner, "t", false);
    s.DimensionV(inner, top(inner), seat, "dn", false);
    s.Line(full, seat, full, seat + 180);
    s.DimensionH(seat + 120, inner, full, "e", false);
    s.DimensionV(2500, top(2500), bottom(2500), "d", false);
    // The pitch: 12 across, rp up.
    s.Path({{1800, top(1800)}, {2300, top(1800)}, {2300, top(2300)}});
    s.Text(2000, top(1800) + 20, "12");
    s.Text(2360, (top(1800) + top(2300) - kTextHeight) / 2, "rp");
    return s.Done();
}

void AttachNotchDiagrams(forms::Form& tool)
{
    tool.Ctl("ImageTensionNotch").SetDrawing(TensionNotchDiagram());
    tool.Ctl("ImageCompressionNotch").SetDrawing(CompressionNotchDiagram());
    tool.Ctl("ImageTaperedNotch").SetDrawing(TaperedNotchDiagram());
}

}  // namespace kelvorin::notch
