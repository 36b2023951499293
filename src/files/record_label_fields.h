#pragma once
// The text fields of a column record with the record form's label each
// belongs to, for the writers and readers that copy captions.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "files/record_table.h"

namespace kelvorin::files {

// The record form's label a text field belongs to ("Label3Text" is Label3,
// "SheathNote2Text" is Sheathnote2); empty for the marker and the notes.
std::string LabelOfField(std::string_view field);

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
