#pragma once
// Small builders for the designs of the diagram forms: each adds one control
// with its name, place and design content.

#include <cstdint>
#include <string>

#include "forms/form.h"

namespace kelvorin::statics::diagram {

using forms::Box;

// A transparent label without border.
forms::Control& AddLabel(forms::Form& form, std::string name, std::string caption, Box box, std::int16_t index = -1,
                         forms::Control* container = nullptr);
// An opaque label with a single border, its caption centred.
forms::Control& AddBoxedLabel(forms::Form& form, std::string name, std::string caption, Box box,
                              forms::Color back, std::int16_t index = -1);
forms::Control& AddLine(forms::Form& form, std::string name, float x1, float y1, float x2, float y2,
                        forms::Control* container = nullptr);
forms::Control& AddButton(forms::Form& form, std::string name, std::string caption, Box box);

// A support: three lines named name1..name3 (left side, base, right side)
// with the apex at (x, apexY) and a base of the given width at baseY.
void AddSupport(forms::Form& form, const std::string& name, int first, float x, float apexY, float baseY,
                float baseWidth);

}  // namespace kelvorin::statics::diagram
