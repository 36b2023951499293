/*
 * Creates the controls of the criteria form. Each builder adds a control of one kind to the form,
 * sets the properties of that kind, and then sets its container and bounds through Placed. Number
 * boxes get centred black text on white and an optional array index, while plain text boxes are
 * white and never indexed or contained. Tip buttons are fixed-size picture buttons, and lines take
 * two end points instead of a rectangle. Each builder returns the added control, so callers can
 * set more on it or use it as a container.
 */
#include "criteria/form1_controls.h"

#include "criteria/form1_colors.h"

namespace kelvorin::criteria::design {
namespace {

using forms::ControlKind;

// The shared tail of every builder except AddLine: it sets the container first, then left, top,
// width and height from the Place, and returns the same control.
forms::Control& Placed(forms::Control& control, const Place& place, forms::Control* container)
{
    control.SetContainer(container);
    control.Move(place.left, place.top, place.width, place.height);
    return control;
}

}  // namespace

forms::Control& AddLabel(forms::Form& form, std::string name, std::string caption, Place place,
                         forms::Control* container, std::int16_t index)
{
    forms::Control& label = form.Add(ControlKind::Label, std::move(name), index);
    label.SetCaption(std::move(caption));
    // Labels are the only kind made transparent here.
    label.SetTransparent(true);
    return Placed(label, place, container);
}

forms::Control& AddNumberBox(forms::Form& form, std::string name, std::int16_t index, std::int32_t maxLength,
                             Place place, forms::Control* container)
{
    // Number boxes take an index like labels, checks and options; the buttons, frames, text boxes
    // and lines built here are never indexed.
    forms::Control& box = form.Add(ControlKind::TextBox, std::move(name), index);
    box.SetMaxLength(maxLength);
    box.SetAlignment(forms::Alignment::Center);
    // White and black are only the starting colours; the live-load and overhang colours of
    // form1_colors.h are not applied here.
    box.SetBackColor(kBoxWhite);
    box.SetForeColor(forms::kBlack);
    return Placed(box, place, container);
}

forms::Control& AddTextBox(forms::Form& form, std::string name, std::int32_t maxLength, Place place)
{
    forms::Control& box = form.Add(ControlKind::TextBox, std::move(name));
    box.SetMaxLength(maxLength);
    box.SetBackColor(kBoxWhite);
    // Plain text boxes always sit on the form itself, with no container.
    return Placed(box, place, nullptr);
}

forms::Control& AddButton(forms::Form& form, std::string name, std::string caption, Place place,
                          forms::Control* container)
{
    forms::Control& button = form.Add(ControlKind::Button3D, std::move(name));
    button.SetCaption(std::move(caption));
    return Placed(button, place, container);
}

forms::Control& AddCheck(forms::Form& form, std::string name, std::string caption, Place place,
                         forms::Control* container, std::int16_t index)
{
    forms::Control& check = form.Add(ControlKind::CheckBox, std::move(name), index);
    check.SetCaption(std::move(caption));
    return Placed(check, place, container);
}

forms::Control& AddOption(forms::Form& form, std::string name, std::string caption, Place place,
                          forms::Control* container, std::int16_t index)
{
    forms::Control& option = form.Add(ControlKind::Option, std::move(name), index);
    option.SetCaption(std::move(caption));
    return Placed(option, place, container);
}

forms::Control& AddFrame(forms::Form& form, std::string name, std::string caption, Place place,
                         forms::Control* container)
{
    forms::Control& frame = form.Add(ControlKind::Frame, std::move(name));
    frame.SetCaption(std::move(caption));
    return Placed(frame, place, container);
}

forms::Control& AddTipButton(forms::Form& form, std::string name, float left, float top,
                             forms::Control* container, const char* toolTip)
{
    forms::Control& button = form.Add(ControlKind::Button3D, std::move(name));
    // Every tip button shares the kTipPicture image and a kTipSide square, so only its position
    // and tool tip differ.
    button.SetPictureName(kTipPicture);
    button.SetToolTip(toolTip);
    // Taking it out of the tab order means Tab passes over it.
    button.SetTabStop(false);
    return Placed(button, {left, top, kTipSide, kTipSide}, container);
}

forms::Control& AddLine(forms::Form& form, std::string name, float x1, float y1, float x2, float y2,
                        forms::Control* container)
{
    forms::Control& line = form.Add(ControlKind::Line, std::move(name));
    // Lines skip Placed: the container is still set first, but a line takes two end points instead
    // of a rectangle.
    line.SetContainer(container);
    line.SetLineEnds(x1, y1, x2, y2);
    return line;
}

}  // namespace kelvorin::criteria::design
