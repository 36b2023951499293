#pragma once
// The member entry's refusals as the user reads them: each message written
// out line by line (lines joined by one carriage return, an empty line adds
// one more), with its icon and whether a beep comes first. The title is
// always "Kelvorin".

#include "platform/message.h"

namespace kelvorin::testing {

struct EntryNotice {
    const char* text;
    platform::MsgIcon icon;
    bool beep;
};

// The selection form's breadth.
inline constexpr EntryNotice kBreadthRefused{
    "Please enter a valid numeric BREADTH in the same format as shown on the 'quick pick' button headings below.  "
    "Include spaces, if any, and a hyphen before fractions (example: 3-1/2x) and an 'x' immediately following the "
    "breadth.\r"
    "\r"
    "NOTE: Custom Timber nominal breadths and depths may be entered in half inch increments using the CUSTOM VALUES "
    "form.",
    platform::MsgIcon::Information, true};

// The selection form's species and grade.
inline constexpr EntryNotice kSpeciesRefused{
    "Please enter a Species and Grade in exactly the same format as shown on the 'quick pick' button side-headings "
    "below.  Include any spaces between words and numbers.\r"
    "\r"
    "To completely change the species group you must either enter the new species and grade exactly for Kelvorin to "
    "recognize it, or simply return to Criteria Form1 and select a new species group.\r"
    "\r"
    "Custom grades and species are also available.\r"
    "Select 'Custom Values' at the end of the Species list in Criteria Form 1.",
    platform::MsgIcon::Exclamation, true};

// The selection form's depth.
inline constexpr EntryNotice kDepthRefused{
    "Please enter a valid numeric DEPTH in the same format as shown on the 'quick pick' buttons.  Your entry must "
    "also be a beam size in the Kelvorin database.  Please enter NOMINAL lumber sizes for solid sawn lumber and "
    "timbers.\r"
    "\r"
    "2xs and 3xs:  4 to 14 in. (2 in. increments)\r"
    "4xs:  4 to 16 in. (2 in. increments)\r"
    "5x+:  6 to 16 in. (2 in. increments)\r"
    "NOTE: Custom widths and depths in half inch increments may be entered for Timbers using the CUSTOM VALUES "
    "FORM.\r"
    "\r"
    "Glu-Lams: 9 to 54 in. (1-1/2 in. increments)\r"
    "Glu-Lam Headers: 9 to 18 in. (1-1/2 in. increments)\r"
    "So. Pine Glu-Lams: 9-5/8 to 30-1/4 in.\r"
    "(1-3/8 in. increments)\r"
    "\r"
    "See help file on Species, Grades, and Sizes for further information.",
    platform::MsgIcon::Information, true};

// The custom values form's breadth: one line, no icon.
inline constexpr EntryNotice kCustomBreadthRefused{
    "Please enter a valid numeric Breadth in the same format as shown on the 'quick pick' button headings below.  "
    "Include spaces, if any, and the 'x' immediately following the number. You may enter any NOMINAL breadth "
    "between 5 and 14 inches in half-inch increments. Example:  8-1/2x nominal entry will equal a NET (actual) "
    "breadth of 8 inches.",
    platform::MsgIcon::None, true};

// The custom values form's depth: note the two empty lines before the
// glued-laminated ranges.
inline constexpr EntryNotice kCustomDepthRefused{
    "Please enter a valid numeric DEPTH in the same format as shown on the 'quick pick' buttons below.  Your entry "
    "must also be a beam size in the Kelvorin database.\r"
    "\r"
    "Enter NOMINAL lumber sizes: (Seasoned and dressed dimension lumber is 1/2 to 3/4 in. smaller per the NDS and "
    "timbers are 1/2 in. smaller.) \r"
    "\r"
    "2x's range from 4 to 14 in. nominal depth (2 in. increments)\r"
    "4x's range from 4 to 16 in. nominal depth (2 in. increments)\r"
    "Standard 5x+ timbers range from 6 to 16 in. nominal depth (2 in. increments)\r"
    "\r"
    "CUSTOM 5x+ timbers entries may be 5 in. to 20 in. (1/2 in. increments only)\r"
    "Entry example for a NET (actual) 17 in. deep timber: 17-1/2   (Note hyphen and no spaces)\r"
    "\r"
    "\r"
    "Glu-Lams range from 7-1/2 to 54 in. (1-1/2 in. increments)\r"
    "Glu-Lam Headers from 9 to 18 in. (1-1/2 in. increments)",
    platform::MsgIcon::Information, true};

// A glued-laminated header breadth, and a breadth that names no member:
// the same line, no icon, no beep.
inline constexpr EntryNotice kBreadthFormatRefused{
    "Please check Breadth entry for proper format and correct beam breadth. Add a hyphen before fractions with no "
    "spaces and add a small 'x' to breadth without a space.",
    platform::MsgIcon::None, false};

// Repetitive use with a timber or glued-laminated member.
inline constexpr EntryNotice kRepetitiveUseRefused{
    "Please note:\r"
    "\r"
    "GLB and 6x sizes do not qualify for Repetitive Use Values.  Please either 'unselect' the Repetitive Use check "
    "box on the Criteria Form or select a 4x or 2x combination beam breadth.",
    platform::MsgIcon::Information, true};

}  // namespace kelvorin::testing
