#pragma once
// What a view of the forms (the Qt front end) is told, so that everything the
// program sets shows at once.

#include "forms/types.h"

namespace kelvorin::forms {

class Form;
class Control;

class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void FormLoaded(Form& form) = 0;
    virtual void FormUnloading(Form& form) = 0;  // controls still exist
    virtual void FormShown(Form& form) = 0;
    virtual void FormHidden(Form& form) = 0;
    virtual void FormChanged(Form& form) = 0;  // caption, geometry, state
    virtual void FormActivated(Form& form) = 0;
    virtual void FormRefresh(Form& form) = 0;
    virtual void ControlAdded(Control& control) = 0;
    virtual void ControlChanged(Control& control, Prop prop) = 0;
    virtual void FocusChanged(Control* control) = 0;
    // A menu of the menu bar drops down by its access key.
    virtual void MenuDroppedDown(Control& /*menu*/) {}
    virtual void ProgramEnded() = 0;
};

}  // namespace kelvorin::forms
