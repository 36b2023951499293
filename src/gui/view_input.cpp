#include "gui/view_input.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "forms/user_input.h"
#include "gui/model_widgets.h"
#include "gui/tab_navigation.h"
#include "gui/text_selection.h"

namespace kelvorin::gui {
namespace {

using forms::ControlKind;
namespace user = forms::user;

// Controls that report clicks from the mouse themselves, having no signal.
bool ReportsMouseClicks(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Picture || kind == ControlKind::Image ||
           kind == ControlKind::Panel || kind == ControlKind::Frame;
}

bool UserFocusReason(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

}  // namespace

ViewInput::ViewInput(forms::FormRuntime& runtime, ViewAccess& view) : runtime_(&runtime), view_(&view) {}

void ViewInput::Attach(QWidget& widget)
{
    widget.installEventFilter(this);
    ConnectSignals(widget);
    AttachParts(widget);
}

void ViewInput::ConnectSignals(QWidget& widget)
{
    QWidget* source = &widget;
    if (auto* button = qobject_cast<QAbstractButton*>(source)) {
        connect(button, &QAbstractButton::clicked, this, [this, source] { Click(source); });
    } else if (auto* combo = qobject_cast<QComboBox*>(source)) {
        connect(combo, &QComboBox::activated, this, [this, source](int index) { Choose(source, index); });
    } else if (auto* list = qobject_cast<QListWidget*>(source)) {
        connect(list, &QListWidget::currentRowChanged, this, [this, source](int row) { Choose(source, row); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, source] { DblClick(source); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(source)) {
        connect(edit, &QLineEdit::cursorPositionChanged, this, [this, source] { ReportSelection(source); });
        connect(edit, &QLineEdit::selectionChanged, this, [this, source] { ReportSelection(source); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(source)) {
        connect(plain, &QPlainTextEdit::cursorPositionChanged, this, [this, source] { ReportSelection(source); });
        connect(plain, &QPlainTextEdit::selectionChanged, this, [this, source] { ReportSelection(source); });
    }
}

void ViewInput::AttachWindow(QWidget& window) { window.installEventFilter(this); }

void ViewInput::AttachParts(QWidget& widget)
{
    // The parts of text widgets that take the mouse or the keys themselves.
    QWidget* source = &widget;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(source)) plain->viewport()->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(source); combo != nullptr && combo->lineEdit() != nullptr) {
        QLineEdit* edit = combo->lineEdit();
        if (edit->property("kelvorinWatched").toBool()) return;
        edit->setProperty("kelvorinWatched", true);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::cursorPositionChanged, this, [this, edit] { ReportSelection(edit); });
        connect(edit, &QLineEdit::selectionChanged, this, [this, edit] { ReportSelection(edit); });
    }
}

bool ViewInput::Alive(const QWidget* widget, const forms::Control& control) const
{
    return view_->ControlFor(widget) == &control;
}

bool ViewInput::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: return OnKey(watched, static_cast<QKeyEvent&>(*event));
    case QEvent::KeyRelease: return OnKeyRelease(watched, static_cast<QKeyEvent&>(*event));
    case QEvent::ShortcutOverride: return OnShortcutOverride(static_cast<QKeyEvent&>(*event));
    case QEvent::FocusIn: return OnFocusIn(watched, static_cast<const QFocusEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return OnMouse(watched, *event);
    case QEvent::InputMethod: return OnInputMethod(watched, *event);
    default: return false;
    }
}

bool ViewInput::OnFocusIn(QObject* watched, const QFocusEvent& event)
{
    if (view_->Applying() || !UserFocusReason(event.reason())) return false;
    forms::Control* control = view_->ControlFor(watched);
    if (control == nullptr || runtime_->ActiveControl() == control) return false;
    forms::Form& form = control->form();
    user::Focus(*control);
    // The model may keep the focus elsewhere (a handler moved it on).
    if (form.Loaded() && runtime_->ActiveControl() != control) view_->ShowFocus(form);
    return false;
}

bool ViewInput::OnMouse(QObject* watched, QEvent& event)
{
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    forms::Control* control = view_->ControlFor(watched);
    if (control == nullptr) return false;
    if (mouse.button() == Qt::MiddleButton) {
        // Middle-click pasting would edit behind the model's back.
        return control->Kind() == ControlKind::TextBox || control->Kind() == ControlKind::ComboBox;
    }
    if (!ReportsMouseClicks(control->Kind()) || mouse.button() != Qt::LeftButton) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event.type() == QEvent::MouseButtonRelease && widget != nullptr &&
        widget->rect().contains(mouse.position().toPoint())) {
        Click(watched);
    } else if (event.type() == QEvent::MouseButtonDblClick) {
        DblClick(watched);
    }
    return true;
}

bool ViewInput::OnInputMethod(QObject* watched, QEvent& event)
{
    forms::Control* control = view_->ControlFor(watched);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (control == nullptr || widget == nullptr) return false;
    const QString committed = static_cast<const QInputMethodEvent&>(event).commitString();
    if (!committed.isEmpty()) Type(*widget, *control, committed);
    return true;
}

void ViewInput::Click(QObject* sender)
{
    forms::Control* control = view_->ControlFor(sender);
    if (control == nullptr) return;
    user::Click(*control);
    view_->Resync(control);
}

void ViewInput::DblClick(QObject* sender)
{
    forms::Control* control = view_->ControlFor(sender);
    if (control != nullptr) user::DblClick(*control);
}

void ViewInput::Choose(QObject* sender, int index)
{
    if (view_->Applying()) return;
    forms::Control* control = view_->ControlFor(sender);
    if (control == nullptr || index < 0 || index >= control->ListCount()) return;
    if (index != control->ListIndex()) user::ChooseItem(*control, static_cast<std::int16_t>(index));
    view_->Resync(control);
}

void ViewInput::ReportSelection(QObject* sender)
{
    if (view_->Applying()) return;
    forms::Control* control = view_->ControlFor(sender);
    if (control == nullptr) return;
    QWidget* widget = view_->WidgetOf(*control);
    // Only the user's moves in the focused box: Qt also deselects a box
    // that loses the focus, which the classic box does not, and selects all
    // of one tabbed into, which the model decides.
    if (widget == nullptr || !widget->hasFocus() || TakingFocus(*widget)) return;
    const auto shown = WidgetSelection(*widget, *control);
    if (!shown || (shown->start == control->SelStart() && shown->length == control->SelLength())) return;
    view_->HoldSelection(control);
    user::Select(*control, shown->start, shown->length);
    view_->HoldSelection(nullptr);
    view_->Resync(control);
}

void ViewInput::MoveFocus(forms::Control& from, bool forward)
{
    forms::Control* next = NextInTabOrder(runtime_->TabOrder(from.form()), &from, forward);
    if (next == nullptr) return;
    forms::Form& form = from.form();
    user::Focus(*next);
    if (form.Loaded()) view_->ShowFocus(form);
}

void ViewInput::CloseBox(forms::Form& form)
{
    // A close box pressed while a handler runs (a busy form's refresh lets
    // window events through) is let go: run inside that handler, its
    // QueryUnload would be a nested event whose errors and end of the
    // program had to travel back through Qt's event loop.
    if (runtime_->Ended() || runtime_->InEvent()) return;
    user::CloseBox(form);
}

void ViewInput::WindowActivated(forms::Form& form)
{
    // An activation that reaches us while a handler runs (a busy form's
    // refresh lets window events through) is the window system catching up
    // with the program's own shows and hides, not the user's choice.
    if (runtime_->InEvent()) return;
    if (view_->Applying() || runtime_->Ended() || !form.Loaded() || !form.Visible()) return;
    if (runtime_->ActiveForm() != &form) user::ActivateWindow(form);
}

void ViewInput::MenuChosen(forms::Control& item)
{
    user::Click(item);
    view_->Resync(&item);
}

void ViewInput::MenuOpened(forms::Control& item)
{
    if (view_->Applying()) return;  // dropped down by its access key, already clicked
    user::Click(item);
}

}  // namespace kelvorin::gui
