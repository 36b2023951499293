#pragma once
// The manual's text, written by topic. Each writer fills its own entries of
// the manual table; the text is written with "\n" line breaks, which
// ManualLines turns into the CR LF the manual keeps.

#include <string>
#include <string_view>

#include "state/manual_text.h"

namespace kelvorin::shell::manual {

// The text with every "\n" made CR LF.
std::string ManualLines(std::string_view text);

void WriteIntroduction(state::ManualText& manual);  // 4 to 10
void WriteCustomValues(state::ManualText& manual);  // 11 to 13
void WriteLoads(state::ManualText& manual);         // 14 to 17
void WritePrintingAndDefaults(state::ManualText& manual);  // 18 to 21, 62 to 64
void WriteSpecies(state::ManualText& manual);       // 22 to 24
void WriteGlossary(state::ManualText& manual);      // 25 to 28
void WriteModifiers(state::ManualText& manual);     // 29 to 34, 36, 37
void WriteFlow(state::ManualText& manual);          // 38 to 41
void WriteNds(state::ManualText& manual);           // 42 to 44
void WriteLicence(state::ManualText& manual);       // 45 to 54
void WriteColumns(state::ManualText& manual);       // 35, 55 to 57
void WriteSteel(state::ManualText& manual);         // 58 to 61

}  // namespace kelvorin::shell::manual
