#pragma once
// The pick of an SCL product in the custom values form's list (Combo1):
// the maker label, the breadth columns the product is made in, the
// controls of the products the user defines and the product's saved
// values in the value boxes.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

inline constexpr const char* kCustomSclPrompt =
    "Type in any valid Kelvorin breadth and depth in the format shown.  Select 'OK' to test it.";
inline constexpr const char* kNoProductValues = "Error, not able to load values. form2.combo1";

// Combo1's click: runs for the list index as it stands.
void ChooseSclProduct(state::App& app);
void InstallSclProductChoice(state::App& app, forms::Form& form2);

}  // namespace kelvorin::custom
