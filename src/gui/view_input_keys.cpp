// The keys: in text boxes every edit is the model's, Qt only moves the
// caret; elsewhere the runtime has the key first and Qt does what it left
// (Space presses, arrows move through lists). Menu shortcuts, access keys
// and Enter are the runtime's alone: Qt's own mnemonics on buttons, frames
// and the menu bar are overridden, so that nothing fires twice.

#include "gui/view_input.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

#include "forms/form_keys.h"
#include "forms/user_input.h"
#include "gui/display_text.h"
#include "gui/key_codes.h"

namespace kelvorin::gui {
namespace {

namespace user = forms::user;

// Keys that only move the caret or select, or copy: Qt does them, then
// the view reports the new selection.
constexpr std::array kCaretKeys{
    QKeySequence::MoveToNextChar,       QKeySequence::MoveToPreviousChar,    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,   QKeySequence::MoveToNextLine,        QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage,       QKeySequence::MoveToPreviousPage,    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,      QKeySequence::MoveToStartOfBlock,    QKeySequence::MoveToEndOfBlock,
    QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,  QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,   QKeySequence::SelectNextWord,        QKeySequence::SelectPreviousWord,
    QKeySequence::SelectNextLine,       QKeySequence::SelectPreviousLine,    QKeySequence::SelectNextPage,
    QKeySequence::SelectPreviousPage,   QKeySequence::SelectStartOfLine,     QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,   QKeySequence::SelectEndOfBlock,      QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,  QKeySequence::SelectAll,             QKeySequence::Copy,
};

bool IsCaretKey(const QKeyEvent& event)
{
    for (auto key : kCaretKeys) {
        if (event.matches(key)) return true;
    }
    return false;
}

// Alt (not Ctrl) with a letter or digit: the form's access key, never text.
bool IsAccessKeyChord(const QKeyEvent& event)
{
    if (event.modifiers().testFlag(Qt::MetaModifier)) return false;
    return forms::IsAccessKeyChord(ClassicKeyCode(event.key(), event.modifiers()), ShiftMask(event.modifiers()));
}

// A key that types its text: printable, and no command modifier (Ctrl+Alt
// is AltGr on some keyboards, which types; Alt alone does not).
bool Types(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty()) return false;
    for (QChar c : text) {
        if (!c.isPrint()) return false;
    }
    const auto mods = event.modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    const bool command = ctrl != alt || mods.testFlag(Qt::MetaModifier);
    return !command;
}

bool IsTextWidget(const QObject* object)
{
    if (qobject_cast<const QLineEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object)) return true;
    const auto* combo = qobject_cast<const QComboBox*>(object);
    return combo != nullptr && combo->isEditable();
}

}  // namespace

bool ViewInput::OnShortcutOverride(QKeyEvent& event)
{
    if (!IsAccessKeyChord(event)) return false;
    event.accept();  // comes as a key press to the focused control instead
    return true;
}

bool ViewInput::OnWindowKey(QWidget& window, forms::Form& form, QKeyEvent& event)
{
    QWidget* focus = window.focusWidget();
    if (focus != nullptr && focus != &window) return false;  // a control's key passed up
    const std::int16_t code = ClassicKeyCode(event.key(), event.modifiers());
    if (code == 0) return false;
    user::FormKey(form, code, ShiftMask(event.modifiers()));
    return true;
}

bool ViewInput::OnKey(QObject* watched, QKeyEvent& event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (forms::Form* form = view_->FormFor(watched); form != nullptr && widget != nullptr) {
        return OnWindowKey(*widget, *form, event);
    }
    forms::Control* control = view_->ControlFor(watched);
    if (widget == nullptr || control == nullptr) return true;  // a form going away
    if ((event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
        !event.modifiers().testFlag(Qt::ControlModifier)) {
        const bool back = event.key() == Qt::Key_Backtab || event.modifiers().testFlag(Qt::ShiftModifier);
        MoveFocus(*control, !back);
        return true;
    }
    if (IsTextWidget(watched)) return OnTextKey(*widget, *control, event);
    return OnOtherKey(*widget, *control, event);
}

bool ViewInput::OnKeyRelease(QObject* watched, const QKeyEvent& event)
{
    if (event.isAutoRepeat()) return false;
    forms::Control* control = view_->ControlFor(watched);
    const std::int16_t code = ClassicKeyCode(event.key(), event.modifiers());
    if (control == nullptr || code == 0) return false;
    user::KeyUp(*control, code, ShiftMask(event.modifiers()));
    return false;
}

bool ViewInput::OnTextKey(QWidget& widget, forms::Control& control, QKeyEvent& event)
{
    const std::int16_t code = ClassicKeyCode(event.key(), event.modifiers());
    const std::int16_t shift = ShiftMask(event.modifiers());
    // True when the runtime left the key unused and the box is still there.
    const auto keyDown = [&] {
        const bool unused = code == 0 || user::Key(control, code, shift);
        return unused && Alive(&widget, control);
    };
    if (event.matches(QKeySequence::Paste)) {
        if (keyDown()) Paste(control, QGuiApplication::clipboard()->text());
        return true;
    }
    if (event.matches(QKeySequence::Cut)) {
        if (keyDown()) Cut(control);
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Delete: user::DeleteForward(control, shift); return true;
    case Qt::Key_Backspace: user::Key(control, forms::keys::kBack, shift); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: user::Key(control, forms::keys::kReturn, shift); return true;
    default: break;
    }
    if (IsCaretKey(event)) return !keyDown();  // Qt moves the caret, the view reports it
    if (Types(event)) {
        if (keyDown()) Type(widget, control, event.text());
        return true;
    }
    keyDown();
    return true;  // nothing else edits the text behind the model's back
}

bool ViewInput::OnOtherKey(QWidget& widget, forms::Control& control, QKeyEvent& event)
{
    const std::int16_t code = ClassicKeyCode(event.key(), event.modifiers());
    if (code == 0) return false;
    const bool unused = user::Key(control, code, ShiftMask(event.modifiers()));
    if (!Alive(&widget, control)) return true;
    view_->Resync(&control);  // an access key or Enter may have set it
    // Enter is the runtime's (the focused button or the default button);
    // Space presses, arrows move through lists: Qt's part.
    return code == forms::keys::kReturn || !unused;
}

void ViewInput::Type(QWidget& widget, forms::Control& control, const QString& text)
{
    for (char32_t character : text.toUcs4()) {
        if (!Alive(&widget, control)) return;
        if (character < 0x80) {
            user::TypeChar(control, static_cast<char>(character));
        } else {
            // The classic KeyPress knows single-byte characters only: the
            // others go in as a paste of one character.
            user::Paste(control, ToUtf8(QString::fromUcs4(&character, 1)));
        }
    }
}

void ViewInput::Paste(forms::Control& control, const QString& text)
{
    user::Paste(control, control.MultiLine() ? ModelLineBreaks(text) : ToUtf8(text));
}

void ViewInput::Cut(forms::Control& control)
{
    if (control.SelLength() == 0 || control.Locked()) return;
    QGuiApplication::clipboard()->setText(DisplayText(control.SelText()));
    user::Paste(control, "");
}

}  // namespace kelvorin::gui
