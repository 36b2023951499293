#pragma once
// The steel column record file ("*.SCo"): its kind and its layout table.
// The record is the steel column data record form's label captions and the
// report note lines, as text.

#include <cstdint>
#include <string>
#include <vector>

#include "files/record_kind.h"
#include "files/record_table.h"

namespace kelvorin::files {

inline constexpr std::int16_t kSteelColumnMarker = 888;
inline constexpr std::size_t kSteelColumnRecordLength = 1156;

// One text per label of the record form, named after the label.
struct SteelColumnRecord {
    std::int16_t marker = 0;
    std::string label3;
    std::string label4;
    std::string label5;
    std::string label6;
    std::string label7;
    std::string label10;
    std::string label12;
    std::string label59;
    std::string label15;
    std::string label17;
    std::string label19;
    std::string label23;
    std::string label29;
    std::string label30;
    std::string label36;
    std::string label38;
    std::string label39;
    std::string label40;
    std::string label41;
    std::string label50;
    std::string label51;
    std::string label52;
    std::string label60;
    std::string label61;
    std::string label71;
    std::string label75;
    std::string label76;
    std::string label77;
    std::string label81;
    std::string label82;
    std::string label83;
    std::string label84;
    std::vector<std::string> note_lines;  // 7 texts of 85
};

using SteelColumnField = Field<SteelColumnRecord>;

const std::vector<SteelColumnField>& SteelColumnLayout();
const RecordKind& SteelColumnKind();

}  // namespace kelvorin::files
