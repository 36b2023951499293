#pragma once
// The composed lines of the wood column data record: the selection line,
// the sheathing note, the two condition lines and the title of the wet use
// and incising row, from the column criteria form's options.

#include <string>
#include <string_view>

#include "state/nds_edition.h"

namespace kelvorin::columns {

enum class ColumnBuild { Solid, Nailed, Bolted };
enum class ValueGroup { None, BeamsAndStringers, PostsAndTimbers, DimensionLumber };

struct RecordConditions {
    ColumnBuild build = ColumnBuild::Solid;
    ValueGroup group = ValueGroup::None;
    bool wet = false;
    bool incised = false;
    bool d1_sheathed = false;  // "D1 Fully Braced"
};

struct SheathingNote {
    std::string first;
    std::string second;
};

// "  " D1 " " D2 " " species, then the column kind after nine blanks.
std::string SelectionLine(const std::string& d1, const std::string& d2, const std::string& species,
                          ColumnBuild build);
SheathingNote SheathingNoteFor(const RecordConditions& conditions);
// " NDS 2018"; NDS 2001 when no edition is in force.
std::string EditionText(const state::NdsEdition& nds);
std::string FirstConditionLine(const RecordConditions& conditions, const state::NdsEdition& nds);
std::string SecondConditionLine(const RecordConditions& conditions);
std::string WetUseRowTitle(const RecordConditions& conditions);
// Wet use and incising as a record read back from its file states them: the
// second condition line begins with them. The other conditions stay unset.
RecordConditions ConditionsOfSecondLine(std::string_view line);

}  // namespace kelvorin::columns
