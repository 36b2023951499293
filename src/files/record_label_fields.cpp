/*
 * Finds a text field's label by removing a trailing "Text", with the one field whose label
 * spelling differs handled first.
 */
#include "files/record_label_fields.h"

namespace kelvorin::files {

std::string LabelOfField(std::string_view field)
{
    if (field == "SheathNote2Text") return "Sheathnote2";
    constexpr std::string_view kSuffix = "Text";
    if (field.size() <= kSuffix.size() || !field.ends_with(kSuffix)) return {};
    return std::string(field.substr(0, field.size() - kSuffix.size()));
}

}  // namespace kelvorin::files
