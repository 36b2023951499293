#pragma once
// The Qt view of the forms: one top-level window per loaded form, one
// widget per control, kept in step with the model through FormObserver.
// The user's actions go back to the model only through the runtime's user
// actions (see ViewInput). The view registers itself with the runtime and
// leaves it when destroyed.

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "forms/observer.h"
#include "forms/runtime.h"
#include "gui/activation_requests.h"
#include "gui/form_window.h"
#include "gui/twips_scale.h"
#include "gui/view_input.h"

class QAction;

namespace kelvorin::gui {

class QtFormView final : public QObject, public forms::FormObserver, private ViewAccess {
public:
    explicit QtFormView(forms::FormRuntime& runtime, TwipsScale scale = TwipsScale::ForScreen(nullptr));
    ~QtFormView() override;
    QtFormView(const QtFormView&) = delete;
    QtFormView& operator=(const QtFormView&) = delete;

    // The window of a loaded form, the widget of a control, the action of a
    // menu item; nullptr when there is none.
    FormWindow* WindowOf(const forms::Form& form) const;
    QWidget* WidgetOf(const forms::Control& control) const override;
    QAction* ActionOf(const forms::Control& item) const;
    const TwipsScale& Scale() const { return scale_; }

    void FormLoaded(forms::Form& form) override;
    void FormUnloading(forms::Form& form) override;
    void FormShown(forms::Form& form) override;
    void FormHidden(forms::Form& form) override;
    void FormChanged(forms::Form& form) override;
    void FormActivated(forms::Form& form) override;
    void FormRefresh(forms::Form& form) override;
    void ControlAdded(forms::Control& control) override;
    void ControlChanged(forms::Control& control, forms::Prop prop) override;
    void FocusChanged(forms::Control* control) override;
    void MenuDroppedDown(forms::Control& menu) override;
    void ProgramEnded() override;

private:
    // What was last put on a form's window from the model.
    struct FormRecord {
        FormWindow* window = nullptr;
        std::array<float, 4> geometry{};  // left, top, width, height in twips
        bool menu = false;
        forms::WindowState state = forms::WindowState::Normal;
        Qt::WindowFlags flags{};
    };
    class ApplyingScope;  // marks model-to-view work

    // ViewAccess
    forms::Control* ControlFor(const QObject* object) const override;
    forms::Form* FormFor(const QObject* window) const override;
    bool Applying() const override { return applying_ > 0; }
    void Resync(const forms::Control* control) override;
    void HoldSelection(const forms::Control* control) override { held_selection_ = control; }
    void ShowFocus(const forms::Form& form) override;

    FormWindow* CreateWindow(forms::Form& form);
    QWidget* EnsureWidget(forms::Control& control);
    QWidget* ParentFor(const forms::Control& control);
    void MapWidget(QWidget& widget, forms::Control& control);
    void UnmapWidget(QWidget& widget);
    void Recreate(forms::Control& control);
    // Deletes the widget later: an event of its own may be running.
    void Retire(QWidget& widget);
    void Reparent(forms::Control& control);
    void MenuChanged(forms::Control& item, forms::Prop prop);
    // force: put geometry and state on the window even when unchanged.
    void SyncForm(forms::Form& form, bool force);
    // Shows the form's default button as the default (the model presses it).
    void SyncDefaultButton(const forms::Form& form);
    // Labels, lines and shapes beneath the windowed controls, creation
    // order within each; then the Qt tab chain in the model's tab order.
    void Restack(const forms::Form& form);
    void ChainTabOrder(const forms::Form& form);
    FormRecord* RecordOf(const forms::Form& form);

    forms::FormRuntime* runtime_;
    TwipsScale scale_;
    ViewInput input_;
    std::unordered_map<const forms::Form*, FormRecord> forms_;
    std::unordered_map<const forms::Control*, QWidget*> widgets_;
    std::unordered_map<const QObject*, forms::Control*> controls_;  // widgets and their parts
    std::vector<QPointer<QWidget>> retired_;  // deleted later: an event of theirs may be running
    ActivationRequests activation_requests_;
    const forms::Control* held_selection_ = nullptr;
    int applying_ = 0;
    bool ended_ = false;
};

}  // namespace kelvorin::gui
