#pragma once
// The one verdict on a wood column size: its slenderness le/d within 50
// (exactly 50 passes) and its allowable stress Fc' at least the actual
// stress fc (equality passes). The sizing search proposes only sizes it
// passes; the pick check and whoever shows a status ask it too.

#include <algorithm>

#include "numbers/checked_math.h"
#include "state/column_results.h"

namespace kelvorin::columns {

inline constexpr float kColumnSlendernessLimit = 50.0f;

struct ColumnVerdict {
    bool slenderness_ok = false;
    bool stress_ok = false;
    bool Passes() const { return slenderness_ok && stress_ok; }
};

// A slenderness ratio within the limit, as a Single.
inline bool SlendernessWithinLimit(float slenderness) { return slenderness <= kColumnSlendernessLimit; }

// slenderness: the greater le/d of the two planes, as a Single.
inline ColumnVerdict JudgeColumn(float slenderness, float fc_actual, float fc_prime)
{
    return {.slenderness_ok = SlendernessWithinLimit(slenderness), .stress_ok = fc_prime >= fc_actual};
}

// The verdict on the picked size of the last check: the greater of le1 / b
// and le2 / d, each as a Single (0 for a plane braced throughout).
inline ColumnVerdict JudgeColumnResults(const state::ColumnResults& results)
{
    const auto ratio = [](float le, float width) {
        return le == 0 ? 0.0f : numbers::Store(numbers::Divide(le, width));
    };
    const float slenderness = std::max(ratio(results.column_le1, results.column_d1_actual),
                                       ratio(results.column_le2, results.column_d2_actual));
    return JudgeColumn(slenderness, results.column_fc_actual, results.column_fc_prime);
}

}  // namespace kelvorin::columns
