// The member family and net breadth of an accepted breadth text.

#include "numbers/checked_math.h"
#include "wood/breadth_table.h"
#include "wood/member_entry.h"

namespace kelvorin::wood {

// The trailing space is part of the prefix, so "GLB" alone or "GLBx" is not a glued-laminated
// grade.
bool IsGlulamGrade(std::string_view species) { return species.starts_with("GLB "); }

std::variant<MemberFamily, EntryRefusal> DecideMemberFamily(const FamilyEntry& entry)
{
    // Headers come first, then round, then the breadth table. A round member ignores its breadth
    // text and takes the diameter as its net breadth, in family "6x".
    if (entry.glulam_headers) {
        const std::optional<MemberBreadth> header = LookUpHeaderBreadth(entry.breadth);
        if (!header) return EntryRefusal::HeaderBreadth;
        return MemberFamily{header->breadth, std::string(header->size_class), false};
    }
    if (entry.round) return MemberFamily{numbers::Store(entry.diameter), "6x", true};
    const std::optional<MemberBreadth> member = LookUpBreadth(entry.breadth, entry.southern_pine_glulam);
    // An unknown breadth here is refused with UnknownBreadth, not with a form-specific refusal.
    if (!member) return EntryRefusal::UnknownBreadth;
    return MemberFamily{member->breadth, std::string(member->size_class), false};
}

}  // namespace kelvorin::wood
