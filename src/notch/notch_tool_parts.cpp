/*
 * Creation helpers for the design files. Each adds one named control through form.AddPlaced inside
 * the given frame and returns it so callers can style it further. AddEntryRow puts three of them
 * together into the row the frames repeat.
 */
#include "notch/notch_tool_parts.h"

namespace kelvorin::notch::design {

using forms::ControlKind;

forms::Control& HelpButton(forms::Form& form, const char* name, const char* caption, float left, float top,
                           forms::Control* frame)
{
    // The button takes the entry box's height, so the two stand level in a row.
    forms::Control& button = form.AddPlaced(ControlKind::Button, name, caption, {left, top, kHelpWidth, kEntryHeight},
                                            frame);
    button.SetFontBold(true);
    // With no tab stop, Tab passes the help buttons by.
    button.SetTabStop(false);
    return button;
}

forms::Control& EntryBox(forms::Form& form, const char* name, forms::Box box, std::int32_t maxLength,
                         forms::Control* frame)
{
    forms::Control& entry = form.AddPlaced(ControlKind::TextBox, name, "", box, frame);
    entry.SetMaxLength(maxLength);
    return entry;
}

forms::Control& Caption(forms::Form& form, const char* name, const char* caption, forms::Box box,
                        forms::Control* frame)
{
    return form.AddPlaced(ControlKind::Label, name, caption, box, frame);
}

forms::Control& DropDownList(forms::Form& form, const char* name, forms::Box box, forms::Control* frame)
{
    forms::Control& list = form.AddPlaced(ControlKind::ComboBox, name, "", box, frame);
    list.SetStyle(forms::ComboStyle::DropDownList);
    return list;
}

void AddEntryRow(forms::Form& form, const EntryRow& row, float left, float top, forms::Control* frame)
{
    HelpButton(form, row.help, row.help_caption, left, top, frame);
    // Example: with left = 120, the box starts at 840 and the unit at 840 + 1080 + 60 = 1980. The
    // unit sits 30 lower, so its 225-high text is level with the 285-high box.
    const float boxLeft = left + kHelpWidth + 60;
    EntryBox(form, row.box, {boxLeft, top, kEntryWidth, kEntryHeight}, row.max_length, frame);
    // A null unit_label adds no unit, as in the rp row.
    if (row.unit_label != nullptr)
        Caption(form, row.unit_label, row.unit, {boxLeft + kEntryWidth + 60, top + 30, 1320, kLabelHeight}, frame);
}

}  // namespace kelvorin::notch::design
