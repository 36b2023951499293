#pragma once
// The steel column table: 27 pipes and square tubes with their section
// properties, and the four families by row index. A family's yield stress
// and Cc follow the row, never the grade text.

#include <string>

#include "state/steel_column_state.h"

namespace kelvorin::columns {

// The cells of a row.
enum SteelColumnCellIndex { kSizeName = 0, kOutsideSize, kWeight, kArea, kRadius, kTypeAndGrade };

struct SteelColumnFamily {
    int first_row;
    int last_row;
    float fy;  // ksi
    float cc;
};

inline constexpr SteelColumnFamily kStandardPipes{0, 4, 36.0f, 126.1f};
inline constexpr SteelColumnFamily kExtraStrongPipes{5, 9, 36.0f, 126.1f};
inline constexpr SteelColumnFamily kDoubleExtraStrongPipes{10, 13, 36.0f, 126.1f};
inline constexpr SteelColumnFamily kSquareTubes{14, 26, 46.0f, 111.5f};

// The family a row belongs to.
const SteelColumnFamily& FamilyOfRow(int row);

// Fills the table row by row, each row's cells in order.
void FillSteelColumnTable(state::SteelColumnTable& table);

// A cell read as what it holds; a text cell read as a number is 0, a
// number cell read as a text is empty.
double CellNumber(const state::SteelColumnCell& cell);
const std::string& CellText(const state::SteelColumnCell& cell);

}  // namespace kelvorin::columns
