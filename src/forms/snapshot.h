#pragma once
// Every form's and control's properties and the runtime's window order at
// one moment, to compare with later or to put back without raising an
// event. The fuzz targets run many inputs on one application with it.

#include <cstdint>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/runtime.h"

namespace kelvorin::forms {

class RuntimeSnapshot {
public:
    explicit RuntimeSnapshot(const FormRuntime& runtime);

    // Whether the forms loaded when the snapshot was taken are still loaded
    // with the same controls, properties, focus and window order. Forms
    // loaded since do not count: a hidden load changes nothing a user sees.
    bool Matches(const FormRuntime& runtime) const;
    // Puts the snapshot back: forms loaded since are discarded unseen (as if
    // never loaded), the others take back their properties. False, with
    // nothing put back, when a form of the snapshot was unloaded or its
    // controls changed, which cannot be put back in place.
    bool Restore(FormRuntime& runtime) const;

private:
    struct ControlState {
        ControlKind kind;
        std::string name;
        std::int16_t index;
        ControlProperties properties;
    };
    struct FormState {
        const Form* form;
        bool loaded;
        FormProperties properties;  // its default button kept as a position
        int active_control;         // position in controls, -1 for none
        int default_button;         // position in controls, -1 for none
        std::vector<ControlState> controls;
    };

    static FormState Take(const Form& form);
    // A control's place in its form's creation order, -1 for none: a form
    // loaded again has new controls, so a pointer kept would dangle.
    static int PositionOf(const Form& form, const Control* control);
    static FormProperties WithoutButton(FormProperties properties);
    static bool SameControls(const FormState& state, const Form& form);
    static bool SameWindows(const FormState& state, const Form& form);

    std::vector<FormState> forms_;
    std::vector<Form*> activation_order_;
    std::vector<Form*> modal_;
    Form* active_;
    bool ended_;
    bool shown_any_;
};

}  // namespace kelvorin::forms
