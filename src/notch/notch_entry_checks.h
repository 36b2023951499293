#pragma once
// The entries "OK Calculate" checks before it computes, in their order:
// V, breadth, depth and Fv numbers above 0, a species, dn a number above 0,
// e empty or a number of at least 0 (every notch type), and for a tapered
// notch rd, t and rp numbers. The first refused entry is told and takes the
// focus.

#include <optional>
#include <string_view>

#include "forms/form.h"
#include "notch/notch_kinds.h"

namespace kelvorin::notch {

struct EntryRefusal {
    std::string_view box;
    std::string_view message;
};

std::optional<EntryRefusal> FirstRefusedEntry(forms::Form& form, std::optional<NotchType> notch);

}  // namespace kelvorin::notch
