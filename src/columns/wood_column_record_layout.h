#pragma once
// The wood column data record form's labels: names, design captions and
// places in twips. The form's positions are the printed page's layout.

#include <span>
#include <string_view>

#include "columns/record_label.h"

namespace kelvorin::columns {

inline constexpr float kForm19ClientWidth = 9150;
inline constexpr float kForm19ClientHeight = 7245;
inline constexpr float kForm19LabelHeight = 255;

std::span<const RecordLabel> WoodColumnRecordLabels();

// The labels a rebuild writes with the column's values (everything but the
// heading lines, the header cells, the fixed captions and Label58).
std::span<const std::string_view> WoodColumnValueLabels();

}  // namespace kelvorin::columns
