/*
 * Builds the text of the tool's help messages and wires the help buttons and the Help menu to show
 * them. Each multi-line message is a table of lines joined by the platform's message-line join,
 * and an empty line stands for the blank line between paragraphs. The button table is built once,
 * on the first call of NotchHelpButtons, and kept in a function-local static. The button handlers
 * hold references into that table, so it must live as long as the handlers do.
 */
#include "notch/notch_help.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/message.h"

namespace kelvorin::notch {
namespace {

// An empty line in a table stands for the empty line between paragraphs.
std::string Lines(std::initializer_list<std::string_view> lines)
{
    // The initializer list is copied into a vector before the join.
    const std::vector<std::string_view> table(lines);
    return platform::JoinMessageLines(table);
}

// The closing line shared by the rd, t and rp messages.
const std::string kDnTool = "This is a tool to calculate the 'dn' at the location shown in the diagram.";

std::vector<HelpButtonText> BuildHelpButtons()
{
    // Single-paragraph messages are plain literals and skip Lines; the others join their lines.
    return {
        {"Vbutton",
         Lines({"V is the maximum shear force in pounds at the support receiving the proposed notch. ",
                "The shear force shall not be reduced by neglecting adjacent loads within a distance equal to the "
                "depth of the member as described in the NDS 3.4.3",
                "Example: enter 2360, do not enter a comma as a thousand separator."})},
        {"Bbutton",
         Lines({"b is the member Breadth (horizontal width).",
                "Enter the Breadth in inches plus decimal fraction (if any).",
                "Example: 6x nominal member breadth, enter  5.5"})},
        {"Dbutton",
         Lines({"d is the member Depth (vertical height).", "Enter the Depth in inches plus decimal fraction (if any).",
                "Example: 8 inch nominal member depth, enter  7.25"})},
        {"Fvbutton",
         Lines({"Fv is the BASE value for shear strength, before adjustments, as designated in the NDS supplement.", "",
                "Enter the Fv Base Value in psi. You may edit this box along with the Species and Grade."})},
        {"NDSbutton",
         "NDS is the National Design Specification\u00AE as published by the American Forest and Paper Association. "
         "The appropriate year/edition will be specified in the building code in force in your jurisdiction."},
        {"Cmbutton",
         "Cm is the Wet Use modification factor for wood members that will be used in service with moisture content "
         "exceeding 19% for an extended period of time."},
        {"Chbutton",
         "Ch is the Shear Stress Factor available in the 91 and 97 NDS allowing an increase (double) to the shear "
         "values if the member has No splits, checks or shakes per NDS Supplement Tables 4A, 4B, 4C, and 4D."},
        {"Cdbutton",
         Lines({"Cd is the Load Duration Factor as described in the NDS 2.3.2.", "",
                "Frequently Used Load Duration factors are:", "", "1.00 - Ten year normal cccupancy live load",
                "1.15 - Two month snow load", "1.25 - Seven day construction load", "0.90 - Permanent dead load"})},
        {"dnButton",
         Lines({"dn is the depth remaining at the notch critical point.",
                "Enter the member Depth remaining in inches plus decimal fraction (if any).", "",
                "The dn entered (or auto-calculated) must be at least the depth noted below the input box."})},
        {"eButton",
         Lines({"e is the length of the notch inward from the point of critical shear as shown in the diagram.",
                "If e is greater than dn, the shear is calculated as a member with a depth equal to dn.", "",
                "Enter the distance in inches plus decimal fraction (if any)."})},
        {"rdButton",
         Lines({"rd is the rafter depth as shown in the diagram.",
                "Enter the rafter depth in inches plus decimal fraction (if any).",
                "Allow for the seat cut, if applicable.", "", kDnTool})},
        {"tButton",
         Lines({"t is the wall breadth as shown in the diagram.",
                "Enter the wall breadth in inches plus decimal fraction (if any).", "", kDnTool})},
        {"rpButton",
         Lines({"rp is the Roof Pitch in inches of rise per horizontal foot.",
                "Enter the roof pitch in inches plus decimal fraction (if any).  To enter the angle of rise in degrees "
                "instead, click the 'roof pitch' button to the right and to return to roof pitch, click it again.",
                "", kDnTool})},
    };
}

}  // namespace

std::span<const HelpButtonText> NotchHelpButtons()
{
    // The static is built on the first call, and C++ runs that initialization once even if callers
    // overlap. The returned span views it for the rest of the program.
    static const std::vector<HelpButtonText> buttons = BuildHelpButtons();
    return buttons;
}

std::string NotchToolHelpText()
{
    // The empty strings between the procedure's steps give the blank lines that separate them.
    return Lines({"Most items in the Tessivane for Notches form have explanations built-in. Hold your cursor over an "
                  "input box for tool tips or click on the raised buttons with titles to the left of the input "
                  "boxes.  The NDS 3.4.3.2 has a full explanation of the calculations and formulas for checking the "
                  "shear at notched members.",
                  "", "Procedure:",
                  "1. Select the member type and shape, enter Shear V in lbs. without any reductions taken. Then "
                  "enter a breadth and depth in decimal inches. (Select appropriate net sizes by clicking on the "
                  "Select Standard Sizes button).",
                  "", "2. Select the specie, NDS edition, values and adjustment factors.", "",
                  "3. Select your Notch type and enter the 'dn' (depth remaining at notch). Please note the dn must "
                  "be larger than the Minimum dn shown directly below this input box. Enter any additional "
                  "dimensions that are requested (identified in the diagram to the right).",
                  "", "4. Click the 'OK Calculate' button to generate a report.", "",
                  "You may print or save your report (use the *.TVD extension)."});
}

void WireNotchHelp(state::App& app, forms::Form& form)
{
    // Each lambda captures its help entry by reference. The entry lives in the static vector, so
    // the reference stays valid after this loop ends.
    for (const HelpButtonText& help : NotchHelpButtons()) {
        form.Ctl(help.button).on_click = [&app, &help](forms::Control&) {
            app.platform().ShowMessage(help.message, platform::MsgIcon::None, platform::MsgButtons::Ok,
                                       {.title = "Tessivane"});
        };
    }
    // The menu's text is rebuilt on each click rather than stored.
    form.Ctl("MnuHelp").on_click = [&app](forms::Control&) {
        app.platform().ShowMessage(NotchToolHelpText(), platform::MsgIcon::None, platform::MsgButtons::Ok,
                                   {.title = "Tessivane Help"});
    };
}

}  // namespace kelvorin::notch
