#pragma once
// The building blocks the tool's frames share: a help button at the left of
// its entry, the entry with its maximum length, and the unit at its right.

#include <cstdint>

#include "forms/form.h"

namespace kelvorin::notch::design {

inline constexpr float kEntryHeight = 285;
inline constexpr float kListHeight = 315;
inline constexpr float kLabelHeight = 225;
inline constexpr float kHelpWidth = 660;
inline constexpr float kEntryWidth = 1080;

// A help button with its bold caption. Tab goes from entry to entry and
// passes the help buttons by.
forms::Control& HelpButton(forms::Form& form, const char* name, const char* caption, float left, float top,
                           forms::Control* frame);
forms::Control& EntryBox(forms::Form& form, const char* name, forms::Box box, std::int32_t maxLength,
                         forms::Control* frame);
forms::Control& Caption(forms::Form& form, const char* name, const char* caption, forms::Box box,
                        forms::Control* frame);
// A drop-down list that takes no typed text.
forms::Control& DropDownList(forms::Form& form, const char* name, forms::Box box, forms::Control* frame);

// One entry row: help button at `left`, entry box after it, unit after that.
struct EntryRow {
    const char* help;
    const char* help_caption;
    const char* box;
    std::int32_t max_length;
    const char* unit_label;  // nullptr: no unit
    const char* unit;
};
void AddEntryRow(forms::Form& form, const EntryRow& row, float left, float top, forms::Control* frame);

}  // namespace kelvorin::notch::design
