/*
 * Finds the next tab stop by walking the tab order cyclically from the current control. It skips
 * unreachable controls and unchosen options whose group has a chosen one.
 */
#include "gui/tab_navigation.h"

#include <algorithm>

namespace kelvorin::gui {
namespace {

bool Reachable(const forms::Control& control)
{
    return control.EffectivelyVisible() && control.EffectivelyEnabled();
}

// An option that is not chosen while another of its group is.
bool PassedOver(const forms::Control& control, const std::vector<forms::Control*>& order)
{
    if (control.Kind() != forms::ControlKind::Option || control.Value() != 0) return false;
    return std::any_of(order.begin(), order.end(), [&](const forms::Control* other) {
        // A group means the same container, and the option itself is excluded.
        return other != &control && other->Kind() == forms::ControlKind::Option &&
               other->Container() == control.Container() && other->Value() != 0;
    });
}

}  // namespace

forms::Control* NextInTabOrder(const std::vector<forms::Control*>& order, const forms::Control* from, bool forward)
{
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    if (count == 0) return nullptr;
    const auto found = std::find(order.begin(), order.end(), from);
    // An unknown from starts one before the first (forward) or one after the last (backward), so
    // the walk begins at an end.
    std::ptrdiff_t at = found == order.end() ? (forward ? -1 : count) : found - order.begin();
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        // Wraps both ways: with 5 controls, stepping back from 0 gives (-1 % 5 + 5) % 5 = 4.
        at = ((forward ? at + 1 : at - 1) % count + count) % count;
        forms::Control* candidate = order[static_cast<std::size_t>(at)];
        if (candidate != from && Reachable(*candidate) && !PassedOver(*candidate, order)) return candidate;
    }
    return nullptr;
}

}  // namespace kelvorin::gui
