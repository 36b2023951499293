/*
 * Adds single controls to a form at a given box and returns the new control, so callers can chain
 * further settings onto it. AddBoxedLabel builds on AddLabel and undoes its transparency.
 * AddSupport draws a triangle from three AddLine calls.
 */
#include "statics/load_diagram_controls.h"

namespace kelvorin::statics::diagram {

using forms::ControlKind;

forms::Control& AddLabel(forms::Form& form, std::string name, std::string caption, Box box, std::int16_t index,
                         forms::Control* container)
{
    forms::Control& label = form.Add(ControlKind::Label, std::move(name), index);
    if (container != nullptr) label.SetContainer(container);
    label.SetCaption(std::move(caption));
    label.SetTransparent(true);
    label.Move(box.left, box.top, box.width, box.height);
    return label;
}

forms::Control& AddBoxedLabel(forms::Form& form, std::string name, std::string caption, Box box,
                              forms::Color back, std::int16_t index)
{
    forms::Control& label = AddLabel(form, std::move(name), std::move(caption), box, index);
    // Overrides the transparency AddLabel has just set, so the back colour shows.
    label.SetTransparent(false);
    label.SetBackColor(back);
    label.SetBorderStyle(1);
    label.SetAlignment(forms::Alignment::Center);
    return label;
}

forms::Control& AddLine(forms::Form& form, std::string name, float x1, float y1, float x2, float y2,
                        forms::Control* container)
{
    forms::Control& line = form.Add(ControlKind::Line, std::move(name));
    if (container != nullptr) line.SetContainer(container);
    line.SetLineEnds(x1, y1, x2, y2);
    return line;
}

forms::Control& AddButton(forms::Form& form, std::string name, std::string caption, Box box)
{
    forms::Control& button = form.Add(ControlKind::Button3D, std::move(name));
    button.SetCaption(std::move(caption));
    button.Move(box.left, box.top, box.width, box.height);
    return button;
}

void AddSupport(forms::Form& form, const std::string& name, int first, float x, float apexY, float baseY,
                float baseWidth)
{
    // Example: x 1200 with a base width of 420 spans the base from 990 to 1410. With first 4, the
    // lines are named name4, name5 and name6.
    const float half = baseWidth / 2;
    AddLine(form, name + std::to_string(first), x, apexY, x - half, baseY);
    AddLine(form, name + std::to_string(first + 1), x - half, baseY, x + half, baseY);
    AddLine(form, name + std::to_string(first + 2), x + half, baseY, x, apexY);
}

}  // namespace kelvorin::statics::diagram
