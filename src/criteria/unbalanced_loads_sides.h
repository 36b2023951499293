#pragma once
// The two sides of an unbalanced overhanging beam: which load boxes each
// button takes the live loads from, its captions and its messages.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "criteria/unbalanced_loads.h"

namespace kelvorin::criteria::unbalanced {

// A load as its pair of boxes: the total (live plus dead) and the live part.
struct LoadSlot {
    std::string_view total;
    std::string_view live;
    std::int16_t index;
};

inline constexpr std::array<LoadSlot, 8> kBackspanSlots{{{"UNIF", "LUNIF", -1},
                                                  {"PT", "LPT", 0},
                                                  {"PT", "LPT", 1},
                                                  {"PT", "LPT", 2},
                                                  {"PT", "LPT", 3},
                                                  {"PAR", "LPAR", 0},
                                                  {"PAR", "LPAR", 1},
                                                  {"PAR", "LPAR", 2}}};
inline constexpr std::array<LoadSlot, 4> kOverhangSlots{
    {{"PT", "LPT", 4}, {"PT", "LPT", 5}, {"PAR", "LPAR", 3}, {"PAR", "LPAR", 4}}};

struct Side {
    const char* button;
    const char* otherButton;
    const char* restingCaption;
    const char* removedCaption;
    std::span<const LoadSlot> slots;
    // The overhang button tests for an empty side before the load check.
    bool emptyTestFirst;
    const char* nothingToRemove;
    const char* removed;
    const char* restored;
    const char* error;
};

inline constexpr Side kBackspan{
    "UBSpan",
    "UBOH",
    kUnbalanceSpanCaption,
    kRestoreSpanCaption,
    kBackspanSlots,
    false,
    "There are no live loads to remove from the backspan.",
    "Live loads have been removed from Backspan. \rClick 'OK Calculate' to test member with these loads removed. "
    "Watch for uplift at R1.",
    "Live Loads on the backspan have been restored.",
    "Error unbalancing loads on span.",
};

inline constexpr Side kOverhang{
    "UBOH",
    "UBSpan",
    kUnbalanceOverhangCaption,
    kRestoreOverhangCaption,
    kOverhangSlots,
    true,
    "There are no live loads to remove from the Overhang.",
    "Live loads have been removed from Overhang.\rClick 'OK Calculate' to test member with these loads removed. "
    "Watch deflection at Backspan.",
    "Live Loads on the Overhang have been restored.",
    "Error unbalancing loads on overhang.",
};

}  // namespace kelvorin::criteria::unbalanced
