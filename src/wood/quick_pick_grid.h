#pragma once
// The quick-pick grid's preliminary depths: for each of the 42 cells
// (breadth and grade) the depth that bending alone asks for, climbed up a
// ladder of standard depths from the design moment and the grade's Fb.
// The full check then confirms or corrects each one (size_search.h).
//
// Cells: 4r + p the four 2x breadths of grade row r; 16 + r "4x";
// 20 + r "6x"; 24 + i and 29 + i the two glued-laminated rows over the
// five glued-laminated breadths; 34 + r "8x"; 38 + r "10x".

#include <array>
#include <optional>
#include <string>

namespace kelvorin::wood {

inline constexpr int kQuickPickCells = 42;

struct QuickPickInputs {
    float design_moment = 0;  // ft-lb, applied loads only
    // QuickPickFb: 2r the dimension-lumber Fb of grade row r, 2r + 1 its
    // timber Fb, 8 and 9 the two glued-laminated combinations (psi).
    std::array<float, 10> fb{};
    float wet = 1.0f;  // 0.85 in wet use
    float cr = 1.0f;   // repetitive member factor
    float cd = 1.0f;   // load duration factor
    // The Southern Pine group: glued-laminated breadths 8-1/2x and 10-1/2x.
    bool southern_pine_breadths = false;
    // 1-3/8 in. laminations: the Southern Pine glued-laminated ladder.
    bool southern_pine_ladder = false;
};

struct QuickPickGrid {
    // Preliminary depths, in.: nominal for sawn cells, net for the
    // glued-laminated ones; 0 for no depth.
    std::array<float, kQuickPickCells> depth{};
    // Capacity terms, psi x in.
    std::array<float, kQuickPickCells> capacity{};
    // Cells whose required depth could not be worked out (a zero capacity,
    // a negative moment): they hold 0 and must show no size.
    std::array<bool, kQuickPickCells> faulty{};

    bool AnyFault() const;
};

QuickPickGrid BuildQuickPickGrid(const QuickPickInputs& inputs);

// The required depth for a capacity term and a ladder factor: the square
// root of 72 M / t multiplied by the factor; empty when it cannot be
// worked out (t = 0, M < 0, not finite).
std::optional<double> RequiredDepth(float design_moment, float capacity, float factor);

// Family of a cell, as the breadth and the search parameters know it.
enum class CellFamily { TwoBy, FourBy, SixBy, EightBy, TenBy, Glulam };
CellFamily FamilyOfCell(int cell);

// The caption of a preliminary depth: the empty text for 0; a sawn depth
// as its shortest decimal ("12"); a glued-laminated depth with its
// fraction ("10-1/2", "9-5/8", "54").
std::string PreliminaryCaption(int cell, float depth);

// A net glued-laminated depth as its caption ("13-1/2", "12-3/8", "9").
std::string GlulamDepthText(double depth);

}  // namespace kelvorin::wood
