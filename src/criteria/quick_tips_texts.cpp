// The texts of the criteria form's quick tips. Lines break with a carriage
// return alone, paragraphs with two.

#include <array>

#include "criteria/quick_tips.h"

namespace kelvorin::criteria {
namespace {

constexpr std::string_view kBeamSpan =
    "BEAM SPAN\r\r"
    "\tThe beam span is the clear distance between the supports plus one half of the required bearing length at "
    "each end, or the distance to the center of a support over which the beam is continuous.  The minimum "
    "bearing length is 1-1/2 inches at each end.  When the data record shows that a larger bearing area is "
    "required, the span may have to be increased and the calculation run again.\r\r"
    "Please enter the span in feet plus decimal fractions.\r\r"
    "Example: 13 feet 3 inches should be entered as 13.25\r\r"
    "Note: For sloping rafters enter the horizontal span, not the actual length of the rafter.";

// The "Any" and zero it describes are what the steel tube and plate handlers write, and what
// SclSettings writes under NDS 1997.
constexpr std::string_view kLateralBracing =
    "LATERAL BRACING REQUIREMENTS\r\r"
    "Full lateral support is assumed when the depth to breadth ratio of the member and its bracing meet the "
    "requirements of NDS 4.4.1.  Zero or an empty box will then do.\r\r"
    "Otherwise enter the planned maximum unbraced length of the compression edge or flange in feet and decimal "
    "fraction.  Unbraced lengths of more than two feet are normally of concern.  For overhanging members enter "
    "the backspan length in the white box and the overhang length in the blue box.\r\r"
    "Steel tubes need no lateral bracing other than the supports, so the box reads \"Any\" and is disabled.  "
    "Flitch plates, SCL beams and multiple-span members are analyzed as fully braced, so the box is set to zero "
    "and disabled.";

// Shown by Command3D4, which WoodSettings makes visible and ApplySteelSettings hides, so this tip
// is reachable only for wood groups.
constexpr std::string_view kDurationOfLoad =
    "DURATION OF LOAD\r\r"
    "The duration of load factor raises the allowable bending stress Fb and the allowable shear stress Fv for "
    "loads of short duration.\r\r"
    "FACTORS\r"
    "0.90  Permanent  (i.e. dead loads)\r"
    "1.00  Normal Load (10 yrs)  (i.e. floor loads)\r"
    "1.15  Snow Load (2 months)  (i.e. roof live load)\r"
    "1.25  Seven Day (no snow)  (i.e. roof live load)\r"
    "1.33 Wind and Earthquake\r"
    "2.0  Impact\r\r"
    "The increases are not cumulative.  Each combination of loads is tested separately.  Very high dead loads "
    "are tested with the factor 0.9.\r\r"
    "Consult your local building code for appropriate duration load factors.";

// The tip of Command3D3; it describes limits only and nothing here reads them.
constexpr std::string_view kDeflection =
    "MAX ALLOWABLE DEFLECTION\r\r"
    "ROOF members supporting plaster\r"
    "\tLive load only  L / 360\t\tTotal load  L / 240\r"
    "FLOOR members\r"
    "\tLive load only  L / 360\t\tTotal load  L / 240\r\r"
    "When live loads are not evaluated, L / 360 is recommended for the total load.\r\r"
    "Other recommended live load factors are:\r"
    "Ceilings of materials other than plaster\t\tL / 240\r"
    "Roofs of slope 3:12 or less\t\t\tL / 240\r"
    "Roofs of slope 3:12 or more\t\t\tL / 180\r"
    "Industrial buildings, no appearance factor\t\tL / 180\r\r"
    "Consult your building code or wood use manual for recommended deflection limits.";

// The tip of Command3D8.
constexpr std::string_view kSlopeAdjustment =
    "SLOPE ADJUSTMENT OF DEAD LOADS\r\r"
    "Use this adjustment for sizing rafters only, not for members that support rafters.\r\r"
    "The dead loads and the member weight are increased for the longer sloped length that the pitch gives.  "
    "Enter the pitch as the rise in inches per 12 inches of run.\r\r"
    "The member's own weight is added automatically, with or without the slope adjustment.";

// The tip of Command3D18.
constexpr std::string_view kShearReduction =
    "AUTOMATIC SHEAR REDUCTION\r\r"
    "When this box is checked, loads within a distance equal to the depth of the member from the beam ends are "
    "neglected in the shear calculation.\r\r"
    " Please Note:\r"
    "Use it only when these loads bear on the top of the member, not when the member is side-loaded there.";

// Command3D7 shows this tip; ApplySteelSettings hides that button, as it does the Incised and Wet
// boxes.
constexpr std::string_view kWetUseAndIncising =
    "WET USE FACTOR, Cm\r\r"
    "The wet use factor applies when the moisture content in service exceeds 19% for visually graded sawn "
    "lumber or 16% for glued-laminated members.  This is typical of members outside a covered structure, "
    "depending on the climate and on the building official.\r\r\r"
    "INCISING FACTOR, Ci\r\r"
    "The incising factor applies to sawn lumber incised parallel to the grain to at most 3/4 inch deep and "
    "3/8 inch long, with at most 357 incisions per square foot.  Other incising patterns need factors "
    "established by test.";

// Command3D9 shows this tip and is hidden with Rep under steel, like Command3D7.
constexpr std::string_view kRepetitiveUse =
    "REPETITIVE USE\r\r"
    "When this box is checked, Fb is increased by 15% (4% for SCL's) for members that qualify.\r\r"
    "The code defines repetitive members as joists and rafters not over 4 inches thick, spaced not more than "
    "24 inches apart, not less than 3 in number, and joined by load-distributing elements such as sheathing.  "
    "The increase does not apply to glued-laminated members or to 6x and larger members.\r\r"
    "Enter the loads per lineal foot as for 12 in. spacing; the spacing options 16, 19.2 or 24 in. multiply "
    "them.  For three members that are not spaced (built up) use \"Not Spaced\".";

// The tip of Command3D14. Clicking Label35 empties the LUNIF and UNIF boxes this text describes,
// together with the tributary calculator that fills them.
constexpr std::string_view kUniformLoad =
    "UNIFORM LOAD\r\r"
    "A uniform load is a continuous load over the whole span.  A uniform load on an overhang is entered as a "
    "partial load in a blue box.\r\r"
    "Enter the load in pounds per lineal foot, or use the PSF calculator.  \"LL\" is the optional live load and "
    "\"LL+DL\" the total load.  The beam's self-weight is added unless it is neglected.\r\r"
    "The letter \"A\" names this load on the diagram and on the printout.\r\r"
    "With hips and valleys these boxes show the equivalent tabular load, \"ETL\".";

// The spacing factors are those of the spacing options: 16 in. multiplies
// by 1.33, 19.2 in. by 1.6 and 24 in. by 2.0.
constexpr std::string_view kTributary =
    "PSF entries are multiplied by the tributary length in feet and the results are inserted in the Uniform "
    "Load boxes above.\r\r"
    "This is just a quick calculator.\r\r"
    "For joist or rafter spacing use the spacing options under Repetitive Use instead; they multiply all loads "
    "by the spacing factor (1.33, 1.6 or 2.0).";

// Describes MultiplyAndInsert of the PSF panel: PSF and LPSF times TribPSF, written to PAR and
// LPAR for each row that has a width.
constexpr std::string_view kPsfPanel =
    "CALC PSF TIMES TRIBUTARY LENGTH\r\r"
    "PSF load entries are multiplied by the the tributary length in feet.  The result is inserted in the "
    "Partial Uniform Load (PLF) boxes to the right.\r\r"
    "This is just a quick calculator.";

// Matches the load-entry wiring: a letter's click empties its own boxes, and a double click on a
// load frame empties every load in that frame.
constexpr std::string_view kEnteringLoads =
    "ENTERING LOADS\r\r"
    "The load entry diagrams open from the buttons beside \"Simple Span\" and \"Overhanging\".\r\r"
    "CLEARING LOAD ENTRY BOXES\r\r"
    "A click on a load's letter clears that load.  A double click in a load frame clears all of its loads.\r"
    "With a little experimentation you'll see how this works.\r\r"
    "Changing the span type and back again clears all the loads and keeps the upper part of the form.";

// Command3D30 and Command3D31 each have their own entry below, each pointing at one of these two
// texts.
constexpr std::string_view kMultipleSpans =
    "Multiple Spans\r\r"
    "Select continuous members of two or three equal spans with a uniform load only.  The formulas give the "
    "horizontal shear over the interior supports and the adjusted maximum moment and reactions.\r\r"
    "The glued-laminated choices on form 2 default to balanced top and bottom laminations, as for overhanging "
    "beams.";

constexpr std::string_view kMultipleSpansPanel =
    "Multiple Spans\r\r"
    "Select continuous members, with two or three equal spans, and a uniform load only.\r\r"
    "Please note that the glu-lam choices on form 2 default to balanced top and bottom laminations (the same as "
    "overhanging beams).";

// The tip of Command3D13.
constexpr std::string_view kSpanAutoCalc =
    "SPAN AUTO-CALC\r\r"
    "The span on the diagonal is computed from the tributary lengths and replaces a typed span, unless the "
    "Span Auto-Calc box is unchecked.\r\r"
    "The hip or valley span is the horizontal distance, not the sloped length.";

// The only text shown on a double click: the table gives Label8 onDoubleClick true, while every
// button entry answers a click.
constexpr std::string_view kDistance =
    "DISTANCE is the location from the left reaction (known as R1) to the point load.  For loads on the "
    "overhanging portion of an overhanging beam, the distance is from the RIGHT Reaction (known as R2) to the "
    "point load on the overhang.  Be sure to enter your overhanging loads in the Blue Boxes Only.";

// Each control appears once here; if a control appeared twice for the same event, the later
// entry's handler would replace the earlier one when the tips are installed.
constexpr std::array kTips{
    QuickTip{"Command3D5", false, kBeamSpan},
    QuickTip{"UBL3DHelp", false, kLateralBracing},
    QuickTip{"Command3D4", false, kDurationOfLoad},
    QuickTip{"Command3D3", false, kDeflection},
    QuickTip{"Command3D8", false, kSlopeAdjustment},
    QuickTip{"Command3D18", false, kShearReduction},
    QuickTip{"Command3D7", false, kWetUseAndIncising},
    QuickTip{"Command3D9", false, kRepetitiveUse},
    QuickTip{"Command3D14", false, kUniformLoad},
    QuickTip{"Command3D19", false, kTributary},
    QuickTip{"Command3D24", false, kPsfPanel},
    QuickTip{"Command3D16", false, kEnteringLoads},
    QuickTip{"Command3D30", false, kMultipleSpans},
    QuickTip{"Command3D31", false, kMultipleSpansPanel},
    QuickTip{"Command3D13", false, kSpanAutoCalc},
    QuickTip{"Label8", true, kDistance},
};

}  // namespace

// The span views a constexpr array whose texts are string literals, so the views the install
// handlers keep stay valid for the whole program.
std::span<const QuickTip> QuickTipTable() { return kTips; }

}  // namespace kelvorin::criteria
