#pragma once
// The custom values file's record ("*.Val"); its byte layout is the table
// in files/custom_values_layout.cpp.

#include <cstdint>
#include <string>

namespace kelvorin::state {

inline constexpr std::size_t kCustomValuesRecordLength = 66;
inline constexpr std::int16_t kCustomValuesMarker = -1;

struct CustomValuesRecord {
    std::int16_t marker = 0;
    float fb = 0, fv = 0, fc_perp = 0, e = 0;  // psi; E in million psi
    std::string species_grade_text;
    std::int16_t southern_pine_flag = 0;
    std::int16_t dimension2x_flag = 0, dimension4x_flag = 0, timber6x_flag = 0;
    std::int16_t glulam_flag = 0, glulam_header_flag = 0, round_flag = 0;
    std::int16_t msr_flag = 0, mel_flag = 0;
};

}  // namespace kelvorin::state
