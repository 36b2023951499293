#pragma once
// The column post values file's record ("*.CPV"): the user's own Fc, E and
// species text of a wood post. Its byte layout is the table in
// files/column_post_values_file.cpp.

#include <cstdint>
#include <string>

namespace kelvorin::state {

inline constexpr std::size_t kCustomPostRecordLength = 38;
inline constexpr std::int16_t kCustomPostMarker = 100;
inline constexpr std::size_t kCustomPostSpeciesLength = 30;

struct CustomPostRecord {
    std::int16_t marker = 0;
    std::int16_t fc = 0;  // psi
    float e = 0;          // millions of psi
    std::string species_grade_text;
};

}  // namespace kelvorin::state
