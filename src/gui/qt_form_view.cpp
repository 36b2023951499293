/*
 * Mirrors the forms model in Qt: the runtime calls the observer methods here, and each one builds
 * or updates a FormWindow per loaded form and a widget per control. Two lookup maps tie model and
 * widgets together (control to widget, and widget or widget part to control), and a per-form
 * record holds what was last put on each window. Model-to-view work runs inside an ApplyingScope,
 * so Applying() reports true while the view itself is changing widgets. User events travel from
 * windows and widgets through input_ to the runtime, which answers with further observer calls.
 * Windows and widgets that go away are hidden, unmapped and retired for deferred deletion.
 */
#include "gui/qt_form_view.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "gui/control_sync.h"
#include "gui/control_widgets.h"
#include "gui/form_sync.h"
#include "gui/model_widgets.h"
#include "gui/paint_now.h"

namespace kelvorin::gui {

using forms::ControlKind;
using forms::Prop;

// A guard object that counts nesting rather than setting a flag, so a scope opened inside another
// (EnsureWidget inside FormLoaded, for instance) leaves Applying() true until the outermost scope
// ends.
class QtFormView::ApplyingScope {
public:
    explicit ApplyingScope(QtFormView& view) : view_(view) { ++view_.applying_; }
    ~ApplyingScope() { --view_.applying_; }
    // Copying is forbidden because each copy's destructor would decrement applying_ once more than
    // it was incremented.
    ApplyingScope(const ApplyingScope&) = delete;
    ApplyingScope& operator=(const ApplyingScope&) = delete;

private:
    QtFormView& view_;
};

QtFormView::QtFormView(forms::FormRuntime& runtime, TwipsScale scale)
    : runtime_(&runtime), scale_(scale), input_(runtime, *this)
{
    // Registers at once, so the runtime's notifications reach the view from construction on.
    runtime_->AddObserver(this);
}

QtFormView::~QtFormView()
{
    // Leaves the runtime first, so no observer call arrives while the maps are being torn down.
    runtime_->RemoveObserver(this);
    // Deleting widgets moves Qt's focus: nothing may reach the model now.
    controls_.clear();
    widgets_.clear();
    // Windows are held by raw pointer and deleted directly here.
    for (auto& [form, record] : forms_) delete record.window;
    // Retired widgets that Qt has already deleted appear as null QPointers, and deleting a null
    // pointer does nothing.
    for (const QPointer<QWidget>& widget : retired_) delete widget.data();
}

FormWindow* QtFormView::WindowOf(const forms::Form& form) const
{
    const auto found = forms_.find(&form);
    return found == forms_.end() ? nullptr : found->second.window;
}

QtFormView::FormRecord* QtFormView::RecordOf(const forms::Form& form)
{
    const auto found = forms_.find(&form);
    return found == forms_.end() ? nullptr : &found->second;
}

QWidget* QtFormView::WidgetOf(const forms::Control& control) const
{
    const auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second;
}

QAction* QtFormView::ActionOf(const forms::Control& item) const
{
    FormWindow* window = WindowOf(item.form());
    return window != nullptr ? window->Menus().ActionOf(item) : nullptr;
}

forms::Form* QtFormView::FormFor(const QObject* window) const
{
    for (const auto& [form, record] : forms_) {
        // Linear search over the loaded forms; the const_cast is needed because the map keys are
        // stored as const Form*.
        if (record.window == window) return const_cast<forms::Form*>(form);
    }
    return nullptr;
}

forms::Control* QtFormView::ControlFor(const QObject* object) const
{
    // Also finds parts: a combo box's line edit and a plain-text edit's viewport are mapped to
    // their control by MapWidget.
    const auto found = controls_.find(object);
    return found == controls_.end() ? nullptr : found->second;
}

// Loading and unloading.

FormWindow* QtFormView::CreateWindow(forms::Form& form)
{
    FormWindow::Hooks hooks;
    forms::Form* model = &form;
    // A window on its way out (its form unloaded) no longer speaks for it.
    hooks.close_box = [this, model](FormWindow& window) {
        // Only the window currently recorded for the form passes this check, so a retired window
        // that is still awaiting deletion cannot close the form.
        if (WindowOf(*model) == &window) input_.CloseBox(*model);
    };
    // The window system's report of an active window is the user's choice
    // only while no request of the program is on its way.
    hooks.user_activation = [this, model](FormWindow& window) {
        if (WindowOf(*model) == &window && activation_requests_.ReportedActive(window))
            input_.WindowActivated(*model);
    };
    hooks.menu_triggered = [this](forms::Control& item) { input_.MenuChosen(item); };
    hooks.menu_opened = [this](forms::Control& item) { input_.MenuOpened(item); };
    // The raw pointer is stored in the form's record by FormLoaded, and is then either deleted by
    // the destructor or retired when the form unloads.
    auto* window = new FormWindow(std::move(hooks));
    window->setObjectName(QString::fromStdString(form.Name()));
    input_.AttachWindow(*window);
    return window;
}

void QtFormView::FormLoaded(forms::Form& form)
{
    const ApplyingScope applying(*this);
    FormWindow* window = CreateWindow(form);
    FormRecord record;
    record.window = window;
    // The record must be in forms_ before any widget is made, because ParentFor finds the client
    // area through WindowOf.
    forms_[&form] = record;
    // EnsureWidget makes containers on demand through ParentFor, so Controls() need not list a
    // container before its children; a widget made earlier in this loop is returned as it is.
    for (forms::Control* control : form.Controls()) EnsureWidget(*control);
    window->Menus().Rebuild(form);
    // Stacking and the tab chain come after every widget exists; SyncForm with force then applies
    // flags, geometry and state even where the fresh record's defaults happen to match the form.
    Restack(form);
    ChainTabOrder(form);
    SyncForm(form, true);
}

void QtFormView::FormUnloading(forms::Form& form)
{
    FormRecord* record = RecordOf(form);
    if (record == nullptr) return;
    FormWindow* window = record->window;
    // The form leaves the lookup maps first, so a hook or event that reaches WindowOf, WidgetOf or
    // ControlFor during the teardown finds nothing.
    forms_.erase(&form);
    for (forms::Control* control : form.Controls()) widgets_.erase(control);
    // Entries for widget parts go as well, since each maps to a control of this form.
    std::erase_if(controls_, [&form](const auto& entry) { return &entry.second->form() == &form; });
    const ApplyingScope applying(*this);
    window->Menus().Clear();
    window->hide();
    // The window is hidden now and deleted later; the controls' widgets are not retired one by
    // one.
    Retire(*window);
}

void QtFormView::Retire(QWidget& widget)
{
    // Pruning the nulls first keeps retired_ from growing without bound, because each QPointer
    // turns null once Qt has deleted its widget.
    std::erase_if(retired_, [](const QPointer<QWidget>& gone) { return gone.isNull(); });
    retired_.emplace_back(&widget);
    widget.deleteLater();
}

QWidget* QtFormView::ParentFor(const forms::Control& control)
{
    forms::Control* container = control.Container();
    // Menu items have no widgets, so a control inside a menu gets the client area, as does a
    // control whose container could not get a widget. Returns nullptr only when the form has no
    // window.
    if (container != nullptr && container->Kind() != ControlKind::Menu) {
        // EnsureWidget on the container recurses up the chain of containers, making each missing
        // one first.
        if (QWidget* holder = EnsureWidget(*container)) return holder;
    }
    FormWindow* window = WindowOf(control.form());
    return window != nullptr ? &window->Client() : nullptr;
}

QWidget* QtFormView::EnsureWidget(forms::Control& control)
{
    // Menu items return nullptr here; the window's Menus() handles them.
    if (control.Kind() == ControlKind::Menu) return nullptr;
    // A control that already has a widget gets it back unchanged.
    if (QWidget* existing = WidgetOf(control)) return existing;
    QWidget* parent = ParentFor(control);
    if (parent == nullptr) return nullptr;
    QWidget* widget = CreateControlWidget(control, parent);
    if (widget == nullptr) return nullptr;
    {
        // All properties are set before the widget is mapped or attached to input_, and inside an
        // applying scope, so the signals this setting emits are not taken as the user's.
        const ApplyingScope applying(*this);
        SyncAll(*widget, control, scale_);
    }
    MapWidget(*widget, control);
    input_.Attach(*widget);
    if (auto* line = dynamic_cast<ModelLineEdit*>(widget)) {
        // The control is looked up when the hook fires, so a widget already unmapped by Recreate
        // or FormUnloading gives ControlFor nullptr and Resync returns at once.
        line->SetFocusTakenHook([this, widget] { Resync(ControlFor(widget)); });
    } else if (auto* plain = dynamic_cast<ModelPlainTextEdit*>(widget)) {
        plain->SetFocusTakenHook([this, widget] { Resync(ControlFor(widget)); });
    }
    return widget;
}

void QtFormView::MapWidget(QWidget& widget, forms::Control& control)
{
    // Called again after a Style change; map assignment overwrites, so repeated calls add no
    // duplicates.
    widgets_[&control] = &widget;
    controls_[&widget] = &control;
    if (auto* combo = qobject_cast<QComboBox*>(&widget); combo != nullptr && combo->lineEdit() != nullptr) {
        controls_[combo->lineEdit()] = &control;
    }
    // Events may arrive on these parts rather than on the widget itself, so the parts are mapped
    // to the same control.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&widget)) controls_[plain->viewport()] = &control;
}

void QtFormView::UnmapWidget(QWidget& widget)
{
    std::erase_if(controls_, [&widget](const auto& entry) {
        // Removes the widget and its direct children, which covers the parts MapWidget adds;
        // widgets_ is left to the caller.
        return entry.first == &widget || entry.first->parent() == &widget;
    });
}

// Showing, activating, refreshing.

void QtFormView::FormShown(forms::Form& form)
{
    FormWindow* window = WindowOf(form);
    if (window == nullptr) return;
    const ApplyingScope applying(*this);
    // Brings the window up to date before it appears, without forcing geometry or state that has
    // not changed.
    SyncForm(form, false);
    // Qt takes the modality only while the window is hidden.
    window->setWindowModality(runtime_->ModalForm() == &form ? Qt::ApplicationModal : Qt::NonModal);
    window->show();
}

void QtFormView::FormHidden(forms::Form& form)
{
    if (FormWindow* window = WindowOf(form)) {
        const ApplyingScope applying(*this);
        window->hide();
    }
}

void QtFormView::FormChanged(forms::Form& form)
{
    const ApplyingScope applying(*this);
    SyncForm(form, false);
}

void QtFormView::FormActivated(forms::Form& form)
{
    FormWindow* window = WindowOf(form);
    // A hidden window cannot be activated, so the request is dropped.
    if (window == nullptr || !window->isVisible()) return;
    // Asked already, or active already with nothing asked since: asking
    // again would only answer the window system's report with a request.
    if (activation_requests_.Pending(*window)) return;
    if (window->isActiveWindow() && !activation_requests_.AnyPending()) return;
    const ApplyingScope applying(*this);
    // Recorded before raise and activateWindow, so the report that may follow is matched to this
    // request in the user_activation hook instead of going back to the runtime as the user's
    // choice.
    activation_requests_.Asked(*window);
    // The off-screen platform of the tests cannot raise windows, and says so.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
    window->activateWindow();
}

void QtFormView::FormRefresh(forms::Form& form)
{
    // Calculations run without giving Qt its events: paint now.
    if (FormWindow* window = WindowOf(form)) PaintNow(*window);
}

void QtFormView::SyncForm(forms::Form& form, bool force)
{
    // Compares the model with the record and touches only the parts that differ, so frequent
    // FormChanged calls cost little; the look and the default button are applied every time.
    FormRecord* record = RecordOf(form);
    if (record == nullptr) return;
    const Qt::WindowFlags flags = WindowFlagsFor(form);
    // A frame that comes or goes changes where the client area stands.
    const bool reframed = force || flags != record->flags;
    if (reframed) {
        record->flags = flags;
        SyncWindowFlags(*record->window, flags);
    }
    const std::array<float, 4> geometry{form.Left(), form.Top(), form.Width(), form.Height()};
    // Geometry is redone after a reframe or a change of menu bar even when the numbers match. For
    // example, a form at 0, 0, 4800, 3600 that gains a menu keeps equal geometry, but menu goes
    // from false to true, so SyncFormGeometry runs.
    if (reframed || geometry != record->geometry || form.HasMenu() != record->menu) {
        record->geometry = geometry;
        record->menu = form.HasMenu();
        SyncFormGeometry(*record->window, form, scale_);
    }
    if (force || form.State() != record->state) {
        record->state = form.State();
        SyncFormState(*record->window, form);
    }
    SyncFormLook(*record->window, form);
    SyncDefaultButton(form);
}

void QtFormView::SyncDefaultButton(const forms::Form& form)
{
    for (forms::Control* control : form.Controls()) {
        // qobject_cast of nullptr gives nullptr, so controls without widgets and widgets that are
        // not push buttons are skipped.
        if (auto* button = qobject_cast<QPushButton*>(WidgetOf(*control))) {
            // Only the model's default button is set as default; a form without one has every
            // button cleared.
            button->setDefault(control == form.DefaultButton());
        }
    }
}

// Controls.

void QtFormView::ControlAdded(forms::Control& control)
{
    FormWindow* window = WindowOf(control.form());
    if (window == nullptr) return;
    const ApplyingScope applying(*this);
    if (control.Kind() == ControlKind::Menu) {
        // A new menu item is treated as a change of container, which rebuilds the form's menus.
        MenuChanged(control, Prop::Container);
        return;
    }
    EnsureWidget(control);
    // Qt puts a new widget on top, so the stacking and the tab chain are redone across the form.
    Restack(control.form());
    ChainTabOrder(control.form());
}

void QtFormView::ControlChanged(forms::Control& control, Prop prop)
{
    if (WindowOf(control.form()) == nullptr) return;
    const ApplyingScope applying(*this);
    if (control.Kind() == ControlKind::Menu) {
        MenuChanged(control, prop);
        return;
    }
    QWidget* widget = WidgetOf(control);
    if (widget == nullptr) return;
    // A Selection change for the control named by HoldSelection is not put on its widget.
    if (prop == Prop::Selection && held_selection_ == &control) return;
    if (prop == Prop::Container) {
        Reparent(control);
    } else if (prop == Prop::Style && !WidgetFits(*widget, control)) {
        Recreate(control);
    } else {
        SyncProperty(*widget, control, prop, scale_);
        if (prop == Prop::Style) {
            // A combo box may have become editable: its new line edit.
            MapWidget(*widget, control);
            input_.AttachParts(*widget);
        }
        if (prop == Prop::TabOrder) ChainTabOrder(control.form());
    }
}

void QtFormView::MenuChanged(forms::Control& item, Prop prop)
{
    FormWindow* window = WindowOf(item.form());
    if (window == nullptr) return;
    // For Text, Sync is tried first, and a false result means the menus must be rebuilt. Any prop
    // other than Container that is not rebuilt is synced in the else branch.
    const bool structural = prop == Prop::Container || (prop == Prop::Text && !window->Menus().Sync(item, prop));
    if (structural) {
        window->Menus().Rebuild(item.form());
    } else {
        window->Menus().Sync(item, prop);
    }
    // A menu bar that appears or goes changes the window's height.
    if (structural || prop == Prop::Visible) SyncForm(item.form(), false);
}

void QtFormView::Reparent(forms::Control& control)
{
    QWidget* widget = WidgetOf(control);
    QWidget* parent = ParentFor(control);
    if (widget == nullptr || parent == nullptr || widget->parentWidget() == parent) return;
    widget->setParent(parent);  // hides it
    // Geometry is set again because it is relative to the new parent, and Visible because
    // setParent hid the widget.
    SyncProperty(*widget, control, Prop::Geometry, scale_);
    SyncProperty(*widget, control, Prop::Visible, scale_);
    Restack(control.form());
}

void QtFormView::Recreate(forms::Control& control)
{
    QWidget* old = WidgetOf(control);
    if (old == nullptr) return;
    // The old widget must leave both maps before EnsureWidget runs, or WidgetOf would hand the old
    // widget back.
    UnmapWidget(*old);
    widgets_.erase(&control);
    // It is hidden at once and deleted later through Retire.
    old->hide();
    Retire(*old);
    EnsureWidget(control);
    Restack(control.form());
    ChainTabOrder(control.form());
}

void QtFormView::Restack(const forms::Form& form)
{
    const std::vector<forms::Control*> controls = form.Controls();
    // Raising the drawn-beneath kinds first and then the rest puts every windowed control above
    // every drawn-beneath one. For example, the controls [TextBox, Label, Button] are raised in
    // the order Label, TextBox, Button, so Button is topmost and Label lowest.
    for (bool beneath : {true, false}) {
        for (forms::Control* control : controls) {
            QWidget* widget = WidgetOf(*control);
            if (widget != nullptr && DrawnBeneath(control->Kind()) == beneath) widget->raise();
        }
    }
}

void QtFormView::ChainTabOrder(const forms::Form& form)
{
    QWidget* previous = nullptr;
    for (forms::Control* control : runtime_->TabOrder(form)) {
        QWidget* widget = WidgetOf(*control);
        // Controls without a widget are skipped, and previous is left unchanged, so the chain
        // stays linked across them.
        if (widget == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// Focus and the user's side.

void QtFormView::FocusChanged(forms::Control* control)
{
    // A null control leaves Qt's focus where it is.
    if (control == nullptr) return;
    QWidget* widget = WidgetOf(*control);
    if (widget == nullptr) return;
    const ApplyingScope applying(*this);
    widget->setFocus(Qt::OtherFocusReason);
    // The selection is synced after focus is set, so the focused widget shows the model's
    // selection.
    SyncSelection(*widget, *control);
}

void QtFormView::MenuDroppedDown(forms::Control& menu)
{
    FormWindow* window = WindowOf(menu.form());
    if (window == nullptr || !window->isVisible()) return;
    const ApplyingScope applying(*this);  // the runtime ran its Click already
    window->Menus().DropDown(menu);
}

void QtFormView::ShowFocus(const forms::Form& form)
{
    forms::Control* active = form.ActiveControl();
    QWidget* widget = active != nullptr ? WidgetOf(*active) : nullptr;
    // The focus is moved only when the active control's widget does not already have it.
    if (widget == nullptr || widget->hasFocus()) return;
    const ApplyingScope applying(*this);
    widget->setFocus(Qt::OtherFocusReason);
    SyncSelection(*widget, *active);
}

void QtFormView::Resync(const forms::Control* control)
{
    if (control == nullptr) return;
    const ApplyingScope applying(*this);
    if (QWidget* widget = WidgetOf(*control)) {
        // A control with a widget gets its Value, ListIndex and Selection back from the model.
        for (Prop prop : {Prop::Value, Prop::ListIndex, Prop::Selection}) SyncProperty(*widget, *control, prop, scale_);
        return;
    }
    // A menu item: its check mark.
    for (const auto& [form, record] : forms_) {
        // A control without a widget is looked for among the menus of every loaded form; the first
        // window whose menus know its action gets the check mark synced.
        if (record.window->Menus().ActionOf(*control) != nullptr) {
            record.window->Menus().Sync(*control, Prop::Checked);
            return;
        }
    }
}

void QtFormView::ProgramEnded()
{
    ended_ = true;
    for (auto& [form, record] : forms_) {
        // The windows stay in forms_ after being hidden, so the destructor still deletes them.
        record.window->AllowClose();
        record.window->hide();
    }
    // QCoreApplication::quit makes the main event loop exit.
    QCoreApplication::quit();
}

}  // namespace kelvorin::gui
