#pragma once
// The beam data record file's record ("*.Dat"): the captions of the data
// record form's labels, the note lines and the steel flag. Element n of a
// label array holds the caption of Label<n>; an element that holds no text
// (nullopt) is written as zero bytes. Its byte layout is the table in
// files/beam_data_layout.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvorin::state {

inline constexpr std::size_t kBeamDataRecordLength = 4811;
inline constexpr std::int16_t kBeamDataMarker = 556;        // written
inline constexpr std::int16_t kOldBeamDataMarker = 555;     // read: no stability rows

using LabelTexts = std::vector<std::optional<std::string>>;

struct BeamDataRecord {
    std::int16_t marker = 0;
    LabelTexts texts_1_to_4 = LabelTexts(4);
    LabelTexts texts_5_to_6 = LabelTexts(2);
    LabelTexts texts_13_to_49 = LabelTexts(37);
    LabelTexts texts_61_to_131 = LabelTexts(71);
    LabelTexts texts_132_to_133 = LabelTexts(2);
    LabelTexts texts_134_to_168 = LabelTexts(35);
    LabelTexts texts_169_to_170 = LabelTexts(2);
    LabelTexts texts_173_to_174 = LabelTexts(2);
    std::string label53_text;
    std::vector<std::string> note_lines = std::vector<std::string>(7);
    std::string label176_text, label177_text, label175_text, label187_text, label133_text, label12_text;
    std::int16_t steel_flag = 0;
    LabelTexts texts_188_to_191 = LabelTexts(4);
    LabelTexts texts_192_to_194 = LabelTexts(3);
    std::vector<std::int16_t> reserved = std::vector<std::int16_t>(6);
};

}  // namespace kelvorin::state
