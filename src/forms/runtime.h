#pragma once
// The form runtime: the registry of every form, loading on first reference,
// show, hide and unload, the active form and its focus, and the end of the
// program. User actions enter through Run, which is where the program's end
// is caught, where an error no handler trapped is reported, and where
// controls of unloaded forms are finally released.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "forms/geometry.h"
#include "forms/observer.h"

namespace kelvorin::forms {

// Thrown by End so that no further code of the running event executes.
class ProgramEnd : public std::exception {
public:
    const char* what() const noexcept override { return "program ended"; }
};

// The user event Run runs, as the message of an error that escapes it names
// it: "Form5", "Command1" (or "Command1(3)" in a control array, or "Form"
// for the form's own events) and "Click".
struct EventName {
    std::string form;
    std::string object;
    std::string event;
};

EventName ControlEvent(const Control& control, std::string_view event);
EventName FormEvent(const Form& form, std::string_view event);

// "Unexpected error in Form5, Command1 Click.", with the error's text on a
// second line where it has one; "Unexpected error." for an unnamed event.
std::string UnexpectedErrorText(const EventName& name, std::string_view what);

class FormRuntime {
public:
    // Shows the message of an error that escaped an event; the application
    // installs it, for the runtime knows no platform.
    using ErrorReport = std::function<void(const std::string& message)>;

    FormRuntime();
    ~FormRuntime();
    FormRuntime(const FormRuntime&) = delete;
    FormRuntime& operator=(const FormRuntime&) = delete;

    // The screen the forms open on. Loading a form whose design gives it no
    // Left and Top centres it there, as the desktop centres a form whose
    // start-up position is the screen's centre; without a screen such a
    // form stays at 0, 0.
    using ScreenSource = std::function<ScreenExtent()>;
    void SetScreen(ScreenSource screen) { screen_ = std::move(screen); }

    // Registers a form by its design. The form is not loaded.
    Form& Register(std::string name, FormDesign design);
    // The form of that name; the first reference loads it hidden.
    Form& Get(std::string_view name);
    // The form of that name without loading it; nullptr if not registered.
    Form* Find(std::string_view name) const;
    bool IsLoaded(std::string_view name) const;
    // Unload or hide the form of that name only when it is loaded: a form
    // not loaded is not loaded for that.
    void UnloadIfLoaded(std::string_view name);
    void HideIfLoaded(std::string_view name);
    std::vector<Form*> Forms() const;
    std::vector<Form*> VisibleForms() const;

    void Load(Form& form);
    // Loads if needed, makes the form visible and activates it, running
    // Activate before it returns. A plain show is modeless.
    void Show(Form& form);
    // Shows the form modally: until it is hidden or unloaded the user can
    // act on no other form. The caller goes on at once; nothing waits.
    void ShowModal(Form& form);
    // The form shown modally that is on top, or nullptr.
    Form* ModalForm() const { return modal_.empty() ? nullptr : modal_.back(); }
    // Whether the user's actions may reach the form now.
    bool TakesUserInput(const Form& form) const;
    void Hide(Form& form);
    // Runs QueryUnload and Unload; false when either cancelled.
    bool Unload(Form& form, UnloadMode mode = UnloadMode::Code);
    void Activate(Form& form);
    Form* ActiveForm() const { return active_; }
    // The active control of the active form, if any.
    Control* ActiveControl() const;
    // Moves the focus; does nothing for a control that is hidden or
    // disabled, itself or through its container, or on a hidden form.
    void SetFocus(Control& control);
    // The focusable controls of a form in tab order.
    std::vector<Control*> TabOrder(const Form& form) const;

    // Ends the program at once: no form is asked, no further code of the
    // running event runs. Throws ProgramEnd, which Run catches.
    [[noreturn]] void End();
    bool Ended() const { return ended_; }

    // Runs one user event (a click, a key, a close box). Catches the end of
    // the program, releases unloaded controls afterwards, and ends the
    // program when the event left no form visible. The outermost Run is the
    // last net for any other error: it ends that event, hands its message
    // to the error report and the program goes on with its forms as they
    // are. A nested Run passes errors on to its caller, which may trap them;
    // without an error report they pass on from the outermost too.
    void Run(const EventName& name, const std::function<void()>& event);
    void Run(const std::function<void()>& event) { Run(EventName{}, event); }
    void SetErrorReport(ErrorReport report) { error_report_ = std::move(report); }
    bool InEvent() const { return depth_ > 0; }

    void AddObserver(FormObserver* observer);
    void RemoveObserver(FormObserver* observer);

    // Called by forms and controls when they change.
    void NotifyControl(Control& control, Prop prop);
    void NotifyControlAdded(Control& control);
    void NotifyForm(Form& form);
    void NotifyRefresh(Form& form);
    void NotifyMenuDroppedDown(Control& menu);

private:
    void PlaceUnplaced(Form& form) const;
    friend class RuntimeSnapshot;
    void ActivatePrevious(Form& leaving);
    void FocusFirstControl(Form& form);
    void ReleaseUnloaded();
    // After the outermost event: the program ends when no form is visible.
    void Settle();
    void Report(const std::string& message);
    void EndModal(Form& form);
    template <typename Fn>
    void Notify(Fn&& fn);

    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<Form*> activation_order_;  // most recently active last
    std::vector<std::unique_ptr<Control>> graveyard_;
    std::vector<FormObserver*> observers_;
    std::vector<Form*> modal_;  // modal forms on screen, the top one last
    ScreenSource screen_;
    ErrorReport error_report_;
    Form* active_ = nullptr;
    bool ended_ = false;
    bool shown_any_ = false;
    int depth_ = 0;
};

}  // namespace kelvorin::forms
