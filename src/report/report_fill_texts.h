#pragma once
// The texts of the test report fill that depend on one or two inputs each:
// the edition label, the steel type, the modifiers, the dead-load note and
// the reaction lines.

#include <optional>
#include <string>

#include "state/nds_edition.h"

namespace kelvorin::report {

inline constexpr const char* kNoSplitsNote =
    "Note:  This beam fails in shear unless specified to have NO SPLITS.  If this option is acceptable to you, "
    "Kelvorin will automatically adjust the Shear Stress factor, Ch, from 1.0 to 2.0 and the Data Record will show "
    "this beam as acceptable with NO SPLITS. Otherwise, you will need to select a different beam.";
inline constexpr const char* kTimberStrandAlert =
    "ALERT! Timberstrand members 7-1/4 in. and smaller are limited to 5/16 in. deflection.  Please increase depth.";
inline constexpr const char* kCourtesyAlert =
    "A Courtesy Alert:  Deflection is greater than 1/3 inch.  It's your judgement call if this is acceptable...";
inline constexpr const char* kRbOver50Alert = "FAILURE: Rb > 50!";

// "NDS 1997 Values" ... ; "NDS 2001 Values" when no other edition is set.
std::string EditionText(const state::NdsEdition& nds);

enum class SteelType { None, WideFlange, StdFlange, Channel, MiscChannel, Tube, FlitchPlate };
// The type text that follows the designation, with its three leading blanks.
std::string SteelTypeText(SteelType type, bool ksi50);

struct ModifierInput {
    bool repetitive = false;
    bool wet = false;
    bool incised = false;
    std::string size_class;  // "2x", "4x", "6x", "GLB" or empty
    std::string spacing;     // the spacing text, "Spacing @ 16 in. o.c.  " or empty
};
std::string ModifiersText(const ModifierInput& input);

// "Spacing @ ... in. o.c.  " of the first set spacing option: 0 for 12,
// 1 for 16, 2 for 19.2, 3 for 24 in.
std::string SpacingText(std::optional<int> option);

struct DeadLoadInput {
    float defl_live = 0;
    float defl_dead = 0;
    float creep_factor = 0;
    bool glulam = false;
    std::optional<std::string> pitch;  // the pitch text when the roof pitch adjusts the dead loads
};
std::string DeadLoadNote(const DeadLoadInput& input);

// "Total Load Deflection    Max: L / 240   Actual: L / 385" and the like.
std::string DeflectionLimitLine(const char* lead, const std::string& limit, float achieved_ratio);

struct ReactionLines {
    std::string label10;
    bool label10_uplift = false;
    std::string label15;
    bool label15_uplift = false;
};
ReactionLines ReactionTexts(float r1, float r2, float r1_live, float r2_live);

}  // namespace kelvorin::report
