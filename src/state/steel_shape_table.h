#pragma once
// The steel shape table: the one store of steel member properties. 468
// rows of 14 cells, seven families in fixed row ranges; every cell is
// empty, a text or a number. All cells start empty; the steel selection
// form fills the chosen family's rows with constant data each time it
// becomes active, and nothing ever empties a cell.

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvorin::state {

inline constexpr std::int16_t kSteelRows = 468;
inline constexpr std::int16_t kSteelColumns = 14;

// Column meanings as the rolled shapes hold them (tubes and plates give
// some columns other meanings, told where their rows are written).
enum SteelColumn : std::int16_t {
    kShapeName = 0,        // "W 12x 30"
    kShapeDepth = 1,       // d, in.
    kShapeDepthText = 2,   // "12-3/8"
    kWebThickness = 3,     // tw, in.
    kBreadthText = 4,      // flange width text ("6-1/2"); a plate's thickness text
    kShapeWeight = 5,      // lb/ft
    kMomentOfInertia = 6,  // Ix, in^4
    kSectionModulus = 7,   // Sx, in^3
    kLc36 = 8,             // ft
    kLu36 = 9,             // ft
    kFlangeThickness = 10, // tf, in.
    kFilletDistance = 11,  // k, in.
    kLc50 = 12,            // ft
    kLu50 = 13,            // ft
};

struct SteelCell {
    enum class Kind : std::uint8_t { Empty, Text, Number };
    Kind kind = Kind::Empty;
    std::string_view text;  // a constant of the program's own tables
    double number = 0;
};

struct SteelShapeTable {
    std::array<std::array<SteelCell, kSteelColumns>, kSteelRows> cells{};
};

}  // namespace kelvorin::state
