/*
 * Moves the steel shape under test one entry back or forward in Form22's pick list. Both steps
 * first take a SteelStepSnapshot, then find the current entry by matching StlChoice against the
 * StlPick captions. They copy the neighbour's size, breadth and depth captions into app.steel, set
 * StlBack and StlForward, write StlChoice and run the check. A check that does not complete
 * restores the snapshot. An empty caption marks the end of the filled part of the list, so it
 * disables the button instead of stepping.
 */
#include "report/steel_steps.h"

#include <optional>

#include "criteria/accepted_criteria.h"
#include "platform/message.h"
#include "steel/steel_selection_form.h"

namespace kelvorin::report {
namespace {

std::string PickCaption(forms::Form& form22, std::int16_t entry) { return form22.Ctl("StlPick", entry).Caption(); }

// The first pick-list entry, 0 to 15, that holds the shape under test.
std::optional<std::int16_t> CurrentEntry(forms::Form& form22)
{
    // An empty choice matches the first empty caption, if there is one.
    const std::string& choice = form22.Ctl("StlChoice").Text();
    for (std::int16_t entry = 0; entry < steel::kPickCandidates; ++entry) {
        if (PickCaption(form22, entry) == choice) return entry;
    }
    return std::nullopt;
}

// Everything a steel step changes before it runs the check.
class SteelStepSnapshot {
public:
    // Taken before any early return or change, so Restore undoes everything the step writes.
    explicit SteelStepSnapshot(state::App& app)
        : steel_(app.steel),
          choice_(app.form("Form22").Ctl("StlChoice").Text()),
          breadth_label_(app.form("Form5").Ctl("StlBreadthLabel").Caption()),
          depth_label_(app.form("Form5").Ctl("StlDepthLabel").Caption()),
          back_enabled_(app.form("Form5").Ctl("StlBack").Enabled()),
          forward_enabled_(app.form("Form5").Ctl("StlForward").Enabled())
    {
    }

    void Restore(state::App& app) const
    {
        app.steel = steel_;
        app.form("Form22").Ctl("StlChoice").SetText(choice_);
        forms::Form& form5 = app.form("Form5");
        form5.Ctl("StlBreadthLabel").SetCaption(breadth_label_);
        form5.Ctl("StlDepthLabel").SetCaption(depth_label_);
        form5.Ctl("StlBack").SetEnabled(back_enabled_);
        form5.Ctl("StlForward").SetEnabled(forward_enabled_);
    }

private:
    state::SteelState steel_;
    std::string choice_, breadth_label_, depth_label_;
    bool back_enabled_, forward_enabled_;
};

// Copies the three captions of one index, so size, breadth and depth always come from the same
// entry.
void TakeEntry(state::App& app, forms::Form& form22, std::int16_t entry)
{
    app.steel.steel_size_text = PickCaption(form22, entry);
    app.steel.steel_breadth_text = form22.Ctl("StlWidLab", entry).Caption();
    app.steel.steel_depth_text = form22.Ctl("StlDepLab", entry).Caption();
}

void RunCheck(state::App& app, const steel::SteelCheck& check, const SteelStepSnapshot& before)
{
    // Only a Completed end keeps the new shape; any other end restores the snapshot.
    if (check(app) != steel::SteelCalcEnd::Completed) before.Restore(app);
}

}  // namespace

void StepSteelBack(state::App& app, const steel::SteelCheck& check)
{
    forms::Form& form22 = app.form("Form22");
    forms::Form& form5 = app.form("Form5");
    const SteelStepSnapshot before(app);
    // Read up front so that after moving back the code can tell when the new entry carries the
    // first entry's caption, which is always so when it is entry 0.
    const std::string first = PickCaption(form22, 0);
    const std::optional<std::int16_t> k = CurrentEntry(form22);
    // A shape that is first in the list, or in no entry of it, has no
    // entry before it.
    if (!k || *k == 0) {
        app.platform().ShowMessage(kCannotMoveBack);
        return;
    }
    const auto previous = static_cast<std::int16_t>(*k - 1);
    // A blank earlier entry only disables Back: no message and no check.
    if (PickCaption(form22, previous).empty()) return form5.Ctl("StlBack").SetEnabled(false);
    // Runs after the blank test, so Back is still disabled on a blank entry even when the criteria
    // are not testable.
    if (!criteria::TestableCriteria(app)) return;
    TakeEntry(app, form22, previous);
    if (PickCaption(form22, previous) == first) form5.Ctl("StlBack").SetEnabled(false);
    form5.Ctl("StlForward").SetEnabled(true);
    form22.Ctl("StlChoice").SetText(app.steel.steel_size_text);
    RunCheck(app, check, before);
}

void StepSteelForward(state::App& app, const steel::SteelCheck& check)
{
    forms::Form& form22 = app.form("Form22");
    forms::Form& form5 = app.form("Form5");
    const SteelStepSnapshot before(app);
    const std::optional<std::int16_t> k = CurrentEntry(form22);
    if (!k) {
        app.platform().ShowMessage(kCannotMoveForward);
        return;
    }
    const auto next = static_cast<std::int16_t>(*k + 1);
    if (PickCaption(form22, next).empty()) return form5.Ctl("StlForward").SetEnabled(false);
    if (!criteria::TestableCriteria(app)) return;
    TakeEntry(app, form22, next);
    // Forward is turned off ahead of time when the entry after the new one is blank; for example,
    // moving from 2 to 3 with entry 4 empty disables Forward.
    if (PickCaption(form22, static_cast<std::int16_t>(next + 1)).empty()) form5.Ctl("StlForward").SetEnabled(false);
    form5.Ctl("StlBack").SetEnabled(true);
    form22.Ctl("StlChoice").SetText(app.steel.steel_size_text);
    form5.Ctl("StlBreadthLabel").SetCaption(app.steel.steel_breadth_text);
    form5.Ctl("StlDepthLabel").SetCaption(app.steel.steel_depth_text);
    RunCheck(app, check, before);
}

}  // namespace kelvorin::report
