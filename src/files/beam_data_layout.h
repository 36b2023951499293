#pragma once
// The beam data record file ("*.Dat"): its kind, its layout table and the
// map from label numbers to the record's elements.

#include <optional>
#include <string>
#include <vector>

#include "files/record_kind.h"
#include "files/record_table.h"
#include "state/beam_data_record.h"

namespace kelvorin::files {

using BeamDataField = Field<state::BeamDataRecord>;

const std::vector<BeamDataField>& BeamDataLayout();
const RecordKind& BeamDataKind();

// The element of label number n (1 to 6, 13 to 49, 61 to 174, 188 to 194;
// 133 is heading line 2), or nothing for a label the record has no place
// for.
std::optional<std::string>* LabelElement(state::BeamDataRecord& record, int n);

struct LabelRange {
    int first;
    int last;
};

// The label numbers the writer fills, in its order, and those the reader
// puts back (138 and 139 are written but not read back).
const std::vector<LabelRange>& WrittenLabels();
const std::vector<LabelRange>& ReadLabels();
// The data record form's label of an element number: Label<n>, except
// element 133, which is heading line 2 in Label133Missing.
std::string LabelNameOf(int n);

}  // namespace kelvorin::files
