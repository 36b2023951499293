#pragma once
// The one verdict on a steel column size, beside the wood column's: the
// quick picks offer only what it offers, the report shows what it rates.

namespace kelvorin::columns {

inline constexpr float kSteelSlendernessLimit = 200.0f;

// The verdict on a size: K l / r within 200 (200 passes) and its area at
// least the required area (equality passes). The quick picks offer only a
// size with area to spare: strictly more than required.
struct SteelColumnVerdict {
    bool slenderness_ok = false;
    bool load_ok = false;
    bool area_to_spare = false;
    bool Offered() const { return slenderness_ok && area_to_spare; }
};

inline bool SteelSlendernessWithinLimit(float slenderness) { return slenderness <= kSteelSlendernessLimit; }

inline SteelColumnVerdict JudgeSteelColumn(float slenderness, float area, float required_area)
{
    return {.slenderness_ok = SteelSlendernessWithinLimit(slenderness),
            .load_ok = required_area <= area,
            .area_to_spare = area > required_area};
}

}  // namespace kelvorin::columns
