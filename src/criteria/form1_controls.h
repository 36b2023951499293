#pragma once
// Small builders for the criteria form's design: each adds one control of a
// common sort with its name, place and design content.

#include <cstdint>
#include <string>

#include "forms/form.h"

namespace kelvorin::criteria::design {

// Where a control stands, in twips, relative to its container.
struct Place {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// Height of a one-line box, button row and label.
inline constexpr float kBoxHeight = 300;
inline constexpr float kLabelHeight = 225;
inline constexpr float kTipSide = 240;
// The picture of the small quick-tip buttons.
inline constexpr const char* kTipPicture = "tip";
inline constexpr const char* kQuickTip = "Click for Quick-Tip";
inline constexpr const char* kDiagramTip = "Click for diagram of load entry method.";

forms::Control& AddLabel(forms::Form& form, std::string name, std::string caption, Place place,
                         forms::Control* container = nullptr, std::int16_t index = -1);
// A numeric box: centred text, white unless given another back colour.
forms::Control& AddNumberBox(forms::Form& form, std::string name, std::int16_t index, std::int32_t maxLength,
                             Place place, forms::Control* container = nullptr);
// A free-text box (identification boxes).
forms::Control& AddTextBox(forms::Form& form, std::string name, std::int32_t maxLength, Place place);
forms::Control& AddButton(forms::Form& form, std::string name, std::string caption, Place place,
                          forms::Control* container = nullptr);
forms::Control& AddCheck(forms::Form& form, std::string name, std::string caption, Place place,
                         forms::Control* container = nullptr, std::int16_t index = -1);
forms::Control& AddOption(forms::Form& form, std::string name, std::string caption, Place place,
                          forms::Control* container, std::int16_t index = -1);
forms::Control& AddFrame(forms::Form& form, std::string name, std::string caption, Place place,
                         forms::Control* container = nullptr);
// A small picture button that explains the control beside it.
forms::Control& AddTipButton(forms::Form& form, std::string name, float left, float top,
                             forms::Control* container = nullptr, const char* toolTip = kQuickTip);
forms::Control& AddLine(forms::Form& form, std::string name, float x1, float y1, float x2, float y2,
                        forms::Control* container);

}  // namespace kelvorin::criteria::design
