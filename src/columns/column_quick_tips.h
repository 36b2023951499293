#pragma once
// The thirteen quick tip buttons of Form18: each shows its text in a
// message box titled "Kelvorin" with an OK button and changes nothing.

#include <span>
#include <string_view>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

struct ColumnQuickTip {
    std::string_view button;
    std::span<const std::string_view> lines;  // joined by carriage returns
};

std::span<const ColumnQuickTip> ColumnQuickTipTable();

void WireColumnQuickTips(state::App& app, forms::Form& form18);

}  // namespace kelvorin::columns
