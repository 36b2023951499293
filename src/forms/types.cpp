/*
 * Classifies control kinds: which can hold the focus (boxes, buttons, options and check boxes) and
 * which hold other controls (frames, panels, pictures and menus).
 */
#include "forms/types.h"

namespace kelvorin::forms {

bool CanTakeFocus(ControlKind kind)
{
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::Button:
    case ControlKind::Button3D:
    case ControlKind::Option:
    case ControlKind::CheckBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        return true;
    default:
        return false;
    }
}

bool IsContainer(ControlKind kind)
{
    return kind == ControlKind::Frame || kind == ControlKind::Panel || kind == ControlKind::Picture ||
           kind == ControlKind::Menu;
}

}  // namespace kelvorin::forms
