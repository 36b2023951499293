#pragma once
// View to model: what the user does to the widgets reaches the forms only
// through the runtime's user actions, which run the program's handlers.
// The widgets never change the model themselves: key presses in text boxes
// become KeyDown and typed characters, clicks become Click, a chosen item
// ChooseItem, and the model's answer then comes back through the view.

#include <QObject>
#include <cstdint>

#include "forms/runtime.h"

class QKeyEvent;
class QFocusEvent;
class QMouseEvent;
class QWidget;

namespace kelvorin::gui {

// What the input side needs of the view.
class ViewAccess {
public:
    virtual ~ViewAccess() = default;
    // The control a widget (or a part of one) shows; nullptr once its form
    // is unloaded.
    virtual forms::Control* ControlFor(const QObject* object) const = 0;
    // The form whose top-level window that is; nullptr for any other object.
    virtual forms::Form* FormFor(const QObject* window) const = 0;
    virtual QWidget* WidgetOf(const forms::Control& control) const = 0;
    // True while the view puts the model on the widgets: their signals are
    // then the view's doing, not the user's.
    virtual bool Applying() const = 0;
    // Puts the control's state back on its widget after a user action that
    // the model may have refused or changed; nothing for a control the view
    // no longer shows (its form was unloaded meanwhile).
    virtual void Resync(const forms::Control* control) = 0;
    // The control whose selection the user is reporting: the model's
    // partial updates of it are not put back on the widget meanwhile.
    virtual void HoldSelection(const forms::Control* control) = 0;
    // Gives the Qt focus to the model's active control of the form.
    virtual void ShowFocus(const forms::Form& form) = 0;
};

class ViewInput : public QObject {
public:
    ViewInput(forms::FormRuntime& runtime, ViewAccess& view);

    // Wires a control's widget: its signals and the event filter.
    void Attach(QWidget& widget);
    // Wires the parts a widget made since (an editable combo's line edit);
    // safe to call again.
    void AttachParts(QWidget& widget);
    // Wires a form's window: its keys when no control has the focus, and
    // the access keys, which the runtime carries out instead of Qt.
    void AttachWindow(QWidget& window);
    // The window's close box and the user's activation of a window.
    void CloseBox(forms::Form& form);
    void WindowActivated(forms::Form& form);
    void MenuChosen(forms::Control& item);
    void MenuOpened(forms::Control& item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectSignals(QWidget& widget);

    bool OnKey(QObject* watched, QKeyEvent& event);
    bool OnKeyRelease(QObject* watched, const QKeyEvent& event);
    bool OnWindowKey(QWidget& window, forms::Form& form, QKeyEvent& event);
    bool OnShortcutOverride(QKeyEvent& event);
    bool OnTextKey(QWidget& widget, forms::Control& control, QKeyEvent& event);
    bool OnOtherKey(QWidget& widget, forms::Control& control, QKeyEvent& event);
    bool OnFocusIn(QObject* watched, const QFocusEvent& event);
    bool OnMouse(QObject* watched, QEvent& event);
    bool OnInputMethod(QObject* watched, QEvent& event);

    void Click(QObject* sender);
    void DblClick(QObject* sender);
    void Choose(QObject* sender, int index);
    void ReportSelection(QObject* sender);
    void MoveFocus(forms::Control& from, bool forward);
    // Types text as the user would: each character a KeyPress and an edit.
    void Type(QWidget& widget, forms::Control& control, const QString& text);
    void Paste(forms::Control& control, const QString& text);
    void Cut(forms::Control& control);
    // Whether the widget still shows that control after a handler ran.
    bool Alive(const QWidget* widget, const forms::Control& control) const;

    forms::FormRuntime* runtime_;
    ViewAccess* view_;
};

}  // namespace kelvorin::gui
