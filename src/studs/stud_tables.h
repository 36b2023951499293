#pragma once
// The stud check's tables: sizes by list position, the Stud grade
// positions, the size factors, the special IBC repetitive factor, the base
// value ranges and the buckling constants of the editions.

#include <cstdint>
#include <optional>

namespace kelvorin::studs {

// Net breadth and depth (in.) of a list position; 0 for any position the
// list does not have, no selection included.
float BreadthAt(std::int16_t position);
float DepthAt(std::int16_t position);

// The Stud grade rows of the species list: every fourth from position 3.
bool IsStudGradePosition(std::int16_t position);

// The size factors CF on Fb and on Fc. None for a depth outside the table
// (and for Stud grade at 7.25 in., which the check refuses first).
struct SizeFactors {
    float for_fb = 0;
    float for_fc = 0;
};
std::optional<SizeFactors> SizeFactorsFor(bool stud_grade, float breadth, float depth);

// The special IBC repetitive factor: 2x members (b of 1.5, 3.0, 4.5, 6.0
// in.) by depth; any other member gets the NDS 1.15 and does not qualify.
struct IbcRepetitiveFactor {
    float cr = 0;
    bool qualifies = false;
};
IbcRepetitiveFactor SpecialIbcCr(float breadth, float depth);

// The NDS repetitive member factor.
inline constexpr double kRepetitiveCr = 1.15;

// The base values the check accepts; both limits pass.
struct BaseValueRange {
    double low = 0;
    double high = 0;
    bool Holds(double value) const { return value >= low && value <= high; }
};
inline constexpr BaseValueRange kFbRange{200, 3100};  // psi
inline constexpr BaseValueRange kFcRange{250, 2300};  // psi
inline constexpr BaseValueRange kERange{0.5, 2.0};    // millions of psi

// FcE = KcE E / (le/d)^2 and FbE = KbE E / RB^2. From NDS 2005 on the code
// states them through E min, 0.3653 E for visually graded lumber, with
// 0.822 and 1.2; before, 0.3 and 0.439 on E.
struct BucklingConstants {
    double kce = 0;
    double kbe = 0;
};
BucklingConstants BucklingConstantsFor(bool newer_editions);

// The column equation's c for sawn lumber.
inline constexpr double kSawnLumberC = 0.8;
// The slenderness limit of a compression member; 50 passes.
inline constexpr float kMaxSlenderness = 50.0f;

}  // namespace kelvorin::studs
