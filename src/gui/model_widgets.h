#pragma once
// Qt widgets that leave their state to the forms: check boxes and option
// buttons that do not toggle themselves on a click (the model decides and
// the view mirrors it), and text boxes that tell the view when they have
// taken the focus, so that the model's selection can be put back over the
// one Qt chose.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>

namespace kelvorin::gui {

class ModelCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

class ModelRadioButton : public QRadioButton {
public:
    explicit ModelRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    void nextCheckState() override {}
};

using FocusTakenHook = std::function<void()>;

class ModelLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    void SetFocusTakenHook(FocusTakenHook hook) { focus_taken_ = std::move(hook); }
    bool TakingFocus() const { return taking_focus_; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    FocusTakenHook focus_taken_;
    bool taking_focus_ = false;
};

class ModelPlainTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    void SetFocusTakenHook(FocusTakenHook hook) { focus_taken_ = std::move(hook); }
    bool TakingFocus() const { return taking_focus_; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    FocusTakenHook focus_taken_;
    bool taking_focus_ = false;
};

// Whether a text widget is inside Qt's own focus-in handling, whose
// selection (select-all on tabbing in) is Qt's, not the user's.
bool TakingFocus(const QWidget& widget);

}  // namespace kelvorin::gui
