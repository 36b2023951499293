// The two unbalanced-load buttons. Every box they write runs its own change
// rule, so the order of the writes is kept as it stands.

#include "criteria/unbalanced_loads.h"

#include <array>
#include <memory>
#include <string>

#include "criteria/criteria_reset.h"
#include "criteria/form1_wiring.h"
#include "criteria/unbalanced_loads_check.h"
#include "criteria/unbalanced_loads_sides.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"
#include "platform/message.h"

namespace kelvorin::criteria {
namespace {

using unbalanced::kBackspan;
using unbalanced::kOverhang;
using unbalanced::LoadSlot;
using unbalanced::Side;

// A removed live load with what the restore needs to give back the texts
// the user typed: the live text, the total as typed and the total as the
// removal left it. A total box edited since takes the sum instead.
struct RemovedLoad {
    std::string live;
    std::string typedTotal;
    std::string writtenTotal;
};
// The uniform load, point loads 0 to 5, partial loads 0 to 4.
using RemovedLoads = std::array<RemovedLoad, 12>;

RemovedLoad& Kept(RemovedLoads& removed, const LoadSlot& slot)
{
    if (slot.index < 0) return removed[0];
    const std::size_t first = slot.total == "PT" ? 1 : 7;
    return removed[first + static_cast<std::size_t>(slot.index)];
}

double Value(const forms::Control& box) { return numbers::ReadNumber(box.Text()); }

bool NoLiveLoads(forms::Form& form, const Side& side)
{
    for (const LoadSlot& slot : side.slots) {
        if (!form.Ctl(slot.live, slot.index).Text().empty()) return false;
    }
    return true;
}

void Remove(state::App& app, forms::Form& form, const Side& side, RemovedLoads& removed)
{
    forms::Control& button = form.Ctl(side.button);
    button.SetCaption(side.removedCaption);
    button.SetForeColor(kUnbalancedRed);
    form.Ctl(side.otherButton).SetEnabled(false);
    for (const LoadSlot& slot : side.slots) {
        forms::Control& total = form.Ctl(slot.total, slot.index);
        forms::Control& live = form.Ctl(slot.live, slot.index);
        RemovedLoad& kept = Kept(removed, slot);
        kept.live = live.Text();
        kept.typedTotal = total.Text();
        total.SetText(numbers::DoubleTextWithSignSpace(Value(total) - Value(live)));
        kept.writtenTotal = total.Text();  // as the box's zero rule left it
        live.SetText("");
    }
    app.platform().ShowMessage(side.removed, platform::MsgIcon::Information, platform::MsgButtons::Ok,
                               {.title = "Kelvorin Unbalanced Overhang"});
}

void Restore(state::App& app, forms::Form& form, const Side& side, RemovedLoads& removed)
{
    forms::Control& button = form.Ctl(side.button);
    button.SetCaption(side.restingCaption);
    button.SetForeColor(std::nullopt);  // the system's window text
    form.Ctl(side.otherButton).SetEnabled(true);
    for (const LoadSlot& slot : side.slots) {
        forms::Control& total = form.Ctl(slot.total, slot.index);
        const RemovedLoad& kept = Kept(removed, slot);
        form.Ctl(slot.live, slot.index).SetText(kept.live);
        if (total.Text() == kept.writtenTotal) {
            total.SetText(kept.typedTotal);
        } else {
            total.SetText(numbers::DoubleTextWithSignSpace(Value(total) + numbers::ReadNumber(kept.live)));
        }
    }
    app.platform().ShowMessage(side.restored);
}

void Toggle(state::App& app, forms::Form& form, const Side& side, RemovedLoads& removed)
{
    const bool resting = form.Ctl(side.button).Caption() == side.restingCaption;
    const auto nothingToRemove = [&] {
        if (!resting || !NoLiveLoads(form, side)) return false;
        app.platform().ShowMessage(side.nothingToRemove, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                                   {.title = "Kelvorin Unbalanced Loads"});
        return true;
    };
    if (side.emptyTestFirst && nothingToRemove()) return;
    if (!LiveLoadsWithinTotals(app, form)) return;
    if (!side.emptyTestFirst && nothingToRemove()) return;
    if (resting) {
        Remove(app, form, side, removed);
    } else {
        Restore(app, form, side, removed);
    }
}

void Click(state::App& app, forms::Form& form, const Side& side, RemovedLoads& removed)
{
    if (app.session.suppress_criteria_reset != -1) ClearSelection(app);
    try {
        Toggle(app, form, side, removed);
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        // What was already written stays.
        app.platform().ShowMessage(side.error);
    }
}

}  // namespace

bool LoadsUnbalanced(forms::Form& form1)
{
    return form1.Ctl("UBSpan").Caption() != kUnbalanceSpanCaption ||
           form1.Ctl("UBOH").Caption() != kUnbalanceOverhangCaption;
}

void PutUnbalanceButtonsToRest(forms::Form& form1)
{
    for (const Side* side : {&kBackspan, &kOverhang}) {
        forms::Control& button = form1.Ctl(side->button);
        button.SetCaption(side->restingCaption);
        button.SetForeColor(std::nullopt);
        button.SetEnabled(true);
    }
}

void InstallUnbalancedLoads(state::App& app, forms::Form& form)
{
    // The removed loads belong to this form's two buttons alone.
    auto removed = std::make_shared<RemovedLoads>();
    for (const Side* side : {&kBackspan, &kOverhang}) {
        form.Ctl(side->button).on_click = [&app, &form, side, removed](forms::Control&) {
            Click(app, form, *side, *removed);
        };
    }
}

}  // namespace kelvorin::criteria
