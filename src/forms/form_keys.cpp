/*
 * Answers the keys a form handles itself: menu shortcuts by scanning the menu controls in creation
 * order, access keys by walking the other controls in tab order from just after the focused one
 * and then the top-level menus, and Enter by choosing a command button. Tab order is a stable sort
 * on TabIndex, so controls with equal TabIndex keep their creation order. PressControl is the
 * shared action for a pressed control: the focus moves first, then the kind's own effect follows,
 * unless moving the focus closed the form.
 */
#include "forms/form_keys.h"

#include <algorithm>
#include <cctype>

#include "forms/runtime.h"

namespace kelvorin::forms {
namespace {

// These kinds answer the "&" letter of their caption; RunAccessKey passes over every other kind.
bool TakesAccessKey(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::Button3D:
    case ControlKind::Option:
    case ControlKind::CheckBox:
    case ControlKind::Label:
    case ControlKind::Frame: return true;
    default: return false;
    }
}

bool Usable(const Control& control) { return control.EffectivelyVisible() && control.EffectivelyEnabled(); }

// Every control of the form but the menus, in tab order (labels and frames
// keep their place in it, as on the desktop).
std::vector<Control*> InTabOrder(const Form& form)
{
    std::vector<Control*> order = form.Controls();
    // Menus are dropped here because RunAccessKey tries the top-level menus on their own, after
    // the controls.
    std::erase_if(order, [](const Control* c) { return c->Kind() == ControlKind::Menu; });
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    return order;
}

// The order rotated to start just after `from`.
std::vector<Control*> After(std::vector<Control*> order, const Control* from)
{
    const auto found = std::find(order.begin(), order.end(), from);
    // A null or absent `from` leaves the order as it is. Example: A,B,C,D rotated after B gives
    // C,D,A,B, so `from` itself is tried last.
    if (found != order.end()) std::rotate(order.begin(), found + 1, order.end());
    return order;
}

// A label or a frame hands its access key on to the next control that can
// take the focus.
void FocusAfter(Form& form, Control& label)
{
    // If no later control passes these checks, the focus stays where it is.
    for (Control* next : After(InTabOrder(form), &label)) {
        if (CanTakeFocus(next->Kind()) && next->TabStop() && Usable(*next)) {
            next->SetFocus();
            return;
        }
    }
}

bool HasItems(const Form& form, const Control& menu)
{
    const auto children = form.ChildrenOf(&menu);
    return std::any_of(children.begin(), children.end(),
                       [](const Control* c) { return c->Kind() == ControlKind::Menu; });
}

}  // namespace

char AccessKeyOf(std::string_view caption)
{
    // The loop stops one character short of the end, so a trailing "&" gives no key. Example "Save
    // && &Exit": the "&&" pair is skipped as a whole, then "&E" returns 'E'.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const auto next = static_cast<unsigned char>(caption[i + 1]);
        // Only ASCII letters and digits count; an "&" before anything else ends the search with 0
        // rather than looking for a later "&".
        return std::isalnum(next) != 0 && next < 0x80 ? static_cast<char>(std::toupper(next)) : '\0';
    }
    return '\0';
}

bool IsAccessKeyChord(std::int16_t keyCode, std::int16_t shift)
{
    // Alt must be set and Ctrl clear; the Shift bit is ignored.
    if ((shift & keys::kAltMask) == 0 || (shift & keys::kCtrlMask) != 0) return false;
    return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9');
}

bool MenuItemAvailable(const Control& item)
{
    // Climbs through the containers using each level's own Visible and Enabled flags, so a hidden
    // or disabled parent menu blocks all its items.
    for (const Control* at = &item; at != nullptr; at = at->Container()) {
        if (!at->Visible() || !at->Enabled()) return false;
    }
    return true;
}

bool RunMenuShortcut(Form& form, std::int16_t keyCode, std::int16_t shift)
{
    for (Control* item : form.Controls()) {
        // The first available match in creation order runs; an unavailable match does not stop the
        // search for a later one.
        if (item->Kind() != ControlKind::Menu || !item->MenuShortcut().Matches(keyCode, shift)) continue;
        if (!MenuItemAvailable(*item)) continue;
        item->RaiseClick();
        return true;
    }
    return false;
}

bool RunAccessKey(Form& form, Control* from, char key)
{
    // Starting after the focused control means repeated presses of a key shared by several
    // controls move on through them.
    for (Control* control : After(InTabOrder(form), from)) {
        if (!TakesAccessKey(control->Kind()) || !Usable(*control) || AccessKeyOf(control->Caption()) != key) continue;
        if (control->Kind() == ControlKind::Label || control->Kind() == ControlKind::Frame) {
            FocusAfter(form, *control);
        } else {
            PressControl(*control);
        }
        return true;
    }
    // Only the menu bar's own items are searched here, and only after no control took the key.
    for (Control* menu : form.ChildrenOf(nullptr)) {
        if (menu->Kind() != ControlKind::Menu || !MenuItemAvailable(*menu)) continue;
        if (AccessKeyOf(menu->Caption()) != key) continue;
        menu->RaiseClick();  // the desktop's Click of a menu as it opens
        // A top-level item without sub-menus is only clicked.
        if (form.Loaded() && HasItems(form, *menu)) form.runtime().NotifyMenuDroppedDown(*menu);
        return true;
    }
    return false;
}

void PressControl(Control& control)
{
    if (CanTakeFocus(control.Kind())) {
        control.SetFocus();
        // The form's activation or a focus handler closed the form: the
        // press goes no further.
        const Form& form = control.form();
        if (!form.Loaded() || !form.Visible() || !form.Holds(control)) return;
    }
    switch (control.Kind()) {
    case ControlKind::Option:
        if (control.Value() != 0) {
            control.RaiseClick();  // pressing the chosen option clicks again
        } else {
            control.SetValue(true);
        }
        break;
    // Value 1 becomes 0 and any other value becomes 1.
    case ControlKind::CheckBox: control.SetValue(static_cast<std::int16_t>(control.Value() == 1 ? 0 : 1)); break;
    case ControlKind::TextBox: break;
    default: control.RaiseClick(); break;
    }
}

bool IsCommandButton(const Control& control)
{
    return control.Kind() == ControlKind::Button || control.Kind() == ControlKind::Button3D;
}

Control* EnterButton(const Form& form, Control* focused)
{
    // A multi-line box keeps Enter for its own text.
    if (focused != nullptr && focused->Kind() == ControlKind::TextBox && focused->MultiLine()) return nullptr;
    Control* button = form.DefaultButton();
    if (button == nullptr || !Usable(*button)) return nullptr;
    // The focused button takes Enter only when a usable default button exists; with none, Enter
    // stays an ordinary key even on a button.
    if (focused != nullptr && IsCommandButton(*focused)) return focused;
    return button;
}

}  // namespace kelvorin::forms
