#pragma once
// The one verdict on a checked stud: for each of its four checks whether it
// passes and what it compares (the demand against the capacity, whose
// quotient is the check's ratio), and the stud's overall word. The panel's
// status, the data record's four statuses, their ratios and its "Status:"
// line all ask it, so none of them can disagree. It judges the stored
// results themselves, never their displayed, rounded texts.
//
// Slenderness: le/d above 50 fails (50 passes). Axial: P above the allowable
// load fails (equal passes). Bending: fb at or above FbE fails. Combined
// index: above 1.0 fails (1.0 passes); when fc reaches FcE the index cannot
// be formed (its bending term would divide by zero or turn negative) and the
// stud fails.

#include <array>
#include <cstddef>
#include <string_view>

#include "state/stud_state.h"

namespace kelvorin::studs {

enum class StudCheck { Slenderness, Axial, Bending, Interaction };
inline constexpr std::size_t kStudCheckCount = 4;

struct StudCheckVerdict {
    bool passes = false;
    bool formed = true;  // false: the value does not exist (the index with fc >= FcE)
    float demand = 0;    // le/d; fc = P / A, psi; fb, psi; the index
    float capacity = 0;  // 50; P allowed / A, psi; FbE, psi; 1.0
    // demand / capacity in double precision, for the ratio shown beside it;
    // 0 when not formed or the capacity is 0.
    double Ratio() const;
};

struct StudVerdict {
    std::array<StudCheckVerdict, kStudCheckCount> checks{};

    const StudCheckVerdict& At(StudCheck check) const { return checks[static_cast<std::size_t>(check)]; }
    bool Adequate() const;
    // "Adequate" or "Fails".
    std::string_view Word() const { return Adequate() ? "Adequate" : "Fails"; }
};

// Judges the results a completed stud check stored. Changes nothing.
StudVerdict JudgeStud(const state::StudColumnResults& results);

}  // namespace kelvorin::studs
