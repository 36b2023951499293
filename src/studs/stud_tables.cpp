/*
 * Looks up stud dimensions by list position and picks the design factors for a size. Positions
 * outside a list read as 0 inches. The size factors depend on stud grade and depth. The special
 * IBC Cr applies only to 2x-based breadths. The buckling constants are fixed for the older
 * editions and scaled for the newer ones.
 */
#include "studs/stud_tables.h"

#include <array>

#include "studs/stud_sizes.h"

namespace kelvorin::studs {
namespace {

template <std::size_t N>
float At(const std::array<StudSize, N>& sizes, std::int16_t position)
{
    // A negative or past-the-end position, such as -1 for no selection, gives 0.
    if (position < 0 || static_cast<std::size_t>(position) >= N) return 0.0f;
    return sizes[static_cast<std::size_t>(position)].inches;
}

// The breadths of 2x, (2) 2x, (3) 2x and (4) 2x in kStudBreadths. 3x and 4x are excluded.
bool IsTwoByBreadth(float b) { return b == 1.5f || b == 3.0f || b == 4.5f || b == 6.0f; }

}  // namespace

float BreadthAt(std::int16_t position) { return At(kStudBreadths, position); }
float DepthAt(std::int16_t position) { return At(kStudDepths, position); }

// Positions 3, 7, 11 and so on up to 47: twelve positions of the species list.
bool IsStudGradePosition(std::int16_t position) { return position >= 3 && position <= 47 && position % 4 == 3; }

std::optional<SizeFactors> SizeFactorsFor(bool stud_grade, float breadth, float depth)
{
    if (stud_grade) {
        if (depth == 3.5f) return SizeFactors{1.1f, 1.05f};
        if (depth == 5.5f) return SizeFactors{1.0f, 1.0f};
        // A stud-grade size that is 8 deep, or of any other depth, has no factors.
        return std::nullopt;
    }
    if (depth == 3.5f) return SizeFactors{1.5f, 1.15f};
    if (depth == 5.5f) return SizeFactors{1.3f, 1.1f};
    // At 7.25 deep, a 3.5 breadth (4x) takes 1.3 as its first factor; every other breadth takes
    // 1.2.
    if (depth == 7.25f) return SizeFactors{breadth == 3.5f ? 1.3f : 1.2f, 1.05f};
    return std::nullopt;
}

IbcRepetitiveFactor SpecialIbcCr(float breadth, float depth)
{
    if (IsTwoByBreadth(breadth)) {
        if (depth == 3.5f) return {1.5f, true};
        if (depth == 5.5f) return {1.4f, true};
        if (depth == 7.25f) return {1.3f, true};
    }
    // Any other size gets kRepetitiveCr, marked as not the special case.
    return {static_cast<float>(kRepetitiveCr), false};
}

BucklingConstants BucklingConstantsFor(bool newer_editions)
{
    // 0.3653 * 0.822 = 0.3003 and 0.3653 * 1.2 = 0.4384, close to the older fixed 0.3 and 0.439.
    if (newer_editions) return {0.3653 * 0.822, 0.3653 * 1.2};
    return {0.3, 0.439};
}

}  // namespace kelvorin::studs
