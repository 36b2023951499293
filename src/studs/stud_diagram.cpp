#include "studs/stud_diagram.h"

#include <algorithm>

namespace kelvorin::studs {
namespace {

using Line = forms::Drawing::Line;

// The stud, standing on the foot line.
constexpr float kStudLeft = 1560;
constexpr float kStudWidth = 300;
constexpr float kStudTop = 660;
constexpr float kFoot = 3300;

// The load zones lie against the stud's left face.
constexpr float kZoneLeft = 960;
constexpr float kZoneGap = 270;  // between two zones: room for one zone's "End" over the next one's "Beg"
constexpr float kHatchStep = 150;

// The marks of the heights, left of the zones.
constexpr float kMarkLine = 720;
constexpr float kTick = 90;
constexpr float kTextHigh = 90;  // half a line of text, to centre it on a mark

struct Zone {
    const char* letter;
    float bottom;
    float top;
};

// Diagonals rising to the right, spaced evenly and cut at the box's edges.
void Hatch(forms::Drawing& drawing, float left, float top, float right, float bottom)
{
    const float width = right - left;
    const float height = bottom - top;
    for (float offset = kHatchStep; offset < width + height; offset += kHatchStep) {
        // The line x - left + (bottom - y) = offset, between the edges.
        const float startX = left + std::max(0.0f, offset - height);
        const float endX = left + std::min(width, offset);
        drawing.lines.push_back(Line{startX, bottom - (offset - (startX - left)), endX,
                                     bottom - (offset - (endX - left))});
    }
}

void HeightMark(forms::Drawing& drawing, float y, const char* text)
{
    drawing.lines.push_back(Line{kMarkLine - kTick, y, kMarkLine + kTick, y});
    drawing.texts.push_back({60, y - kTextHigh, text});
}

void LoadZone(forms::Drawing& drawing, const Zone& zone, bool onFoot)
{
    const float right = kStudLeft;
    drawing.boxes.push_back({kZoneLeft, zone.top, right - kZoneLeft, zone.bottom - zone.top, false});
    Hatch(drawing, kZoneLeft, zone.top, right, zone.bottom);
    drawing.texts.push_back({kZoneLeft - 180, (zone.top + zone.bottom) / 2 - kTextHigh, zone.letter});
    HeightMark(drawing, zone.bottom, onFoot ? "0" : "Beg");
    HeightMark(drawing, zone.top, "End");
}

void AxialLoad(forms::Drawing& drawing)
{
    const float x = kStudLeft + kStudWidth / 2;
    constexpr float kTail = 120;
    constexpr float kHead = 90;
    drawing.lines.push_back(Line{x, kTail, x, kStudTop});
    drawing.lines.push_back(Line{x - kHead, kStudTop - kHead * 2, x, kStudTop});
    drawing.lines.push_back(Line{x + kHead, kStudTop - kHead * 2, x, kStudTop});
    drawing.texts.push_back({x + 120, kTail, "R"});
}

}  // namespace

forms::Drawing StudDiagram()
{
    forms::Drawing drawing;
    drawing.width = kDiagramWidth;
    drawing.height = kDiagramHeight;
    drawing.boxes.push_back({kStudLeft, kStudTop, kStudWidth, kFoot - kStudTop, false});
    drawing.lines.push_back(Line{kMarkLine, kStudTop, kMarkLine, kFoot});  // the height, foot to top
    drawing.lines.push_back(Line{kZoneLeft - 300, kFoot, kStudLeft + kStudWidth + 240, kFoot});
    AxialLoad(drawing);
    const float zone = (kFoot - kStudTop - 2 * kZoneGap) / 3;
    const Zone a{"A", kFoot, kFoot - zone};
    const Zone b{"B", a.top - kZoneGap, a.top - kZoneGap - zone};
    const Zone c{"C", b.top - kZoneGap, kStudTop};
    LoadZone(drawing, a, true);
    LoadZone(drawing, b, false);
    LoadZone(drawing, c, false);
    drawing.texts.push_back({240, kFoot + 120, "Loads B and C"});
    drawing.texts.push_back({240, kFoot + 330, "are optional"});
    return drawing;
}

}  // namespace kelvorin::studs
