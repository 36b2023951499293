/*
 * Builds the text a menu shows beside a shortcut: the held modifiers in Ctrl, Alt, Shift order,
 * then the key as F1 to F12 or as the character of its code.
 */
#include "forms/shortcut.h"

namespace kelvorin::forms {

std::string ShortcutText(Shortcut shortcut)
{
    if (!shortcut) return {};
    std::string text;
    if ((shortcut.shift & keys::kCtrlMask) != 0) text += "Ctrl+";
    if ((shortcut.shift & keys::kAltMask) != 0) text += "Alt+";
    if ((shortcut.shift & keys::kShiftMask) != 0) text += "Shift+";
    if (shortcut.key_code >= keys::kF1 && shortcut.key_code <= keys::kF12) {
        // Function keys are numbered from their codes: F4 has code 115, and 115 - 112 + 1 gives
        // "F4".
        return text + "F" + std::to_string(shortcut.key_code - keys::kF1 + 1);
    }
    return text + static_cast<char>(shortcut.key_code);
}

}  // namespace kelvorin::forms
