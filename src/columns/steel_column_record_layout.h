#pragma once
// The steel column data record form's labels: names, design captions and
// places in twips. The form's positions are the printed page's layout.

#include <span>

#include "columns/record_label.h"

namespace kelvorin::columns {

inline constexpr float kForm23ClientWidth = 9360;
inline constexpr float kForm23ClientHeight = 6960;
inline constexpr float kForm23LabelHeight = 252;

std::span<const RecordLabel> SteelColumnRecordLabels();

}  // namespace kelvorin::columns
