/*
 * Moves text selections between widgets and the model. WidgetSelection reads Qt positions from a
 * line edit, an editable combo's line edit or a plain text edit, and converts them with
 * ModelPosition. SyncSelection converts the model's start and length back through WidgetPosition
 * and applies them only when they differ.
 */
#include "gui/text_selection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "gui/display_text.h"

namespace kelvorin::gui {
namespace {

QLineEdit* LineEditOf(QWidget& widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit;
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) return combo->lineEdit();
    return nullptr;
}

const QLineEdit* LineEditOf(const QWidget& widget)
{
    // The const_cast only lets the const overload reuse the lookup; the result goes back as const.
    return LineEditOf(const_cast<QWidget&>(widget));
}

}  // namespace

std::optional<TextSelection> WidgetSelection(const QWidget& widget, const forms::Control& control)
{
    const std::string& text = control.Text();
    int from = 0;
    int to = 0;
    if (const QLineEdit* edit = LineEditOf(widget)) {
        // Without a selection, the caret counts as an empty selection at the cursor.
        from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        to = edit->hasSelectedText() ? edit->selectionEnd() : from;
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
        const QTextCursor cursor = plain->textCursor();
        from = cursor.selectionStart();
        to = cursor.selectionEnd();
    } else {
        return std::nullopt;
    }
    const std::int32_t start = ModelPosition(text, from);
    return TextSelection{start, ModelPosition(text, to) - start};
}

void SyncSelection(QWidget& widget, const forms::Control& control)
{
    const TextSelection wanted{control.SelStart(), control.SelLength()};
    const auto shown = WidgetSelection(widget, control);
    if (!shown || *shown == wanted) return;
    const int from = WidgetPosition(control.Text(), wanted.start);
    const int to = WidgetPosition(control.Text(), wanted.start + wanted.length);
    if (QLineEdit* edit = LineEditOf(widget)) {
        // An empty selection only moves the caret.
        if (from == to) {
            edit->setCursorPosition(from);
        } else {
            edit->setSelection(from, to - from);
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&widget)) {
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(from);
        // The anchor is at from and the caret at to, so the plain text edit ends with the caret
        // after the selection.
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    }
}

}  // namespace kelvorin::gui
