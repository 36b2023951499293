#pragma once
// The criteria form's controls, designed family by family in reading order:
// identification across the top, span and unbraced lengths, span types and
// the load tables, limits and options, material and steel, the commands and
// the status line. Each function adds its controls with their design content.

#include "forms/form.h"

namespace kelvorin::criteria::design {

// The form's client area, in twips.
inline constexpr float kClientWidth = 13320;
inline constexpr float kClientHeight = 7440;

void DesignIdentification(forms::Form& form);
void DesignSpanRow(forms::Form& form);
void DesignSpanTypes(forms::Form& form);
void DesignUniformLoad(forms::Form& form);
void DesignPointLoads(forms::Form& form);
void DesignPartialLoads(forms::Form& form);
void DesignPsfPanel(forms::Form& form);
void DesignHipsPanel(forms::Form& form);
void DesignMultiSpanPanel(forms::Form& form);
void DesignLimits(forms::Form& form);
void DesignWoodOptions(forms::Form& form);
void DesignSteelPanel(forms::Form& form);
void DesignCommands(forms::Form& form);
void DesignSpeciesGroups(forms::Form& form);
void DesignMenus(forms::Form& form);

}  // namespace kelvorin::criteria::design
