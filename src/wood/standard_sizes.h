#pragma once
// Nominal depth texts of wood members: the net depth, and the next larger
// and next smaller standard depth of the same breadth, which the next
// smaller size check, the searches and the step buttons walk along.

#include <optional>
#include <string_view>

#include "state/wood_member.h"

namespace kelvorin::wood {

// What picks the chain. The custom values form's options count only while
// custom values are the material group: the caller passes them so.
struct SizeEntry {
    std::string_view depth_text;    // compared exactly, nothing trimmed
    std::string_view breadth_text;  // compared exactly
    std::string_view size_class;    // "2x", "4x", "6x" or "GLB"
    bool southern_pine_group = false;
    bool custom_timbers = false;      // "5x+ Timbers" option
    bool custom_glulam_beams = false;  // "Glu-Lam Beams" option
    bool southern_pine_laminations = false;  // "Use So. Pine 1-3/8" laminations", with the option above
    bool glulam_headers = false;      // "Glu-Lam Headers" option
};

struct StandardSizes {
    float depth = 0;                         // in, net
    std::string_view next_larger_size_text;  // empty for none
    float next_smaller_depth = 0;            // in, net; 0 for none
    std::string_view next_smaller_size_text;  // empty for none
};

// The first rule that holds: the sawn 2-in. depths by breadth and class,
// custom timbers in half inches (no next sizes), the Southern Pine
// glued-laminated chain, the 1-1/2 in. glued-laminated chain (headers end
// at "18"), and last the extra custom glued-laminated depths (net =
// nominal, no next sizes). Empty when none holds: the check must refuse
// the depth rather than keep the sizes of an earlier member.
std::optional<StandardSizes> FindStandardSizes(const SizeEntry& entry);

// Writes the net depth and the next sizes into the shared state.
void StoreStandardSizes(const StandardSizes& sizes, state::MemberSection& member, state::SizeSearchState& search);

}  // namespace kelvorin::wood
