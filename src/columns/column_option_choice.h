#pragma once
// Choosing an option of Form18 from code runs its click handler, also when
// the option is already the chosen one: the column form's resets rely on
// the handler to redo the layout that goes with the option.

#include "forms/control.h"

namespace kelvorin::columns {

inline void ChooseOption(forms::Control& option)
{
    if (option.Value() != 0) {
        option.RaiseClick();
    } else {
        option.SetValue(true);
    }
}

}  // namespace kelvorin::columns
