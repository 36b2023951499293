/*
 * Creates one transparent label on a record form from its design row, with its height supplied by
 * the caller and its font flags chosen by its look.
 */
#include "columns/record_label.h"

namespace kelvorin::columns {

void AddRecordLabel(forms::Form& form, const RecordLabel& design, float height)
{
    forms::Control& label = form.Add(forms::ControlKind::Label, std::string(design.name));
    label.SetCaption(std::string(design.caption));
    label.Move(design.left, design.top, design.width, height);
    label.SetAlignment(design.alignment);
    forms::Font font;
    // Bold sets only bold, Heading sets italic and underline without bold, and Regular sets none
    // of the three.
    font.bold = design.look == LabelLook::Bold;
    font.italic = design.look == LabelLook::Heading;
    font.underline = design.look == LabelLook::Heading;
    label.SetFont(font);
    label.SetTransparent(true);
}

}  // namespace kelvorin::columns
