#pragma once
// What a user does, as the forms see it: clicks, keys, typing, pasting,
// choosing list items, closing and activating windows. Each action is one
// event run by the runtime; actions on hidden or disabled controls, or on
// forms behind a modal form, do nothing.

#include <cstdint>
#include <string>

#include "forms/runtime.h"

namespace kelvorin::forms::user {

// Focus moves to a focusable control, then it is clicked: a button raises
// Click, an option is selected, a check box toggles, a menu item runs.
void Click(Control& control);
void DblClick(Control& control);
// Tab or a click into a box.
void Focus(Control& control);
// One key with the focus on the control. A menu shortcut runs its item
// first; Enter with a default button presses it (or the focused command
// button); otherwise KeyDown (the form's first when it previews keys), then
// an access key (Alt with a letter or digit) is carried out, or for
// Backspace and Enter KeyPress and, unless cancelled, the edit of a text
// box, and Enter presses a focused command button. True when the key went
// on unused, for the view to do its own part (move a caret, press Space).
bool Key(Control& control, std::int16_t keyCode, std::int16_t shift = 0);
// A key on a form whose window has the focus with no control on it: the
// shortcut, Enter for the default button, the form's KeyDown, then the
// access key.
void FormKey(Form& form, std::int16_t keyCode, std::int16_t shift = 0);
// The Delete key: KeyDown, then, unless swallowed, the selection or else the
// character after the caret goes from a text box in one change.
void DeleteForward(Control& control, std::int16_t shift = 0);
// The key released after Key or TypeChar: KeyUp of the control.
void KeyUp(Control& control, std::int16_t keyCode, std::int16_t shift = 0);
// A character typed: KeyPress, then the edit (one change per character).
void TypeChar(Control& control, char character);
// Typing a whole text, character by character.
void Type(Control& control, const std::string& text);
// Typing as a keyboard does: each character pressed, then released (its
// KeyUp carries the character's code).
void TypeKeys(Control& control, const std::string& text);
// Pasting (or dropping) text: unless the box's Paste rule refuses it, it
// replaces the selection in one change, cut to MaxLength.
void Paste(Control& control, const std::string& text);
// Moves the caret or the selection of a text box.
void Select(Control& control, std::int32_t start, std::int32_t length);
// Chooses an item of a combo or list box.
void ChooseItem(Control& control, std::int16_t index);
// The window's close box: unload with the user-close reason.
void CloseBox(Form& form);
// The user brings another window of the program to the front.
void ActivateWindow(Form& form);

}  // namespace kelvorin::forms::user
