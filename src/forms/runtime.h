#pragma once
// The form runtime: the registry of every form, loading on first reference,
// show, hide and unload, the active form and its focus, and the end of the
// program. User actions enter through Run, which is where the program's end
// is caught and where controls of unloaded forms are finally released.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "forms/observer.h"

namespace kelvorin::forms {

// Thrown by End so that no further code of the running event executes.
class ProgramEnd : public std::exception {
public:
    const char* what() const noexcept override { return "program ended"; }
};

class FormRuntime {
public:
    FormRuntime();
    ~FormRuntime();
    FormRuntime(const FormRuntime&) = delete;
    FormRuntime& operator=(const FormRuntime&) = delete;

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
    // program when the event left no form visible.
    void Run(const std::function<void()>& event);
    bool InEvent() const { return depth_ > 0; }

    void AddObserver(FormObserver* observer);
    void RemoveObserver(FormObserver* observer);

    // Called by forms and controls when they change.
    void NotifyControl(Control& control, Prop prop);
    void NotifyControlAdded(Control& control);
    void NotifyForm(Form& form);
    void NotifyRefresh(Form& form);

private:
    friend class RuntimeSnapshot;
    void ActivatePrevious(Form& leaving);
    void FocusFirstControl(Form& form);
    void ReleaseUnloaded();
    void EndModal(Form& form);
    template <typename Fn>
    void Notify(Fn&& fn);

    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<Form*> activation_order_;  // most recently active last
    std::vector<std::unique_ptr<Control>> graveyard_;
    std::vector<FormObserver*> observers_;
    std::vector<Form*> modal_;  // modal forms on screen, the top one last
    Form* active_ = nullptr;
    bool ended_ = false;
    bool shown_any_ = false;
    int depth_ = 0;
};

}  // namespace kelvorin::forms
