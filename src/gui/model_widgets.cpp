/*
 * Text widgets raise a flag around Qt's own focus-in handling and call their hook once it is done,
 * so the hook's selection replaces Qt's.
 */
#include "gui/model_widgets.h"

namespace kelvorin::gui {

void ModelLineEdit::focusInEvent(QFocusEvent* event)
{
    taking_focus_ = true;
    QLineEdit::focusInEvent(event);
    taking_focus_ = false;
    if (focus_taken_) focus_taken_();
}

void ModelPlainTextEdit::focusInEvent(QFocusEvent* event)
{
    taking_focus_ = true;
    QPlainTextEdit::focusInEvent(event);
    taking_focus_ = false;
    if (focus_taken_) focus_taken_();
}

bool TakingFocus(const QWidget& widget)
{
    if (const auto* line = dynamic_cast<const ModelLineEdit*>(&widget)) return line->TakingFocus();
    if (const auto* plain = dynamic_cast<const ModelPlainTextEdit*>(&widget)) return plain->TakingFocus();
    // Any other widget is never inside that handling.
    return false;
}

}  // namespace kelvorin::gui
