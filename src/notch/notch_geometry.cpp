#include "notch/notch_geometry.h"

namespace kelvorin::notch {

void WireNotchGeometry(state::App& app, forms::Form& form)
{
    (void)app;
    (void)form;
}

}  // namespace kelvorin::notch
