#pragma once
// The stud data record form's labels: names, design captions, places in
// twips and styles. The form's positions are the printed page's layout.

#include <span>
#include <string_view>

#include "forms/form.h"
#include "forms/types.h"

namespace kelvorin::studs {

inline constexpr float kForm28ClientWidth = 9120;
inline constexpr float kForm28ClientHeight = 11760;
inline constexpr float kForm28LabelHeight = 255;
inline constexpr float kForm28BoxHeight = 375;  // Label12, the box round the selection

// The look of a label: each style printed as it shows.
enum Style : unsigned {
    kPlain = 0,
    kBold = 1,
    kItalic = 2,
    kUnderline = 4,
    kBorder = 8,
};

struct StudRecordLabel {
    std::string_view name;
    std::string_view caption;  // as designed: a value label starts empty
    float left;
    float top;
    float width;
    forms::Alignment alignment;
    unsigned style;
};

std::span<const StudRecordLabel> StudRecordLabels();

// Adds the label to the form, transparent, in the form's font with its style.
void AddStudRecordLabel(forms::Form& form, const StudRecordLabel& design);

}  // namespace kelvorin::studs
