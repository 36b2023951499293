/*
 * Carries out a user's actions on forms and controls. Each action runs as one event through
 * FormRuntime::Run, and its work checks reachability when the runtime runs it, so a hidden,
 * disabled or blocked target is left alone. A key passes in turn through menu shortcuts, the
 * default button, KeyDown handlers, access keys and finally the text edit. Any step can end that
 * chain, and a handler that unloads the form also stops it.
 */
#include "forms/user_input.h"

#include <algorithm>
#include <climits>

#include "forms/form_keys.h"
#include "forms/utf8.h"

namespace kelvorin::forms::user {
namespace {

bool Reachable(const Control& control)
{
    const Form& form = control.form();
    // A form blocked by a modal form fails TakesUserInput, and a control inside a hidden or
    // disabled container fails the effective checks.
    return form.Loaded() && form.Visible() && form.runtime().TakesUserInput(form) && control.EffectivelyVisible() &&
           control.EffectivelyEnabled();
}

void Perform(Control& control, std::string_view event, const std::function<void()>& action)
{
    FormRuntime& runtime = control.form().runtime();
    runtime.Run(ControlEvent(control, event), [&] {
        if (Reachable(control)) action();
    });
}

// How many more characters MaxLength lets into the box.
std::int32_t Room(const Control& box)
{
    // A MaxLength of 0 means no limit. Otherwise the selection is about to be replaced, so it
    // counts as free space: with MaxLength 10 and 8 characters, 3 of them selected, 10 - 5 leaves
    // room for 5.
    if (box.MaxLength() == 0) return INT32_MAX;
    const std::int32_t kept = utf8::Length(box.Text()) - box.SelLength();
    return std::max<std::int32_t>(0, box.MaxLength() - kept);
}

void Backspace(Control& box)
{
    // With no selection, the character before the caret is selected first so that one
    // ReplaceSelection removes it. A caret at 0 removes nothing.
    if (box.SelLength() == 0) {
        if (box.SelStart() == 0) return;
        const std::int32_t caret = box.SelStart();
        box.SetSelStart(caret - 1);
        box.SetSelLength(1);
    }
    box.ReplaceSelection("");
}

bool Editable(const Control& box)
{
    if (box.Kind() != ControlKind::TextBox && box.Kind() != ControlKind::ComboBox) return false;
    // A drop-down list combo has no text to edit.
    if (box.Kind() == ControlKind::ComboBox && box.Style() == ComboStyle::DropDownList) return false;
    return !box.Locked();
}

void Edit(Control& box, std::int16_t character)
{
    if (!Editable(box)) return;
    if (character == keys::kBack) {
        Backspace(box);
        return;
    }
    // Enter inserts CR LF, two characters, so it needs room for both. In a single-line box Enter
    // falls through to the control-character check below and is dropped.
    if (character == keys::kReturn && box.MultiLine()) {
        if (Room(box) >= 2) box.ReplaceSelection("\r\n");
        return;
    }
    if (character < 32 || character > 255) return;
    if (Room(box) < 1) return;
    box.ReplaceSelection(std::string(1, static_cast<char>(character)));
}

void PressCharacter(Control& control, std::int16_t character)
{
    control.RaiseKeyPress(character);
    // A character that is zero after KeyPress means no edit takes place.
    if (character != 0) Edit(control, character);
}

// KeyDown, the form's first when it previews keys. False when a handler
// swallowed the key or unloaded the form.
bool KeyDown(Control& control, std::int16_t& keyCode, std::int16_t shift)
{
    Form& form = control.form();
    if (form.KeyPreview() && form.on_key_down) {
        // The handler is copied before it is called, so it stays alive even if the call replaces
        // form.on_key_down.
        auto handler = form.on_key_down;
        handler(form, keyCode, shift);
        if (keyCode == 0 || !form.Loaded()) return false;
    }
    control.RaiseKeyDown(keyCode, shift);
    return keyCode != 0 && form.Loaded();
}

// Enter, with Shift or alone: the key of the default button.
bool IsEnter(std::int16_t keyCode, std::int16_t shift)
{
    // Shift+Enter (shift 1) counts as Enter, while Ctrl+Enter or Alt+Enter does not.
    return keyCode == keys::kReturn && (shift & (keys::kCtrlMask | keys::kAltMask)) == 0;
}

}  // namespace

void Focus(Control& control)
{
    Perform(control, "GotFocus", [&] { control.SetFocus(); });
}

void Click(Control& control)
{
    Perform(control, "Click", [&] { PressControl(control); });
}

void DblClick(Control& control)
{
    Perform(control, "DblClick", [&] { control.RaiseDblClick(); });
}

bool Key(Control& control, std::int16_t keyCode, std::int16_t shift)
{
    // Set only when every step passed the key on with the form still loaded. It stays false when
    // the control cannot be reached.
    bool unused = false;
    Perform(control, "KeyDown", [&] {
        Form& form = control.form();
        if (RunMenuShortcut(form, keyCode, shift)) return;
        // The focused control is passed along so that EnterButton can choose it when it is a
        // command button.
        if (Control* button = IsEnter(keyCode, shift) ? EnterButton(form, &control) : nullptr) {
            button->RaiseClick();
            return;
        }
        if (!KeyDown(control, keyCode, shift)) return;
        // Access keys come after KeyDown, so a handler that zeroes the key also stops the access
        // key.
        if (IsAccessKeyChord(keyCode, shift)) {
            RunAccessKey(form, &control, static_cast<char>(keyCode));
            return;
        }
        if (keyCode == keys::kBack || keyCode == keys::kReturn) {
            PressCharacter(control, keyCode);
            // Enter on a focused command button raises KeyPress first, then Click, but only if the
            // form is still loaded.
            if (keyCode == keys::kReturn && IsCommandButton(control) && form.Loaded()) control.RaiseClick();
            return;
        }
        unused = form.Loaded();
    });
    return unused;
}

void FormKey(Form& form, std::int16_t keyCode, std::int16_t shift)
{
    form.runtime().Run(FormEvent(form, "KeyDown"), [&] {
        if (!form.Loaded() || !form.Visible() || !form.runtime().TakesUserInput(form)) return;
        if (RunMenuShortcut(form, keyCode, shift)) return;
        if (Control* button = IsEnter(keyCode, shift) ? EnterButton(form, nullptr) : nullptr) {
            button->RaiseClick();
            return;
        }
        // The form's handler runs whether or not KeyPreview is set, because there is no control to
        // receive the key.
        if (form.on_key_down) {
            auto handler = form.on_key_down;
            handler(form, keyCode, shift);
            if (keyCode == 0 || !form.Loaded()) return;
        }
        if (IsAccessKeyChord(keyCode, shift)) RunAccessKey(form, nullptr, static_cast<char>(keyCode));
    });
}

void DeleteForward(Control& control, std::int16_t shift)
{
    Perform(control, "KeyDown", [&] {
        std::int16_t keyCode = keys::kDelete;
        if (!KeyDown(control, keyCode, shift) || !Editable(control)) return;
        // With no selection, the character after the caret is selected. A caret at the end of the
        // text deletes nothing.
        if (control.SelLength() == 0) {
            if (control.SelStart() >= utf8::Length(control.Text())) return;
            const std::int32_t caret = control.SelStart();
            control.SetSelStart(caret);
            control.SetSelLength(1);
        }
        control.ReplaceSelection("");
    });
}

void TypeChar(Control& control, char character)
{
    Perform(control, "KeyPress", [&] {
        control.SetFocus();
        PressCharacter(control, static_cast<std::int16_t>(static_cast<unsigned char>(character)));
    });
}

void Type(Control& control, const std::string& text)
{
    // Each character is its own event, so reachability is checked again after a handler runs; a
    // character typed after the box is hidden does nothing.
    for (char character : text) TypeChar(control, character);
}

void KeyUp(Control& control, std::int16_t keyCode, std::int16_t shift)
{
    Perform(control, "KeyUp", [&] { control.RaiseKeyUp(keyCode, shift); });
}

void TypeKeys(Control& control, const std::string& text)
{
    for (char character : text) {
        TypeChar(control, character);
        // The character's code is also the key code passed to KeyUp.
        KeyUp(control, static_cast<std::int16_t>(static_cast<unsigned char>(character)));
    }
}

void Paste(Control& control, const std::string& text)
{
    Perform(control, "Change", [&] {
        // The text stays as it is when the box is Locked or when the Paste handler refuses it.
        if (control.Locked() || !control.RaisePaste(text)) return;
        const std::int32_t room = Room(control);
        // The text is cut to the room left: with room 3, pasting "hello" inserts "hel".
        control.ReplaceSelection(room >= utf8::Length(text) ? text : utf8::Mid(text, 0, room));
    });
}

void Select(Control& control, std::int32_t start, std::int32_t length)
{
    Perform(control, "Click", [&] {
        control.SetSelStart(start);
        control.SetSelLength(length);
    });
}

void ChooseItem(Control& control, std::int16_t index)
{
    Perform(control, "Click", [&] {
        control.SetFocus();
        control.SetListIndex(index);
    });
}

void CloseBox(Form& form)
{
    form.runtime().Run(FormEvent(form, "QueryUnload"), [&] {
        // The form is unloaded with the user-close reason only while it is loaded and takes input.
        if (form.Loaded() && form.runtime().TakesUserInput(form)) form.Unload(UnloadMode::UserClose);
    });
}

void ActivateWindow(Form& form)
{
    form.runtime().Run(FormEvent(form, "Activate"), [&] {
        if (form.runtime().TakesUserInput(form)) form.runtime().Activate(form);
    });
}

}  // namespace kelvorin::forms::user
