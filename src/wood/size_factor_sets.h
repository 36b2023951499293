#pragma once
// The size factor sets of dimension lumber ("2x" and "4x" size classes) and
// the rule that picks one for the member's group and grade. Southern Pine
// carries one bending value per grade; its sets turn it into the value of
// each depth.

#include <optional>
#include <string_view>

#include "state/nds_edition.h"

namespace kelvorin::wood {

enum class SizeFactorSet {
    Unity,          // custom MSR, MEL or Southern Pine reference values
    Standard,       // every other species group and plain custom values
    SpNo2From2012,  // "So. Pine #2", NDS 2012 on
    SpNo2Earlier,
    SpNo1From2012,  // "So. Pine #1", NDS 2012 on
    SpNo1Earlier,
    MspNo2From2012,  // "Mixed So. Pine #2", NDS 2012 on
    MspNo2Earlier,
    MspNo1,  // "Mixed So. Pine #1", every edition
};

// What decides the set.
struct SizeFactorGrade {
    bool custom_group = false;        // "Custom Beam Values" is the material group
    bool custom_kind_flag = false;    // the MSR, MEL or So. Pine reference values box is checked
    bool southern_pine_group = false;  // "Southern Pine" is the material group
    std::string_view species;         // the species and grade text, compared exactly
};

struct SizeFactorChoice {
    // Empty for a Southern Pine grade without a set (the kiln-dried and
    // moisture-content grades): dimension lumber of it has no size factor.
    std::optional<SizeFactorSet> set;
    // The E (million psi) that replaces the reference value: "So. Pine #2"
    // 1.4 and "So. Pine #1" 1.6 from NDS 2012 on.
    std::optional<float> e;
};

SizeFactorChoice ChooseSizeFactorSet(const SizeFactorGrade& grade, const state::NdsEdition& nds);

// The factor of a depth text in a set: "2x" holds "4" to "14", "4x" "4" to
// "16". Empty for any other size class or depth text.
std::optional<float> SetSizeFactor(SizeFactorSet set, std::string_view size_class, std::string_view depth_text);

}  // namespace kelvorin::wood
