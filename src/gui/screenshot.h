#pragma once
// A picture of a form's window as it stands, for tests and for looking.

#include <QString>

#include "forms/form.h"

namespace kelvorin::gui {

class QtFormView;

// Saves the form's window (menu bar included) as a PNG file; false when the
// form has no window or the file cannot be written.
bool SaveFormScreenshot(QtFormView& view, const forms::Form& form, const QString& path);

}  // namespace kelvorin::gui
