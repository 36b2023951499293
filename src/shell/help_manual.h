#pragma once
// The help manual's text: entries 4 to 64 of the manual table.

#include <string>

#include "state/app.h"

namespace kelvorin::shell {

inline constexpr int kFirstManualEntry = 4;
inline constexpr int kLastManualEntry = 64;
inline constexpr int kFirstLicenceEntry = 45;
inline constexpr int kLastLicenceEntry = 54;

// Fills entries 4 to 64, always with the same text; the help form's load
// calls it each time.
void FillManualText(state::App& app);

// Entries first to last joined in order with nothing between them.
std::string JoinManualEntries(const state::ManualText& manual, int first, int last);

}  // namespace kelvorin::shell
