/*
 * Drives each form's life: Load runs the design and then the Load handler, Show loads, marks the
 * form visible and activates it, and Unload asks QueryUnload and Unload before hiding the form and
 * resetting its controls. Any handler may unload, hide or activate forms, so each step checks
 * Loaded, Visible and active_ again after calling out. Controls of unloaded forms wait in
 * graveyard_ and are freed only once no event is running, since code still on the stack may touch
 * them. Run counts nesting in depth_, and at the outermost level catches ProgramEnd and unhandled
 * errors and then settles.
 */
#include "forms/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kelvorin::forms {
namespace {

template <typename Handler, typename... Args>
void Call(const Handler& handler, Args&&... args)
{
    // An unset handler is skipped, so a form sets only the events it uses.
    if (!handler) return;
    Handler copy = handler;  // the handler may unload its own form
    copy(std::forward<Args>(args)...);
}

// The error's own text, where it has one.
std::string WhatOf(const std::exception_ptr& error)
{
    try {
        // Rethrown only to read the text: an exception not derived from std::exception gives an
        // empty text, and then the report has no second line.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

}  // namespace

EventName ControlEvent(const Control& control, std::string_view event)
{
    std::string object = control.Name();
    // A member of a control array with index 3 is named "Command1(3)".
    if (control.InArray()) object += "(" + std::to_string(control.Index()) + ")";
    return {control.form().Name(), std::move(object), std::string(event)};
}

EventName FormEvent(const Form& form, std::string_view event) { return {form.Name(), "Form", std::string(event)}; }

std::string UnexpectedErrorText(const EventName& name, std::string_view what)
{
    std::string text = "Unexpected error";
    // An EventName with an empty form name, as the one-argument Run passes, gives just "Unexpected
    // error.".
    if (!name.form.empty()) text += " in " + name.form + ", " + name.object + " " + name.event;
    text += ".";
    if (!what.empty()) text += "\r" + std::string(what);
    return text;
}

FormRuntime::FormRuntime() = default;

FormRuntime::~FormRuntime()
{
    // Emptied in the body, before any member is destroyed, so Notify reaches no view from here on.
    observers_.clear();
}

Form& FormRuntime::Register(std::string name, FormDesign design)
{
    // Names must be unique; a second registration of the same name throws instead of replacing the
    // first form.
    if (Find(name) != nullptr) throw std::logic_error("form " + name + " registered twice");
    forms_.push_back(std::make_unique<Form>(*this, std::move(name), std::move(design)));
    return *forms_.back();
}

Form* FormRuntime::Find(std::string_view name) const
{
    for (const auto& form : forms_) {
        if (form->Name() == name) return form.get();
    }
    return nullptr;
}

Form& FormRuntime::Get(std::string_view name)
{
    Form* form = Find(name);
    if (form == nullptr) throw std::out_of_range("no form " + std::string(name));
    // A form still loading is returned as it is, so its design or Load handler can refer to it
    // without starting a second load.
    if (!form->Loaded() && !form->Loading()) Load(*form);
    return *form;
}

bool FormRuntime::IsLoaded(std::string_view name) const
{
    const Form* form = Find(name);
    return form != nullptr && form->Loaded();
}

void FormRuntime::UnloadIfLoaded(std::string_view name)
{
    if (IsLoaded(name)) Find(name)->Unload();
}

void FormRuntime::HideIfLoaded(std::string_view name)
{
    if (IsLoaded(name)) Find(name)->Hide();
}

std::vector<Form*> FormRuntime::Forms() const
{
    std::vector<Form*> all;
    for (const auto& form : forms_) all.push_back(form.get());
    return all;
}

std::vector<Form*> FormRuntime::VisibleForms() const
{
    std::vector<Form*> visible;
    for (const auto& form : forms_) {
        if (form->Loaded() && form->Visible()) visible.push_back(form.get());
    }
    return visible;
}

void FormRuntime::Load(Form& form)
{
    if (form.Loaded() || form.Loading()) return;
    // Nothing of the form's last life is kept: its controls are gone.
    form.active_control_ = nullptr;
    form.p_.default_button = nullptr;
    form.loading_ = true;
    // The design runs before placement, so a Left or Top it sets keeps PlaceUnplaced from centring
    // the form.
    form.RunDesign();
    PlaceUnplaced(form);
    // Loaded is set before FormLoaded and the Load handler, so the handler can show or unload the
    // form; if the handler throws, the form stays loaded and only the loading flag is cleared.
    form.loaded_ = true;
    Notify([&](FormObserver& o) { o.FormLoaded(form); });
    try {
        Call(form.on_load, form);
    } catch (...) {
        form.loading_ = false;
        throw;
    }
    form.loading_ = false;
}

void FormRuntime::PlaceUnplaced(Form& form) const
{
    if (form.placed_by_design_ || !screen_) return;
    const ScreenExtent screen = screen_();
    // The title bar stays on a screen smaller than the form.
    form.p_.left = std::max(0.0f, (screen.width - form.Width()) / 2);
    // Example: a 4800-twip form on a 19200-twip screen gets left 7200; a 24000-twip form gets
    // -2400, clamped to 0.
    form.p_.top = std::max(0.0f, (screen.height - form.Height()) / 2);
}

void FormRuntime::Show(Form& form)
{
    if (ended_) return;
    Load(form);
    if (!form.Loaded()) return;  // its load unloaded it again
    if (!form.Visible()) {
        form.SetVisibleFlag(true);
        // Settle ends the program only after some form was shown, so forms loaded hidden at
        // start-up do not end it.
        shown_any_ = true;
        Notify([&](FormObserver& o) { o.FormShown(form); });
    }
    Activate(form);
}

void FormRuntime::ShowModal(Form& form)
{
    if (ended_) return;
    Load(form);
    if (!form.Loaded()) return;
    // Modal from before it appears, so that a view shows it so.
    EndModal(form);
    modal_.push_back(&form);
    Show(form);
    if (!form.Loaded() || !form.Visible()) EndModal(form);  // its activation closed it
}

bool FormRuntime::TakesUserInput(const Form& form) const
{
    // With no modal form every form takes input; otherwise only the top modal one.
    return modal_.empty() || modal_.back() == &form;
}

void FormRuntime::EndModal(Form& form) { std::erase(modal_, &form); }

void FormRuntime::Hide(Form& form)
{
    // Hiding a form that is not loaded loads it, hidden.
    Load(form);
    if (!form.Visible()) return;
    EndModal(form);
    form.SetVisibleFlag(false);
    Notify([&](FormObserver& o) { o.FormHidden(form); });
    if (active_ == &form) ActivatePrevious(form);
}

bool FormRuntime::Unload(Form& form, UnloadMode mode)
{
    if (!form.Loaded()) return true;
    std::int16_t cancel = 0;
    Call(form.on_query_unload, form, cancel, mode);
    // A cancel keeps the form and returns false; if the handler unloaded the form itself, the
    // unload is already done and true is returned.
    if (cancel != 0 || !form.Loaded()) return cancel == 0;
    Call(form.on_unload, form, cancel);
    if (cancel != 0 || !form.Loaded()) return cancel == 0;

    EndModal(form);
    const bool wasVisible = form.Visible();
    if (wasVisible) {
        form.SetVisibleFlag(false);
        Notify([&](FormObserver& o) { o.FormHidden(form); });
    }
    // Observers are told while the controls still exist; ResetToDesign then moves them into
    // graveyard_ rather than destroying them.
    Notify([&](FormObserver& o) { o.FormUnloading(form); });
    form.ResetToDesign(graveyard_);
    form.loaded_ = false;
    activation_order_.erase(std::remove(activation_order_.begin(), activation_order_.end(), &form),
                            activation_order_.end());
    if (active_ == &form) {
        active_ = nullptr;
        ActivatePrevious(form);
    }
    // Inside an event the controls stay until the outermost Run settles.
    if (depth_ == 0) ReleaseUnloaded();
    return true;
}

void FormRuntime::Activate(Form& form)
{
    if (ended_ || !form.Loaded() || !form.Visible()) return;
    // Moved to the end even when already active, so the last activation stays last.
    activation_order_.erase(std::remove(activation_order_.begin(), activation_order_.end(), &form),
                            activation_order_.end());
    activation_order_.push_back(&form);
    if (active_ == &form) return;
    Form* previous = active_;
    active_ = &form;
    // active_ is set before Deactivate, so that handler already sees the new active form.
    if (previous != nullptr) Call(previous->on_deactivate, *previous);
    if (active_ != &form) return;  // the deactivation moved on elsewhere
    Notify([&](FormObserver& o) { o.FormActivated(form); });
    Call(form.on_activate, form);
    // Only a form without an active control gets its first one, so a form activated again keeps
    // its earlier focus.
    if (active_ == &form && form.ActiveControl() == nullptr) FocusFirstControl(form);
}

void FormRuntime::ActivatePrevious(Form& leaving)
{
    // Cleared so Activate does not run Deactivate on the form that is leaving.
    if (active_ == &leaving) active_ = nullptr;
    for (auto it = activation_order_.rbegin(); it != activation_order_.rend(); ++it) {
        Form* candidate = *it;
        if (candidate != &leaving && candidate->Loaded() && candidate->Visible()) {
            Activate(*candidate);
            return;
        }
    }
}

Control* FormRuntime::ActiveControl() const
{
    return active_ != nullptr ? active_->ActiveControl() : nullptr;
}

std::vector<Control*> FormRuntime::TabOrder(const Form& form) const
{
    std::vector<Control*> order;
    for (Control* control : form.Controls()) {
        // Visibility and enabling are left out here; FocusFirstControl checks them on the way.
        if (CanTakeFocus(control->Kind()) && control->TabStop()) order.push_back(control);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    return order;
}

void FormRuntime::FocusFirstControl(Form& form)
{
    for (Control* control : TabOrder(form)) {
        if (control->EffectivelyVisible() && control->EffectivelyEnabled()) {
            SetFocus(*control);
            return;
        }
    }
}

void FormRuntime::SetFocus(Control& control)
{
    Form& form = control.form();
    if (ended_ || !form.Loaded() || !form.Visible()) return;
    if (!CanTakeFocus(control.Kind()) || !control.EffectivelyVisible() || !control.EffectivelyEnabled()) return;
    if (active_ != &form) {
        Activate(form);
        // The activation may have closed the form (a fill that failed unloads
        // or hides it): the focus goes nowhere, and a form loaded again keeps
        // no control of its earlier life.
        if (!form.Loaded() || !form.Visible() || !form.Holds(control)) return;
    }
    Control* previous = form.ActiveControl();
    // Setting the focus on the control that has it raises no events.
    if (previous == &control) return;
    // Set before LostFocus, so that handler sees the new active control and can move the focus
    // again.
    form.SetActiveControl(&control);
    if (previous != nullptr) previous->RaiseLostFocus();
    if (form.ActiveControl() != &control) return;  // LostFocus moved the focus on
    Notify([&](FormObserver& o) { o.FocusChanged(&control); });
    control.RaiseGotFocus();
}

void FormRuntime::End()
{
    if (!ended_) {
        ended_ = true;
        Notify([](FormObserver& o) { o.ProgramEnded(); });
    }
    // Thrown even when already ended, so every call stops the code that made it.
    throw ProgramEnd();
}

void FormRuntime::Run(const EventName& name, const std::function<void()>& event)
{
    if (ended_) return;
    ++depth_;
    std::string unexpected;
    try {
        event();
    } catch (const ProgramEnd&) {
        // At the outermost level the end is swallowed and control goes on to Settle.
        if (depth_ > 1) {
            --depth_;
            throw;  // only the outermost event stops here
        }
    } catch (...) {
        // Before rethrowing, depth_ is lowered, and the graveyard is freed only if this was the
        // outermost event.
        if (depth_ > 1 || !error_report_) {
            --depth_;
            if (depth_ == 0) ReleaseUnloaded();
            throw;  // the caller may trap it
        }
        // Built inside the handler, where current_exception still refers to the error.
        unexpected = UnexpectedErrorText(name, WhatOf(std::current_exception()));
    }
    --depth_;
    if (depth_ > 0) return;
    // No report after the program ended; Settle still runs.
    if (!unexpected.empty() && !ended_) Report(unexpected);
    Settle();
}

void FormRuntime::Report(const std::string& message)
{
    // Shown as part of the event, so that the window system's events that
    // the message box lets through are not taken for the user's.
    ++depth_;
    try {
        error_report_(message);
    } catch (...) {
        --depth_;
        // If the report itself throws, Settle still frees the graveyard and checks for the end
        // first.
        Settle();
        throw;
    }
    --depth_;
}

void FormRuntime::Settle()
{
    ReleaseUnloaded();
    if (!ended_ && shown_any_ && VisibleForms().empty()) {
        // Closing the last visible form ends the program.
        ended_ = true;
        Notify([](FormObserver& o) { o.ProgramEnded(); });
    }
}

void FormRuntime::ReleaseUnloaded() { graveyard_.clear(); }

void FormRuntime::AddObserver(FormObserver* observer) { observers_.push_back(observer); }

void FormRuntime::RemoveObserver(FormObserver* observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

template <typename Fn>
void FormRuntime::Notify(Fn&& fn)
{
    // Iterates a copy, so an observer added or removed during a notification does not disturb the
    // loop.
    for (FormObserver* observer : std::vector<FormObserver*>(observers_)) fn(*observer);
}

void FormRuntime::NotifyControl(Control& control, Prop prop)
{
    if (!control.form().Loaded()) return;  // still in its design
    Notify([&](FormObserver& o) { o.ControlChanged(control, prop); });
}

void FormRuntime::NotifyControlAdded(Control& control)
{
    Notify([&](FormObserver& o) { o.ControlAdded(control); });
}

void FormRuntime::NotifyForm(Form& form)
{
    // No FormChanged is sent while the form is not loaded, as during its design.
    if (!form.Loaded()) return;
    Notify([&](FormObserver& o) { o.FormChanged(form); });
}

void FormRuntime::NotifyRefresh(Form& form)
{
    if (!form.Loaded()) return;
    Notify([&](FormObserver& o) { o.FormRefresh(form); });
}

void FormRuntime::NotifyMenuDroppedDown(Control& menu)
{
    Notify([&](FormObserver& o) { o.MenuDroppedDown(menu); });
}

}  // namespace kelvorin::forms
