/*
 * Records each form's properties, controls and focus along with the runtime's window lists, and
 * later compares them with the runtime or writes them back. Controls are kept by their position in
 * creation order, and the default button is taken out of the form properties and kept as a
 * position, so a form loaded again with new control objects can still be compared and restored.
 * Matches and Restore pair the kept forms with the runtime's forms by index.
 */
#include "forms/snapshot.h"

namespace kelvorin::forms {

RuntimeSnapshot::RuntimeSnapshot(const FormRuntime& runtime)
    : activation_order_(runtime.activation_order_), modal_(runtime.modal_), active_(runtime.active_),
      ended_(runtime.ended_), shown_any_(runtime.shown_any_)
{
    // Every form is recorded, loaded or not, so forms_ lines up with runtime.forms_ position by
    // position.
    for (const auto& form : runtime.forms_) forms_.push_back(Take(*form));
}

// A linear search by identity: the third control created gives 2. A control that is not in the
// form also gives -1, the same as no control.
int RuntimeSnapshot::PositionOf(const Form& form, const Control* control)
{
    if (control == nullptr) return -1;
    for (std::size_t i = 0; i < form.controls_.size(); ++i) {
        if (form.controls_[i].get() == control) return static_cast<int>(i);
    }
    return -1;
}

// Clearing the pointer lets property comparison ignore the button, which is compared by position
// instead, because a reloaded form's button is a different object at the same position.
FormProperties RuntimeSnapshot::WithoutButton(FormProperties properties)
{
    properties.default_button = nullptr;
    return properties;
}

RuntimeSnapshot::FormState RuntimeSnapshot::Take(const Form& form)
{
    // active_control starts at -1 and is set inside the loop when a control is the form's focused
    // one.
    FormState state{&form, form.loaded_, WithoutButton(form.p_), -1, PositionOf(form, form.p_.default_button), {}};
    state.controls.reserve(form.controls_.size());
    for (const auto& control : form.controls_) {
        // The size read before push_back is the position this control is about to take.
        if (control.get() == form.active_control_) state.active_control = static_cast<int>(state.controls.size());
        state.controls.push_back({control->kind_, control->name_, control->index_, control->p_});
    }
    return state;
}

bool RuntimeSnapshot::SameControls(const FormState& state, const Form& form)
{
    // Only kind, name and index are compared here, not properties: enough to know that the
    // positions kept still name the same controls.
    if (form.loaded_ != state.loaded || form.controls_.size() != state.controls.size()) return false;
    for (std::size_t i = 0; i < state.controls.size(); ++i) {
        const Control& control = *form.controls_[i];
        const ControlState& kept = state.controls[i];
        if (control.kind_ != kept.kind || control.index_ != kept.index || control.name_ != kept.name) return false;
    }
    return true;
}

bool RuntimeSnapshot::SameWindows(const FormState& state, const Form& form)
{
    // Both checks ignore the button pointer itself, so a form reloaded with the same controls and
    // settings still matches.
    if (!SameControls(state, form) || !(WithoutButton(form.p_) == state.properties)) return false;
    if (PositionOf(form, form.p_.default_button) != state.default_button) return false;
    int active = -1;
    // Indexing state.controls is in range because SameControls has already confirmed that the
    // counts are equal.
    for (std::size_t i = 0; i < form.controls_.size(); ++i) {
        if (!(form.controls_[i]->p_ == state.controls[i].properties)) return false;
        if (form.controls_[i].get() == form.active_control_) active = static_cast<int>(i);
    }
    return active == state.active_control;
}

bool RuntimeSnapshot::Matches(const FormRuntime& runtime) const
{
    if (runtime.active_ != active_ || runtime.modal_ != modal_ || runtime.ended_ != ended_) return false;
    // Forms loaded since stand at the end of the activation order only if
    // they were shown; a shown form is a change.
    if (runtime.activation_order_ != activation_order_) return false;
    // Forms that were not loaded at the snapshot are skipped. A form that was loaded then but is
    // unloaded now fails, because SameControls compares the loaded flags.
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        if (forms_[i].loaded && !SameWindows(forms_[i], *runtime.forms_[i])) return false;
    }
    return true;
}

bool RuntimeSnapshot::Restore(FormRuntime& runtime) const
{
    // Nothing is refused while an event is running. This first loop only checks, so a refusal
    // leaves the runtime exactly as it was.
    if (runtime.InEvent() || runtime.forms_.size() != forms_.size()) return false;
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        if (forms_[i].loaded && !SameControls(forms_[i], *runtime.forms_[i])) return false;
    }
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        Form& form = *runtime.forms_[i];
        const FormState& state = forms_[i];
        if (!state.loaded) {
            if (form.loaded_) {
                // A form loaded after the snapshot goes back to its design state unseen; whatever
                // this leaves in the graveyard is cleared at the end.
                form.ResetToDesign(runtime.graveyard_);
                form.loaded_ = false;
            }
            continue;
        }
        // The kept properties carry a null button, so the button is set on the next line from its
        // position, which is in range because the control counts matched.
        if (!(WithoutButton(form.p_) == state.properties)) form.p_ = state.properties;
        form.p_.default_button = state.default_button < 0 ? nullptr : form.controls_[state.default_button].get();
        // Most controls are as they were: comparing is cheaper than copying.
        for (std::size_t k = 0; k < state.controls.size(); ++k) {
            ControlProperties& properties = form.controls_[k]->p_;
            if (!(properties == state.controls[k].properties)) properties = state.controls[k].properties;
        }
        form.active_control_ = state.active_control < 0 ? nullptr : form.controls_[state.active_control].get();
    }
    // The window lists are written back last, after every form holds its kept state.
    runtime.graveyard_.clear();
    runtime.activation_order_ = activation_order_;
    runtime.modal_ = modal_;
    runtime.active_ = active_;
    runtime.ended_ = ended_;
    runtime.shown_any_ = shown_any_;
    return true;
}

}  // namespace kelvorin::forms
