#pragma once
// The keys a form answers itself, as the desktop's forms do: menu shortcuts
// (translated before KeyDown, so KeyDown never sees a key that ran one),
// access keys (Alt with the letter or digit after "&" in a caption, once
// KeyDown has let the key through) and Enter for the default button (which
// takes the key from KeyDown and KeyPress, as the desktop's does).

#include <cstdint>
#include <string_view>

#include "forms/form.h"

namespace kelvorin::forms {

// The access key of a caption: the letter (upper case) or digit after a
// single "&"; 0 for none ("&&" is a plain "&").
char AccessKeyOf(std::string_view caption);

// Whether the key is an access key chord: Alt (Shift allowed, not Ctrl) with
// a letter or digit.
bool IsAccessKeyChord(std::int16_t keyCode, std::int16_t shift);

// A menu item can be chosen: it and every menu above it are visible and
// enabled.
bool MenuItemAvailable(const Control& item);

// Runs the menu item whose shortcut the key is, if it can be chosen now.
// True when one ran.
bool RunMenuShortcut(Form& form, std::int16_t keyCode, std::int16_t shift);

// Carries out an access key typed with the focus on `from` (or on no
// control): among the form's controls in tab order after `from` a button is
// clicked, an option chosen, a check box toggled, and a label or frame
// moves the focus to the next control after it; else a top-level menu item
// is clicked and, when it holds items, dropped down. Hidden and disabled
// controls take none. True when something took the key.
bool RunAccessKey(Form& form, Control* from, char key);

// The button Enter presses with the focus on `focused`: the focused
// command button itself, else the form's default button, when that can be
// pressed (visible and enabled); nullptr when Enter is an ordinary key
// (no usable default button, or the focus in a multi-line box).
Control* EnterButton(const Form& form, Control* focused);

// What a click or an access key does to a control: the focus moves to it
// when it can take it, then a button raises Click, an option is chosen, a
// check box toggles, a menu item runs.
void PressControl(Control& control);

// A command button, plain or 3-D.
bool IsCommandButton(const Control& control);

}  // namespace kelvorin::forms
