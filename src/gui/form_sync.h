#pragma once
// Model to view for a form's window: caption, border, geometry, mouse
// pointer, window state and back colour.

#include <Qt>

#include "forms/form.h"
#include "gui/form_window.h"
#include "gui/twips_scale.h"

namespace kelvorin::gui {

// A form has a title bar unless it has no border, or neither a control box
// nor a caption (a bare panel such as the busy form).
bool HasTitleBar(const forms::Form& form);
// The window frame the form's design gives: title bar, control box, the
// minimise and maximise buttons, a fixed or sizable border.
Qt::WindowFlags WindowFlagsFor(const forms::Form& form);
// New flags hide a window: one on screen is shown again.
void SyncWindowFlags(FormWindow& window, Qt::WindowFlags flags);

// The window's outer position at the form's Left and Top, its client area
// the form's ScaleWidth by ScaleHeight below the menu bar. A form with a
// fixed border cannot be resized.
void SyncFormGeometry(FormWindow& window, const forms::Form& form, const TwipsScale& scale);
// Normal, minimised or maximised.
void SyncFormState(FormWindow& window, const forms::Form& form);
// Caption, mouse pointer and back colour. The caller puts the flags, the
// geometry and the state on the window only when the model's change, so
// that a window the user resized or minimised stays so.
void SyncFormLook(FormWindow& window, const forms::Form& form);

}  // namespace kelvorin::gui
