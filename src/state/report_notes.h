#pragma once
// The report notes: seven confirmed lines printed under "Notes" and kept in
// the criteria and record files.

#include <array>
#include <cstdint>
#include <string>

namespace kelvorin::state {

inline constexpr std::size_t kNoteLineCount = 7;
inline constexpr std::int32_t kNoteLineLength = 85;

struct ReportNotes {
    // NoteLine1 to NoteLine7, top to bottom.
    std::array<std::string, kNoteLineCount> note_lines{};
    // -1: the data record prints the note lines; 0: it leaves them out.
    std::int16_t print_notes_flag = 0;
};

}  // namespace kelvorin::state
