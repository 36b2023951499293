#pragma once
// The two SCL values files in the program folder: "Kelvorin25.LVL" holds
// the makers' products' saved values (marker 113, a header and 24 value
// groups, group k at 4 + 10 k), "KelvorinCustom.LVL" the two products the
// user defines (marker 2000, a header and two custom sets). Each is one
// record; the layout tables give the header and one group, and the record
// is the header followed by its groups.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/record_file.h"
#include "files/record_kind.h"
#include "files/record_table.h"
#include "state/app.h"
#include "state/scl_state.h"

namespace kelvorin::files {

inline constexpr const char* kSclDefaultsFileName = "Kelvorin25.LVL";
inline constexpr const char* kSclCustomFileName = "KelvorinCustom.LVL";
inline constexpr std::size_t kSclDefaultsLength = 244;
inline constexpr std::size_t kSclCustomLength = 92;
inline constexpr std::int16_t kSclDefaultsMarker = 113;
inline constexpr std::int16_t kSclCustomMarker = 2000;
inline constexpr std::size_t kSclHeaderLength = 4;
inline constexpr std::size_t kSclValueSetLength = 10;
inline constexpr std::size_t kSclCustomSetLength = 44;

const std::vector<Field<state::SclRecordHeader>>& SclHeaderLayout();
const std::vector<Field<state::SclValueSet>>& SclValueSetLayout();
const std::vector<Field<state::SclCustomSet>>& SclCustomSetLayout();

std::string SclDefaultsFilePath(const platform::Platform& platform);
std::string SclCustomFilePath(const platform::Platform& platform);

Bytes EncodeSclDefaults(const state::SclDefaultValues& values);
Bytes EncodeSclCustom(std::int16_t lastProductIndex, const std::array<state::SclCustomSet, 2>& sets);

// Reads "Kelvorin25.LVL" into the working copy. Loaded: the whole record
// taken, a last product index outside 0 to 25 as 0. Anything else leaves
// the working copy as it was: Cancelled for a missing or empty file (the
// "empty" notice), WrongFile for a short one, a wrong marker or a value
// that is no number ("Default SCL files could not be loaded."), Failed
// when it cannot be read ("LVL error loading default values").
ReadOutcome ReadSclDefaultsFile(state::App& app);
// Reads "KelvorinCustom.LVL" into the custom sets, its last product index
// left. Missing or empty: Cancelled, silently; foreign: WrongFile, "No
// custom SCL values loaded."; unreadable: Failed, "SCL error loading
// custom values".
ReadOutcome ReadSclCustomFile(state::App& app);
// Both, as the custom values form's load does with the SCL group chosen.
void ReadSclValuesFiles(state::App& app);

// Write the record as the whole file (temporary file renamed over it).
SaveOutcome WriteSclDefaultsFile(platform::Platform& platform, const state::SclDefaultValues& values);
SaveOutcome WriteSclCustomFile(platform::Platform& platform, std::int16_t lastProductIndex,
                               const std::array<state::SclCustomSet, 2>& sets);

}  // namespace kelvorin::files
