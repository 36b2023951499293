#pragma once
// The parts of Form18's design, each laying out one area of the form.

#include "forms/form.h"

namespace kelvorin::columns::design {

// The identification boxes, the criteria boxes, the material, value group
// and column type options, the species panel and the modifiers.
void DesignCriteriaFrame(forms::Form& form);
// The column's cross-section and elevation drawn from lines, shapes and labels.
void DesignColumnPicture(forms::Form& form, forms::Box area);
// " OK Calculate", " Add Notes", "Import" and the hidden import frame.
void DesignCommandButtons(forms::Form& form, float left, float top);
// The hidden stud panel with its design contents.
void DesignStudPanel(forms::Form& form, forms::Box area);
void DesignColumnMenus(forms::Form& form);

}  // namespace kelvorin::columns::design
