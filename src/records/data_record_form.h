#pragma once
// The beam data record form Form6: the one-page summary of the beam last
// calculated and tested. Every value is the caption of a label; the design
// places each label where the printout puts it.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::records {

// Client area of Form6 in twips.
inline constexpr float kForm6ClientWidth = 9840;
inline constexpr float kForm6ClientHeight = 9705;

void DesignForm6(state::App& app, forms::Form& form);

}  // namespace kelvorin::records
