/*
 * Runs one entry box's change rule from its table row. It first applies the criteria-changed reset
 * unless a session flag or the row's skip setting holds it off. Then, by the row's check, it
 * either stops, warns when the duration is out of range, or tests the text and refuses a failing
 * one. A refusal beeps, shows the row's message, empties the box and may return focus. The
 * optional zero rule follows, and then the row's prompt effect on the OK button and the caption
 * colour. suppress_criteria_reset and load_box_refill_flag are session state that is read here and
 * set elsewhere.
 */
#include "criteria/entry_change_rule.h"

#include <algorithm>

#include "criteria/criteria_reset.h"
#include "forms/form.h"
#include "numbers/number_reading.h"
#include "platform/message.h"

namespace kelvorin::criteria {
namespace {

constexpr double kShortestDuration = 0.9;
constexpr double kLongestDuration = 2.0;

bool ResetSkipped(state::App& app, forms::Form& form, ResetSkip skip)
{
    // A nonzero suppress flag skips the reset for every row, whatever the row's own skip setting.
    if (app.session.suppress_criteria_reset != 0) return true;
    const bool refilling = app.session.load_box_refill_flag == -1;
    switch (skip) {
    case ResetSkip::SuppressOnly:
        return false;
    case ResetSkip::Refill:
        return refilling;
    case ResetSkip::RefillOrHips:
        // RefillOrHips also skips the reset while the IncButton option of the same form is chosen.
        return refilling || form.Ctl("IncButton").Value() != 0;
    case ResetSkip::Always:
        return true;
    }
    return false;
}

bool MeetsCondition(EntryCondition condition, double value)
{
    switch (condition) {
    case EntryCondition::NotNegative:
        return value >= 0;
    case EntryCondition::Positive:
        return value > 0;
    case EntryCondition::NumericOnly:
        return true;
    }
    return false;
}

void Refuse(state::App& app, forms::Control& box, const EntryRule& rule)
{
    app.platform().Beep();
    // Emptying runs this rule again for the empty text, which stands; so the
    // order decides whether its reset and effects come before the message.
    if (rule.emptied == EmptyOrder::BeforeMessage) box.SetText("");
    app.platform().ShowMessage(std::string(rule.message));
    if (rule.emptied == EmptyOrder::AfterMessage) box.SetText("");
    if (rule.returnsFocus) box.SetFocus();
}

void ApplyPromptEffect(forms::Form& form, PromptEffect effect)
{
    if (effect == PromptEffect::Unchanged) return;
    if (effect == PromptEffect::OkDisabledForHips) {
        const forms::Control* hips = form.Find("IncButton");
        if (hips != nullptr && hips->Value() != 0) form.Ctl("CmdOK").SetEnabled(false);
        return;
    }
    // The three remaining effects all set CmdOK, enabling it only for OkEnabledCaptionBlack;
    // OkDisabled leaves the caption colour as it is.
    form.Ctl("CmdOK").SetEnabled(effect == PromptEffect::OkEnabledCaptionBlack);
    if (effect == PromptEffect::OkEnabledCaptionBlack) form.Ctl("Command3D25").SetForeColor(forms::kBlack);
    if (effect == PromptEffect::OkDisabledCaptionDarkRed) form.Ctl("Command3D25").SetForeColor(forms::kDarkRed);
}

void WarnOutsideDurationRange(state::App& app, const forms::Control& box, const EntryRule& rule)
{
    const double duration = numbers::ReadNumber(box.Text());
    // The range is inclusive: 0.9 and 2.0 pass silently, while 0.85 or 2.5 warns; the text stays
    // either way.
    if (duration >= kShortestDuration && duration <= kLongestDuration) return;
    app.platform().ShowMessage(std::string(rule.message), platform::MsgIcon::None, platform::MsgButtons::Ok,
                               {.beep = true});
}

// An accepted text, or a number that meets the box's condition.
bool EntryStands(const EntryRule& rule, std::string_view text)
{
    if (std::find(rule.accepted.begin(), rule.accepted.end(), text) != rule.accepted.end()) return true;
    return numbers::IsNumeric(text) && MeetsCondition(rule.condition, numbers::ReadNumber(text));
}

}  // namespace

void RunEntryChangeRule(state::App& app, forms::Control& box, const EntryRule& rule)
{
    forms::Form& form = box.form();
    if (!ResetSkipped(app, form, rule.resetSkip)) ClearSelection(app);
    // ResetOnly and Warn return here, so the zero rule and prompt effect of those rows never run.
    switch (rule.check) {
    case EntryCheck::ResetOnly:
        return;
    case EntryCheck::Warn:
        WarnOutsideDurationRange(app, box, rule);
        return;
    case EntryCheck::Refuse:
        break;
    }
    // Refuse empties the box itself, so the zero rule below reads the emptied text.
    if (!EntryStands(rule, box.Text())) Refuse(app, box, rule);
    // Setting the empty text into an empty box runs nothing, so this never
    // runs the rule again for a box the refusal already emptied.
    if (rule.zeroRule && numbers::ReadNumber(box.Text()) == 0) box.SetText("");
    // Runs whether the text stood or was refused.
    ApplyPromptEffect(form, rule.afterwards);
}

}  // namespace kelvorin::criteria
