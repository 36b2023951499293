#pragma once
// The stud column record file ("*.Wsc"): its kind and its layout table. The
// record is the stud panel's inputs as typed (texts, the two size list
// positions, the two check boxes as one digit each) and the note lines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/record_kind.h"
#include "files/record_table.h"

namespace kelvorin::files {

inline constexpr std::int16_t kStudColumnMarker = 889;
inline constexpr std::size_t kStudColumnRecordLength = 859;

struct StudColumnRecord {
    std::int16_t marker = 0;
    std::string project;
    std::string description;
    std::string column_id;
    std::string axial_plf;
    std::string wind_a;
    std::string wind_b;
    std::string wind_c;
    std::string beg_a;
    std::string beg_b;
    std::string beg_c;  // 6 characters, the other starts and ends 8
    std::string end_a;
    std::string end_b;
    std::string end_c;
    std::string stud_height;
    std::int16_t breadth_index = -1;  // list position, -1 for none
    std::int16_t depth_index = -1;
    std::string spacing;
    std::string species;
    std::string fb;
    std::string fc;
    std::string e;
    std::string axial_point;
    std::string axial_duration;
    std::string wind_duration;
    std::string repetitive;      // "0" clear, "1" ticked
    std::string ibc_repetitive;  // "0" clear, "1" ticked
    std::vector<std::string> note_lines;  // 7 texts of 85
};

using StudColumnField = Field<StudColumnRecord>;

const std::vector<StudColumnField>& StudColumnLayout();
const RecordKind& StudColumnKind();

// The control of Form18 a field is written from and read back into; empty
// for the marker and the note lines.
std::string_view ControlOfStudField(std::string_view field);

}  // namespace kelvorin::files
