#pragma once
// The text fields of a column record with the record form's label each
// belongs to, for the writers and readers that copy captions.

#include <string>
#include <variant>
#include <vector>

#include "files/record_table.h"
#include "files/wood_column_layout.h"

namespace kelvorin::files {

template <typename Record, typename Visit>
void ForEachLabelField(Record& record, const std::vector<Field<Record>>& layout, Visit visit)
{
    for (const Field<Record>& field : layout) {
        const auto* text = std::get_if<std::string Record::*>(&field.member);
        if (text == nullptr) continue;
        visit(LabelOfField(field.name), record.**text);
    }
}

}  // namespace kelvorin::files
