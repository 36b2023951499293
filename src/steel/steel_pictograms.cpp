/*
 * Builds the line controls that draw each steel family's section in the family panel, and maps a
 * family to the line arrays that draw it. DesignFamilyPanel creates the panel, adds every array as
 * indexed Line controls named after the array, and then adds the family name label. Only the wide
 * flange's lines start shown. PictogramOf returns constant name-and-count tables whose counts
 * match the strokes added here. Callers show or hide each line by name and index, so a stroke
 * added or removed here must be matched in the count tables.
 */
#include "steel/steel_pictograms.h"

#include <string>

namespace kelvorin::steel {
namespace {

using forms::ControlKind;

// A line in the family panel, from (x1, y1) to (x2, y2) in twips.
struct Stroke {
    float x1, y1, x2, y2;
};

// The drawing stands in the panel's upper part, centred on x = 1140.
constexpr float kTop = 180, kBottom = 1140, kMiddle = 1140;

// Adds one Line control per stroke under the array name, with indices 0, 1, 2 in the order of the
// list. For "WF", index 1 is therefore the web.
void AddLines(forms::Form& form, forms::Control& panel, std::string_view name, std::initializer_list<Stroke> strokes,
              float width, bool shown)
{
    std::int16_t index = 0;
    for (const Stroke& s : strokes) {
        forms::Control& line = form.Add(ControlKind::Line, std::string(name), index++);
        line.SetContainer(&panel);
        line.SetLineEnds(s.x1, s.y1, s.x2, s.y2);
        line.SetBorderWidth(width);
        line.SetVisible(shown);
    }
}

// Rolled shapes: two flanges and a web; the tube's four walls.
void AddRolledShapes(forms::Form& form, forms::Control& panel)
{
    // Each rolled outline runs from kTop 180 to kBottom 1140. The wide flange's flanges span 900
    // twips (690 to 1590) and the standard's span 600 (840 to 1440), so the two read apart. Only
    // WF starts shown, matching the label's "Wide flange" caption.
    AddLines(form, panel, "WF",
             {{690, kTop, 1590, kTop}, {kMiddle, kTop, kMiddle, kBottom}, {690, kBottom, 1590, kBottom}}, 3, true);
    AddLines(form, panel, "SF",
             {{840, kTop, 1440, kTop}, {kMiddle, kTop, kMiddle, kBottom}, {840, kBottom, 1440, kBottom}}, 3, false);
    // The channel is open on the right: a web at x = 870 and two flanges reaching to 1410.
    AddLines(form, panel, "CH", {{870, kTop, 1410, kTop}, {870, kTop, 870, kBottom}, {870, kBottom, 1410, kBottom}}, 3,
             false);
    AddLines(form, panel, "TU",
             {{780, kTop, 1500, kTop}, {1500, kTop, 1500, kBottom}, {780, kBottom, 1500, kBottom},
              {780, kTop, 780, kBottom}},
             3, false);
}

// A flitch beam: two timbers bolted through the steel plate between them.
void AddFlitchBeam(forms::Form& form, forms::Control& panel)
{
    // Line1 draws the outer timber faces and Line2 the plate's two faces, 60 twips apart around
    // the middle. Line3 draws three bolt lines at 420, 660 and 900, each running 90 twips past the
    // timbers on both sides. Line4 closes the top and bottom edges.
    AddLines(form, panel, "Line1", {{720, kTop, 720, kBottom}, {1560, kTop, 1560, kBottom}}, 1, false);
    AddLines(form, panel, "Line2", {{1110, kTop, 1110, kBottom}, {1170, kTop, 1170, kBottom}}, 2, false);
    AddLines(form, panel, "Line3", {{630, 420, 1650, 420}, {630, 660, 1650, 660}, {630, 900, 1650, 900}}, 1, false);
    AddLines(form, panel, "Line4", {{720, kTop, 1560, kTop}, {720, kBottom, 1560, kBottom}}, 1, false);
}

// Each count equals the strokes given to that name above. Plate and double plate share the four
// flitch arrays.
constexpr std::array<PictogramLines, 1> kWide{{{"WF", 3}}};
constexpr std::array<PictogramLines, 1> kStandard{{{"SF", 3}}};
constexpr std::array<PictogramLines, 1> kChannel{{{"CH", 3}}};
constexpr std::array<PictogramLines, 1> kTube{{{"TU", 4}}};
constexpr std::array<PictogramLines, 4> kFlitch{{{"Line1", 2}, {"Line2", 2}, {"Line3", 3}, {"Line4", 2}}};

}  // namespace

std::span<const PictogramLines> PictogramOf(SteelFamily family)
{
    // Both channel families share one drawing. A value outside the switch gets an empty span, so
    // nothing is shown for it.
    switch (family) {
    case SteelFamily::WideFlange: return kWide;
    case SteelFamily::Standard: return kStandard;
    case SteelFamily::Channel:
    case SteelFamily::MiscChannel: return kChannel;
    case SteelFamily::Tube: return kTube;
    case SteelFamily::Plate:
    case SteelFamily::DoublePlate: return kFlitch;
    }
    return {};
}

void DesignFamilyPanel(forms::Form& form, forms::Box box)
{
    forms::Control& panel = form.AddPlaced(ControlKind::Panel, "Panel3D1", "", box, nullptr);
    AddRolledShapes(form, panel);
    AddFlitchBeam(form, panel);
    // The label sits at y = 1260, below the drawing's bottom at 1140, and is inset 60 twips on
    // each side of the panel.
    forms::Control& name =
        form.AddPlaced(ControlKind::Label, "Label6", "Wide flange", {60, 1260, box.width - 120, 480}, &panel);
    name.SetAlignment(forms::Alignment::Center);
    name.SetWordWrap(true);
    name.SetFontBold(true);
}

}  // namespace kelvorin::steel
