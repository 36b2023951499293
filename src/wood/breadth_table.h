#pragma once
// Nominal breadth texts of wood members: their net breadth and size class.

#include <optional>
#include <string_view>

namespace kelvorin::wood {

struct MemberBreadth {
    float breadth = 0;            // in, net
    std::string_view size_class;  // "2x", "4x", "6x" or "GLB"
};

// The member of a breadth text (compared exactly): dimension lumber and
// built-up 2x, 4x, standard and custom timbers, glued-laminated beams.
// "8-1/2x" and "10-1/2x" are custom timbers (8.0 and 10.0 in., "6x")
// unless southern_pine_glulam is set, which reads them as the Southern
// Pine glued-laminated breadths 8.5 and 10.5 in. ("GLB"): the caller sets
// it for a grade beginning "GLB " on the selection form, or for the
// "Glu-Lam Beams" option of the custom values form. Empty for a text that
// names no member.
std::optional<MemberBreadth> LookUpBreadth(std::string_view breadth_text, bool southern_pine_glulam);

// The glued-laminated header breadths "3-1/2x", "5-1/2x", "7-1/4x" and
// "7x" (class "GLB"); empty for any other text.
std::optional<MemberBreadth> LookUpHeaderBreadth(std::string_view breadth_text);

}  // namespace kelvorin::wood
