#include "shell/help_manual.h"

namespace kelvorin::shell {

void FillManualText(state::App& app)
{
    // The manual's prose is not written yet: every entry stands, empty.
    for (int entry = kFirstManualEntry; entry <= kLastManualEntry; ++entry) app.manual_text[entry].clear();
}

std::string JoinManualEntries(const state::ManualText& manual, int first, int last)
{
    std::string text;
    for (int entry = first; entry <= last; ++entry) text += manual[entry];
    return text;
}

}  // namespace kelvorin::shell
