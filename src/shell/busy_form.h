#pragma once
// The busy panel Form4, shown while a calculation runs: a caption and a
// progress bar (the flood percentage of the panel Pan).

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::shell {

void DesignForm4(state::App& app, forms::Form& form);

}  // namespace kelvorin::shell
