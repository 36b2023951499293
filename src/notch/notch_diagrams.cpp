#include "notch/notch_diagrams.h"

namespace kelvorin::notch {

void AttachNotchDiagrams(forms::Form& tool)
{
    (void)tool;
}

}  // namespace kelvorin::notch
