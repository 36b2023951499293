/*
 * Fills the manual table and joins its entries into a topic's text. The joins concatenate entries
 * by index in ascending order. A run whose last is below its first, as in the default EntryRun,
 * adds nothing, because the loop never runs.
 */
#include "shell/help_manual.h"

#include "shell/manual_text_parts.h"

namespace kelvorin::shell {

void FillManualText(state::App& app)
{
    state::ManualText& manual = app.manual_text;
    manual::WriteIntroduction(manual);
    manual::WriteCustomValues(manual);
    manual::WriteLoads(manual);
    manual::WritePrintingAndDefaults(manual);
    manual::WriteSpecies(manual);
    manual::WriteGlossary(manual);
    manual::WriteModifiers(manual);
    manual::WriteFlow(manual);
    manual::WriteNds(manual);
    manual::WriteLicence(manual);
    manual::WriteColumns(manual);
    manual::WriteSteel(manual);
}

std::string JoinManualEntries(const state::ManualText& manual, int first, int last)
{
    std::string text;
    for (int entry = first; entry <= last; ++entry) text += manual[entry];
    return text;
}

std::string TopicText(const state::ManualText& manual, const ManualTopic& topic)
{
    std::string text;
    // Example: Contents10 joins entries 29 to 34, then 36 to 37, skipping 35.
    for (const EntryRun& run : topic.runs) text += JoinManualEntries(manual, run.first, run.last);
    return text;
}

}  // namespace kelvorin::shell
