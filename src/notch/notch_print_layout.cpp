// TessivanePrintForm: 68 labels in Arial 9, each where the page prints it.
// The fill writes the labels without a fixed caption.

#include "notch/notch_print_layout.h"

#include "shell/form_centring.h"

namespace kelvorin::notch {
namespace {

using forms::Alignment;
// One-letter aliases keep each kLabels row on one line. The columns read name, top, left, width,
// alignment, bold, italic and caption.
constexpr Alignment L = Alignment::Left, R = Alignment::Right, C = Alignment::Center;
// Every label shares this height of 225 twips, so only top, left and width vary by row. Labels on
// one printed line share a top: for example, Label2, Label6, Label9 and Label10 all sit at 1188.
constexpr float kLabelHeight = 225;

// One label of the page, positioned in twips within the client area set from kLayoutClientWidth
// and kLayoutClientHeight.
struct LayoutLabel {
    const char* name;
    // The row stores top before left, but AddPlaced receives {left, top, width, height}. Keep that
    // order when adding rows.
    float top, left, width;
    Alignment align;
    bool bold, italic;
    // Labels with fixed captions keep them, except a few that change later. Label23 is rewritten
    // by FillFactors, Label60, Label62 and Label63 by FillResults, and Label37 is set to "degrees"
    // or ":12 pitch" when each page prints.
    const char* caption;  // the fill's labels start empty
};

// clang-format off
constexpr LayoutLabel kLabels[] = {
    {"Label44", 252, 612, 8148, C, true, false, ""},
    {"Label47", 576, 612, 8148, C, false, false, ""},
    {"Label2", 1188, 612, 1092, L, false, false, "Project"},
    {"Label6", 1188, 1836, 4872, L, false, false, ""},
    {"Label9", 1188, 6840, 516, L, false, false, "Date"},
    {"Label10", 1188, 7416, 1308, L, false, false, ""},
    {"Label3", 1476, 612, 1092, L, false, false, "Description"},
    {"Label7", 1476, 1836, 4872, L, false, false, ""},
    {"Label4", 1764, 612, 1092, L, false, false, "Location"},
    {"Label8", 1764, 1836, 4872, L, false, false, ""},
    {"Label1", 3060, 504, 2496, L, true, true, "Member Attributes"},
    {"Label15", 3456, 468, 588, R, true, false, ""},
    {"Label16", 3456, 1080, 840, L, true, false, ""},
    {"Label18", 3456, 2088, 3036, L, true, false, ""},
    {"Label67", 3744, 648, 1128, C, false, false, "Net Size"},
    {"Label5", 3744, 2088, 3036, L, true, false, ""},
    {"Label13", 4260, 1185, 2100, R, false, false, "NDS Edition ="},
    {"Label14", 4260, 3345, 1050, C, true, false, ""},
    {"Label11", 4680, 1230, 2070, R, false, false, "Load V in lbs. ="},
    {"Label12", 4680, 3345, 1050, C, true, false, ""},
    {"Label19", 4968, 900, 2388, R, false, false, "Fv Reference Value in psi ="},
    {"Label20", 4968, 3348, 1056, C, true, false, ""},
    {"Label21", 5256, 1008, 2280, R, false, false, "Wet Use Factor Cm ="},
    {"Label22", 5256, 3348, 1056, C, true, false, ""},
    {"Label23", 5544, 1152, 2136, R, false, false, "Shear Factor Ch ="},
    {"Label24", 5544, 3348, 1056, C, true, false, ""},
    {"Label25", 5832, 1152, 2136, R, false, false, "Duration of load Cd ="},
    {"Label26", 5832, 3348, 1056, C, true, false, ""},
    {"Label45", 6408, 360, 1272, L, true, true, "Report"},
    {"Label48", 6840, 540, 1920, R, false, false, "Area @ dn, An ="},
    {"Label49", 6840, 2520, 768, C, true, false, ""},
    {"Label50", 6840, 3348, 912, L, false, false, "sq. in."},
    {"Label51", 7128, 540, 1920, R, false, false, "Minimum Span ="},
    {"Label52", 7128, 2520, 768, C, true, false, ""},
    {"Label53", 7128, 3348, 912, L, false, false, "ft"},
    {"Label29", 7128, 5364, 2100, R, false, false, " Rafter Depth  rd ="},
    {"Label30", 7128, 7524, 660, C, true, false, ""},
    {"Label32", 7128, 8244, 552, L, false, false, "in."},
    {"Label54", 7416, 540, 1920, R, false, false, "Tapered Angle ="},
    {"Label55", 7416, 2520, 768, C, true, false, ""},
    {"Label56", 7416, 3348, 912, L, false, false, "degrees"},
    {"Label33", 7416, 5292, 2172, R, false, false, "Wall Thickness   t ="},
    {"Label34", 7416, 7524, 660, C, true, false, ""},
    {"Label35", 7416, 8244, 552, L, false, false, "in."},
    {"Label31", 7704, 4680, 2784, R, false, false, "Rafter Pitch  rp ="},
    {"Label36", 7704, 7524, 660, C, true, false, ""},
    {"Label37", 7704, 8244, 1092, L, false, false, ":12 pitch"},
    {"Label57", 8028, 396, 2028, R, false, false, "Adjusted Fv' value ="},
    {"Label58", 8028, 2484, 768, C, true, false, ""},
    {"Label59", 8028, 3312, 444, L, false, false, "psi"},
    {"Label38", 8028, 4536, 2928, R, false, false, "Notch Length   e ="},
    {"Label39", 8028, 7524, 660, C, true, false, ""},
    {"Label40", 8028, 8244, 552, L, false, false, "in."},
    {"Label60", 8316, 252, 2172, R, false, false, "Critical Minimum fv ="},
    {"Label61", 8316, 2484, 768, C, true, false, ""},
    {"Label62", 8316, 3312, 444, L, false, false, "psi"},
    {"Label41", 8316, 4248, 3216, R, true, false, "Depth Remaining at Notch  dn ="},
    {"Label42", 8316, 7524, 660, C, true, false, ""},
    {"Label43", 8316, 8244, 552, L, false, false, "in."},
    {"Label63", 8604, 504, 1920, R, false, false, "Ratio fv / Fv' ="},
    {"Label64", 8604, 2484, 768, C, true, false, ""},
    {"Label65", 8604, 3312, 444, L, false, false, "%"},
    {"Label17", 8604, 4248, 3216, R, true, false, "Proposed Actual Notch Depth ="},
    {"Label69", 8604, 7524, 660, C, true, false, ""},
    {"Label70", 8604, 8244, 552, L, false, false, "in."},
    {"Label27", 9000, 360, 8472, L, true, true, "  Notch Status"},
    {"Label28", 9372, 612, 3792, L, true, false, ""},
    {"Label68", 9372, 4428, 4404, C, true, false, ""},
};
// clang-format on

}  // namespace

// Builds the layout in steps: caption, client size, one label per kLabels row in array order, then
// the diagram image, then the centring handlers.
void DesignTessivanePrintForm(state::App& app, forms::Form& form)
{
    form.SetCaption("TessivanePrintForm");
    // The layout is 9540 by 10395 twips. The widest row, Label27, ends at 360 + 8472 = 8832, and
    // the lowest labels at 9372 + 225 = 9597, both inside it.
    form.SetClientSize(kLayoutClientWidth, kLayoutClientHeight);
    for (const LayoutLabel& row : kLabels) {
        forms::Control& label =
            form.AddPlaced(forms::ControlKind::Label, row.name, row.caption, {row.left, row.top, row.width, kLabelHeight});
        label.SetFont({"Arial", 9, row.bold, row.italic, false});
        // Alignment follows the row. Item names are right-aligned toward their centred values, and
        // units are left-aligned after them. For example, Label19 is right-aligned, Label20
        // centred, and Label50 "sq. in." left-aligned.
        label.SetAlignment(row.align);
    }
    // The diagram is added after the labels, at the same rectangle PrintLayoutForm passes to
    // PrintDrawing, so screen and page place it alike. It has no drawing until FillDiagram gives
    // it one.
    form.AddPlaced(forms::ControlKind::Image, kLayoutDiagram, "",
                   {kDiagramLeft, kDiagramTop, kDiagramPrintWidth, kDiagramPrintHeight});
    // Centring runs on load and again on each activation, so the form is re-centred whenever it
    // comes forward. The lambdas hold app by reference, so app must outlive the form.
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    form.on_activate = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
}

}  // namespace kelvorin::notch
