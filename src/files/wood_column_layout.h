#pragma once
// The wood column record file ("*.Col"): its kind and its layout table.
// The record is the wood column data record form's label captions and the
// report note lines, as text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/record_kind.h"
#include "files/record_table.h"

namespace kelvorin::files {

inline constexpr std::int16_t kWoodColumnMarker = 777;
inline constexpr std::size_t kWoodColumnRecordLength = 1514;

// One text per label of the record form, named after the label.
struct WoodColumnRecord {
    std::int16_t marker = 0;
    std::string label3;
    std::string label4;
    std::string label5;
    std::string label6;
    std::string label7;
    std::string label12;
    std::string label66;
    std::string label86;
    std::string label10;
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
    std::string label48;
    std::string label49;
    std::string label50;
    std::string label51;
    std::string label52;
    std::string label54;
    std::string label55;
    std::string label60;
    std::string label61;
    std::string label67;
    std::string label68;
    std::string label69;
    std::string label70;
    std::string label71;
    std::string label75;
    std::string label76;
    std::string label77;
    std::string label80;
    std::string label81;
    std::string label82;
    std::string label83;
    std::string label84;
    std::string sheath_note;
    std::string sheath_note2;
    std::vector<std::string> note_lines;  // 7 texts of 85
};

using WoodColumnField = Field<WoodColumnRecord>;

const std::vector<WoodColumnField>& WoodColumnLayout();
const RecordKind& WoodColumnKind();


}  // namespace kelvorin::files
