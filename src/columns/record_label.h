#pragma once
// A data record form's label as designed: name, design caption, place in
// twips and look. The form's positions are the printed page's layout.

#include <string_view>

#include "forms/form.h"
#include "forms/types.h"

namespace kelvorin::columns {

enum class LabelLook { Regular, Bold, Heading };

struct RecordLabel {
    std::string_view name;
    std::string_view caption;  // as designed: a value label holds its own name
    float left;
    float top;
    float width;
    forms::Alignment alignment;
    LabelLook look;
};

// Adds the label to the form, transparent, in the form's font with its look.
void AddRecordLabel(forms::Form& form, const RecordLabel& design, float height);

}  // namespace kelvorin::columns
