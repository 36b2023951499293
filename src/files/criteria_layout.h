#pragma once
// The beam criteria file ("*.CRI"): its kind and its layout table.

#include <vector>

#include "files/record_kind.h"
#include "files/record_table.h"
#include "state/criteria_record.h"

namespace kelvorin::files {

using CriteriaField = Field<state::CriteriaRecord>;

const std::vector<CriteriaField>& CriteriaLayout();
const RecordKind& CriteriaKind();

// Where the fields of each version end: a version -11 file is read to
// offset 574, -12 to 704, -13 adds the notes and the later edition flags.
inline constexpr std::int16_t kCriteriaVersion11 = -11;
inline constexpr std::int16_t kCriteriaVersion12 = -12;
inline constexpr std::int16_t kCriteriaVersion13 = -13;

// True when a file of that marker takes the field.
bool VersionTakes(std::int16_t marker, const CriteriaField& field);

}  // namespace kelvorin::files
