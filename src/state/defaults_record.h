#pragma once
// The program defaults as the defaults file "Kelvorin2025.ini" holds them:
// one record, kept in memory for the whole run as it was last read or last
// saved. Texts are held without their trailing blanks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kelvorin::state {

inline constexpr std::int16_t kDefaultsMarker = 4321;
inline constexpr std::size_t kDefaultsRecordLength = 324;

struct DefaultsRecord {
    std::int16_t marker = 0;  // 4321 once a valid file was read or saved
    std::string heading_line1;
    std::string heading_line2;
    std::string preparer_initials;
    std::int16_t in_grade_flag = 0;  // 0: NDS 1997 in force; -1: a later edition
    // The list position of the criteria form's group list; -1 when none.
    std::int16_t species_group_index = 0;
    std::int16_t high_dpi_flag = 0;
    std::string print_font_name;
    std::array<float, 5> live_load_defaults{};   // psf
    std::array<float, 5> total_load_defaults{};  // psf
    std::int16_t steel50ksi_flag = 0;
    std::int16_t reserved = 0;  // never interpreted, written back as read
    std::int16_t nds2005_flag = 0;
    std::int16_t nds2012_flag = 0;
    std::int16_t nds2015_flag = 0;
    std::int16_t nds2018_flag = 0;
    std::int16_t nds2024_flag = 0;
    // Check-box values, 0 or 1 (not -1).
    std::int16_t center_forms_value = 0;
    std::int16_t restore_printer_value = 0;

    bool Valid() const { return marker == kDefaultsMarker; }
};

}  // namespace kelvorin::state
