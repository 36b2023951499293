/*
 * Grabs the form's window from the view and saves it as PNG; false when there is no window.
 */
#include "gui/screenshot.h"

#include <QPixmap>

#include "gui/qt_form_view.h"

namespace kelvorin::gui {

bool SaveFormScreenshot(QtFormView& view, const forms::Form& form, const QString& path)
{
    FormWindow* window = view.WindowOf(form);
    if (window == nullptr) return false;
    return window->grab().save(path, "PNG");
}

}  // namespace kelvorin::gui
