#include "notch/std_sizes_form.h"

namespace kelvorin::notch {

void DesignStdSizesForm(state::App& app, forms::Form& form)
{
    (void)app;
    form.SetCaption("Kelvorin    Standard Member Sizes ");
}

}  // namespace kelvorin::notch
