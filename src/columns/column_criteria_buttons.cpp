// Form18's command buttons and the frame that imports a beam reaction.

#include "columns/column_criteria_design.h"

namespace kelvorin::columns::design {

using forms::ControlKind;

// Positions are offsets from left and top: Command1 starts 120 past CmdOK's 1440 width,
// ImportButton sits 540 below and the import frame 990 below.
void DesignCommandButtons(forms::Form& form, float left, float top)
{
    form.AddPlaced(ControlKind::Button, "CmdOK", " OK Calculate", {left, top, 1440, 420}, nullptr);
    form.AddPlaced(ControlKind::Button, "Command1", " Add Notes", {left + 1560, top, 1320, 420}, nullptr)
        .SetToolTip("Add notes to the prinout.");
    form.AddPlaced(ControlKind::Button3D, "ImportButton", "Import", {left, top + 540, 1020, 330}, nullptr);

    // The frame starts hidden; its children get fixed rectangles with the frame as parent, so they
    // stay put inside it wherever left and top place the frame.
    forms::Control& frame = form.AddPlaced(ControlKind::Frame, "ImportReaction",
                                           "Import from current beam data record...",
                                           {left, top + 990, 2880, 1440}, nullptr);
    frame.SetVisible(false);
    // OptionR1 is set on at creation and OptionR2 is left unset.
    form.AddPlaced(ControlKind::Option, "OptionR1", "R1", {180, 300, 720, 255}, &frame).SetValue(true);
    form.AddPlaced(ControlKind::Option, "OptionR2", "R2", {1020, 300, 720, 255}, &frame);
    form.AddPlaced(ControlKind::CheckBox, "DblReaction", "Double the Reaction", {180, 630, 2280, 255}, &frame);
    form.AddPlaced(ControlKind::Button, "CmdImportOK", "OK", {180, 960, 1020, 360}, &frame);
    form.AddPlaced(ControlKind::Button, "CmdImportCancel", "Cancel", {1380, 960, 1020, 360}, &frame);
}

}  // namespace kelvorin::columns::design
