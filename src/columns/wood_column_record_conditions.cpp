/*
 * Builds the fixed text lines of the wood column record from a RecordConditions value, and reads
 * wet use and incising back from a saved second line. Apart from EditionText reading the edition,
 * each function depends only on its arguments. ConditionsOfSecondLine relies on
 * SecondConditionLine opening with WetAndIncisedText's words, so the two have to change together.
 */
#include "columns/wood_column_record_conditions.h"

#include <utility>

#include "columns/wood_column_service_factors.h"

namespace kelvorin::columns {
namespace {

// The words the second condition line opens with.
std::string WetAndIncisedText(bool wet, bool incised)
{
    // Both flags give "Wet Use Incised", incised alone gives " Incised" with a leading blank, and
    // neither gives an empty string.
    return std::string(wet ? "Wet Use" : "") + (incised ? " Incised" : "");
}

}  // namespace

std::string SelectionLine(const std::string& d1, const std::string& d2, const std::string& species,
                          ColumnBuild build)
{
    const char* kind = build == ColumnBuild::Nailed   ? "         Nailed Built-Up Wood Column"
                       : build == ColumnBuild::Bolted ? "         Bolted Built-Up Wood Column"
                                                      : "         Solid Wood Column";
    // For example, D1 "6x" and D2 "10" give "  6x 10 ", then the species, then the column kind.
    return "  " + d1 + " " + d2 + " " + species + kind;
}

SheathingNote SheathingNoteFor(const RecordConditions& conditions)
{
    // Solid columns and columns without D1 bracing get an empty note, which blanks both sheathing
    // labels.
    if (conditions.build == ColumnBuild::Solid || !conditions.d1_sheathed) return {};
    const char* fastener = conditions.build == ColumnBuild::Nailed ? "nails." : "bolts.";
    return {"ATTENTION: This column is required to be laterally stabilzed on at least one face by securing full",
            std::string("height sheathing applied to a side Parallel to the build-up ") + fastener};
}

std::string EditionText(const state::NdsEdition& nds)
{
    return " NDS " + std::to_string(state::NdsYear(nds.NamedInCaptions()));
}

std::string FirstConditionLine(const RecordConditions& conditions, const state::NdsEdition& nds)
{
    switch (conditions.group) {
    case ValueGroup::BeamsAndStringers: return EditionText(nds) + ", Using values for 5x + solid sawn, Beams and Stringers.";
    case ValueGroup::PostsAndTimbers: return EditionText(nds) + ", Using values for 5x + solid sawn, Posts and Timbers.";
    case ValueGroup::DimensionLumber:
        return EditionText(nds) + ", Using values for 2x and 4x solid sawn, Dimension Lumber.";
    case ValueGroup::None: break;
    }
    // ValueGroup::None yields an empty first line.
    return {};
}

std::string SecondConditionLine(const RecordConditions& conditions)
{
    std::string line = WetAndIncisedText(conditions.wet, conditions.incised);
    const char* note = conditions.build == ColumnBuild::Nailed
                           ? "Laminate built-up nailed columns per NDS 15.3.3.1 or per local code."
                       : conditions.build == ColumnBuild::Bolted
                           ? "Laminate built-up bolted columns per NDS 15.3.4.1 or per local code. Stagger bolt rows."
                           : nullptr;
    if (note == nullptr) return line;
    // The comma appears only after wet or incised text. For example, wet and bolted gives "Wet
    // Use, Laminate built-up bolted ...", and a solid dry column gives an empty line.
    return line + (line.empty() ? "" : ", ") + note;
}

std::string WetUseRowTitle(const RecordConditions& conditions)
{
    return TitlesOf(ServiceFactorsIn(conditions.wet, conditions.incised)).row;
}

RecordConditions ConditionsOfSecondLine(std::string_view line)
{
    RecordConditions conditions;
    // "Wet Use Incised" first: "Wet Use" opens it too.
    for (const auto& [wet, incised] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
        // The neither case is not tried because its empty prefix would match any line; the
        // defaults already leave both flags false.
        if (line.starts_with(WetAndIncisedText(wet, incised))) {
            conditions.wet = wet;
            conditions.incised = incised;
            break;
        }
    }
    return conditions;
}

}  // namespace kelvorin::columns
