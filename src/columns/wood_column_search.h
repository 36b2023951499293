#pragma once
// The sizing search: for every breadth of the column type, the depths in
// increasing order until one passes the column verdict; the nominal depth
// of that size becomes the caption of the breadth's depth button.

#include <array>
#include <string>
#include <vector>

#include "columns/wood_column_evaluation.h"
#include "state/column_results.h"

namespace kelvorin::columns {

inline constexpr int kDepthButtons = 5;

// A breadth the type offers: its depth button and the depths tried, in order.
struct BreadthTrial {
    int button = 0;
    double breadth = 0;  // in
    std::vector<double> depths;  // in
};

std::vector<BreadthTrial> BreadthTrialsOf(ColumnType type, bool beam_and_stringer);

// "4", "6", "8" or "10": the nominal depth of an actual one.
std::string NominalDepthCaption(double depth);

struct ColumnSearch {
    std::array<std::string, kDepthButtons> captions;  // blank: no size of the breadth passes
    std::vector<int> buttons;  // the type's depth buttons
    state::ColumnResults last;  // the values of the last size evaluated
    bool NonePasses() const;
};

// Fills search as it goes, so the captions found stand when an arithmetic
// fault (numbers::ArithmeticError) ends it.
void SearchColumnSizes(const ColumnCriteria& column, ColumnSearch& search);

}  // namespace kelvorin::columns
