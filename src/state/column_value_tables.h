#pragma once
// The column value tables the species choice reads: the post and timber
// and beam and stringer values of timbers, and the dimension lumber values
// (with the bending value the stud panel reads).

#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvorin::state {

// Timbers 5x5 and larger: one species and grade.
struct TimberColumnRow {
    std::string_view name;
    std::int16_t fc_beams_stringers = 0;  // psi, "Beam and Stringer"
    float e = 0;                          // millions of psi
    std::int16_t fc_posts_timbers = 0;    // psi, "Post and Timber"
};

// Dimension lumber 2x and 4x: one species and grade.
struct DimensionColumnRow {
    std::string_view name;
    std::int16_t fc = 0;       // psi, while NDS 1997 is not in force
    float e = 0;               // millions of psi
    std::int16_t fc_1997 = 0;  // psi, while NDS 1997 is in force
    std::int16_t fb = 0;       // psi, read by the stud panel only
};

inline constexpr std::size_t kTimberColumnRows = 39;
inline constexpr std::size_t kDimensionColumnRows = 48;

// Filled at each load of the column criteria form, only read afterwards.
struct ColumnValueTables {
    std::vector<TimberColumnRow> timber;        // TimberColumnValues
    std::vector<DimensionColumnRow> dimension;  // DimensionColumnValues
};

}  // namespace kelvorin::state
