#pragma once
// The size factor CF of a sawn or glued-laminated member and that of its
// next smaller standard depth. Round members work theirs out from the
// diameter and do not come here.

#include <optional>
#include <string_view>

#include "wood/size_factor_sets.h"

namespace kelvorin::wood {

struct SizeFactors {
    float cf = 0;
    // The factor of the next smaller standard depth; a glued-laminated
    // member gets 1.0 here, which its volume factor step replaces.
    float cf_smaller = 0;
};

struct SizedMember {
    std::string_view size_class;  // "2x", "4x", "6x" or "GLB"
    float breadth = 0;            // in, net
    float depth = 0;              // in, net
    std::string_view depth_text;  // the nominal depth text, compared exactly
    // The custom values form's timber option, counted only while custom
    // values are the material group.
    bool custom_timber_option = false;
};

// In this order: the set for "2x" and "4x" (the first depth "4" is its own
// smaller depth); the timber column for "6x" of a standard timber breadth
// (the shallowest depth of the breadth is its own smaller depth); then a
// custom timber of a listed net depth takes that factor for both; "GLB"
// takes 1.0. Empty when none applies (no set, a depth text outside the set,
// a custom depth outside the list): the check must refuse the member rather
// than keep the factors of an earlier one.
std::optional<SizeFactors> LookUpSizeFactor(std::optional<SizeFactorSet> set, const SizedMember& member);

}  // namespace kelvorin::wood
