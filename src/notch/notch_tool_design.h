#pragma once
// The parts of FormTessivane's design, each in the file named for it: the
// menus, the heading, the member and notch frames, the report frame and the
// tool tips. Every control the tool's handlers name is created here.

#include "forms/form.h"

namespace kelvorin::notch::design {

// Client area of the tool, in twips.
inline constexpr float kToolClientWidth = 11520;
inline constexpr float kToolClientHeight = 7200;

void DesignNotchToolMenus(forms::Form& form);
// Frame1General: project, description, location and date across the top.
void DesignHeadingFrame(forms::Form& form);
// Frame1 "Member Attributes" on the left.
void DesignMemberFrame(forms::Form& form);
// Frame2 " Notch Attributes " at the top right.
void DesignNotchFrame(forms::Form& form);
// Frame3 " Report " at the bottom right.
void DesignReportFrame(forms::Form& form);
void SetNotchToolTips(forms::Form& form);

}  // namespace kelvorin::notch::design
