#pragma once
// Reading a form's box that a record stores, when the form may not have
// that box yet.

#include <string>
#include <string_view>

#include "forms/form.h"

namespace kelvorin::files {

// The text of the control, or empty when the form has no such control.
inline std::string TextOf(forms::Form& form, std::string_view name)
{
    const forms::Control* control = form.Find(name);
    return control != nullptr ? control->Text() : std::string();
}

// Sets the text of the control when the form has it.
inline void SetTextOf(forms::Form& form, std::string_view name, const std::string& text)
{
    if (forms::Control* control = form.Find(name)) control->SetText(text);
}

}  // namespace kelvorin::files
