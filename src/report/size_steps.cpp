/*
 * Carries out the report's four size step clicks. Each public Step function runs a DepthStep or
 * BreadthStep inside Trapped, which does nothing unless the criteria are testable and turns a
 * std::exception into that button's message. A run first takes a StepSnapshot and enables all four
 * buttons. It then moves the size text in the way that fits the member kind and runs the member
 * check through CheckAndRefill, which restores the snapshot when the check fails. On success it
 * applies the closing rule table for its direction. The button states live only in Form5's
 * controls, so every helper reads them, changes a flag and writes them back.
 */
#include "report/size_steps.h"

#include <exception>

#include "criteria/accepted_criteria.h"
#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "forms/runtime.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"
#include "platform/message.h"
#include "report/report_fill.h"
#include "report/step_snapshot.h"

namespace kelvorin::report {
namespace {

using criteria::IsOn;

enum class Direction { Up, Down };

forms::Control& Box(state::App& app, const char* form, const char* name) { return app.form(form).Ctl(name); }
std::string TextOf(state::App& app, const char* form, const char* name) { return Box(app, form, name).Text(); }

std::int16_t Group(state::App& app) { return criteria::ChosenGroup(app.form("Form1")); }

int ProductIndex(state::App& app) { return app.form("Form2").Ctl("Combo1").ListIndex(); }

// The closing rules see the chosen material group and whether Form2's WidGLBHDR option is on.
RuleContext ContextOf(state::App& app) { return {Group(app), IsOn(app.form("Form2"), "WidGLBHDR")}; }

// Runs the check of the new size and refills the report; when the check
// does not complete, puts everything back and says so.
bool CheckAndRefill(state::App& app, const MemberCheck& check, const StepSnapshot& before)
{
    // Restore runs instead of LoadForm5, so the report keeps its last fill and the caller gets
    // false, which skips the closing rules.
    if (!check(app).Completed()) {
        before.Restore(app);
        return false;
    }
    LoadForm5(app);
    return true;
}

// Runs a click under its error trap: a fault shows the button's message.
// A step tests a member against the criteria form as it stands, so, as
// "OK Test", it runs only on criteria "OK Calculate" accepted; otherwise
// the report stays as it was.
template <typename Click>
void Trapped(state::App& app, const char* error_text, Click&& click)
{
    if (!criteria::TestableCriteria(app)) return;
    try {
        click();
    } catch (const forms::ProgramEnd&) {
        // Ending the program passes through the trap; only std::exception faults become the
        // button's message.
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(error_text, platform::MsgIcon::Exclamation);
    }
}

// The frame's opening: a step describes the member now tested, and every
// button is usable until a rule says otherwise.
StepButtons Opening(state::App& app)
{
    app.session.data_record_from_file_flag = 0;
    app.selection.saved_selection_flag = false;
    // A default StepButtons has all four flags true, so this write enables every button before any
    // rule runs.
    StepButtons buttons;
    WriteStepButtons(app, buttons);
    return buttons;
}

// Reads, changes one flag and writes back, so buttons that earlier rules disabled stay disabled.
void DisableButton(state::App& app, StepButton button)
{
    StepButtons buttons = ReadStepButtons(app);
    buttons.Disable(button);
    WriteStepButtons(app, buttons);
}

// The rules judge Form3's Text1 as breadth and Text2 as depth, read after the step has already
// written the new size.
void CloseWith(state::App& app, const std::vector<ClosingRule>& rules)
{
    StepButtons buttons = ReadStepButtons(app);
    ApplyClosingRules(rules, TextOf(app, "Form3", "Text1"), TextOf(app, "Form3", "Text2"), ContextOf(app), buttons);
    WriteStepButtons(app, buttons);
}

class DepthStep {
public:
    DepthStep(state::App& app, const MemberChecks& checks, Direction direction)
        : app_(app), checks_(checks), up_(direction == Direction::Up)
    {
    }

    void Run()
    {
        // The snapshot is taken before Opening, so a failed check puts the buttons back as they
        // were before the click, not all enabled.
        const StepSnapshot before(app_);
        StepButtons buttons = Opening(app_);
        ApplyDepthOpeningRules(TextOf(app_, "Form3", "Text1"), Group(app_), buttons);
        // Written before the branch because the branch helpers read the buttons back from Form5.
        WriteStepButtons(app_, buttons);
        bool go_on = false;
        // Custom rectangular members step Form2's Text7, species group members step Form3's Text2,
        // and both use the wood check.
        switch (KindOfMember(app_)) {
        case MemberKind::CustomRound: go_on = Round(before); break;
        case MemberKind::CustomRectangular: go_on = Rectangular("Form2", "Text7", checks_.wood, before); break;
        case MemberKind::Scl: go_on = Scl(before); break;
        case MemberKind::SpeciesGroup: go_on = Rectangular("Form3", "Text2", checks_.wood, before); break;
        }
        // A branch returns false when there is no next size or the check failed, and then the
        // closing rules are skipped.
        if (go_on) CloseWith(app_, up_ ? DepthUpClosingRules() : DepthDownClosingRules());
    }

private:
    StepButton Clicked() const { return up_ ? StepButton::DepthUp : StepButton::DepthDown; }
    const std::string& NextText() const
    {
        return up_ ? app_.size_search.next_larger_size_text : app_.size_search.next_smaller_size_text;
    }

    bool Round(const StepSnapshot& before)
    {
        forms::Control& diameter_box = Box(app_, "Form2", "Diam");
        // Steps the diameter by one inch, for example "12" up gives 13, and Text6 becomes "13
        // in.".
        const double diameter = numbers::ReadNumber(diameter_box.Text()) + (up_ ? 1 : -1);
        diameter_box.SetText(numbers::DoubleText(diameter));
        Box(app_, "Form2", "Text6").SetText(diameter_box.Text() + " in.");
        if (!CheckAndRefill(app_, checks_.wood, before)) return false;
        const double now = numbers::ReadNumber(diameter_box.Text());
        StepButtons buttons = ReadStepButtons(app_);
        if (up_) {
            // Up disables itself once the diameter passes 35 (36 or more), down once it falls
            // below 6. A round member has no breadth series, so both breadth buttons are disabled.
            buttons.depth_up = !(now > 35);
        } else {
            buttons.depth_down = !(now < 6);
        }
        buttons.breadth_down = false;
        buttons.breadth_up = false;
        WriteStepButtons(app_, buttons);
        return true;
    }

    bool Rectangular(const char* form, const char* depth_box, const MemberCheck& check, const StepSnapshot& before)
    {
        // A copy, because NextText is a reference into size_search and the check below may change
        // it.
        const std::string next = NextText();
        if (next.empty()) return false;
        Box(app_, form, depth_box).SetText(next);
        if (!CheckAndRefill(app_, check, before)) return false;
        // Read again after the check, so an empty next size in the stepped direction disables the
        // clicked button.
        if (NextText().empty()) DisableButton(app_, Clicked());
        return true;
    }

    // Order: product rules first, then the no-next-size stop, then the series ends, and only then
    // the stepped depth and the SCL check.
    bool Scl(const StepSnapshot& before)
    {
        const int product = ProductIndex(app_);
        const std::string breadth = TextOf(app_, "Form2", "Text6");
        const std::string depth = TextOf(app_, "Form2", "Text7");
        StepButtons buttons = ReadStepButtons(app_);
        ApplyProductRules(up_ ? DepthUpProductRules() : DepthDownProductRules(), product, breadth, depth, buttons);
        WriteStepButtons(app_, buttons);
        if (NextText().empty()) {
            DisableButton(app_, Clicked());
            // "Depth -" ends here; "Depth +" still closes.
            return up_;
        }
        // A series end disables the clicked button, and sometimes Breadth +, without changing the
        // depth or running a check. It returns true, so the closing rules still run.
        if (const SeriesEnd* end =
                FindSeriesEnd(up_ ? DepthUpSeriesEnds() : DepthDownSeriesEnds(), product, breadth, depth)) {
            DisableButton(app_, Clicked());
            if (end->disables_breadth_up) DisableButton(app_, StepButton::BreadthUp);
            return true;
        }
        Box(app_, "Form2", "Text7").SetText(NextText());
        if (!CheckAndRefill(app_, checks_.scl, before)) return false;
        // After the check only "Depth +" disables itself when no larger size remains. "Depth -"
        // meets the empty next text on its next click.
        if (up_ && NextText().empty()) DisableButton(app_, StepButton::DepthUp);
        return true;
    }

    state::App& app_;
    const MemberChecks& checks_;
    bool up_;
};

class BreadthStep {
public:
    BreadthStep(state::App& app, const MemberChecks& checks, Direction direction)
        : app_(app), checks_(checks), up_(direction == Direction::Up)
    {
    }

    void Run()
    {
        const StepSnapshot before(app_);
        // The buttons Opening returns are not needed here; it has already written them.
        Opening(app_);
        const std::int16_t group = Group(app_);
        // For SCL, SclBreadth moves Form2's Text6 first. WoodBreadth then runs for every group,
        // SCL included, on Form3's texts.
        if (group == criteria::kSclGroup) SclBreadth();
        WoodBreadth(group);
        if (!Recalculate(group, before)) return;
        // SCL members take no closing rules, and a failed recalculation skips them for every
        // group.
        if (group != criteria::kSclGroup) CloseWith(app_, up_ ? BreadthUpClosingRules() : BreadthDownClosingRules());
    }

private:
    StepButton Clicked() const { return up_ ? StepButton::BreadthUp : StepButton::BreadthDown; }

    void SclBreadth()
    {
        forms::Control& breadth_box = Box(app_, "Form2", "Text6");
        const SclBreadthResult result =
            StepSclBreadth(up_ ? WiderSclBreadths() : NarrowerSclBreadths(), up_ ? WiderSclStops() : NarrowerSclStops(),
                           ProductIndex(app_), breadth_box.Text(), TextOf(app_, "Form2", "Text7"));
        // The result's breadth is written back whether or not it changed.
        breadth_box.SetText(result.breadth);
        if (result.disables_clicked) DisableButton(app_, Clicked());
        if (result.disables_both) {
            DisableButton(app_, StepButton::BreadthUp);
            DisableButton(app_, StepButton::BreadthDown);
        }
    }

    void WoodBreadth(std::int16_t group)
    {
        forms::Form& form2 = app_.form("Form2");
        const WoodBreadthContext context{group, IsOn(form2, "SPG"), IsOn(form2, "WidGLBHDR")};
        forms::Control& breadth_box = Box(app_, "Form3", "Text1");
        const BreadthStepResult result = StepWoodBreadth(up_ ? WiderWoodBreadths() : NarrowerWoodBreadths(),
                                                         breadth_box.Text(), TextOf(app_, "Form3", "Text2"), context);
        breadth_box.SetText(result.breadth);
        if (result.disables_clicked) DisableButton(app_, Clicked());
    }

    bool Recalculate(std::int16_t group, const StepSnapshot& before)
    {
        if (group == criteria::kCustomValuesGroup) {
            // The custom group copies the stepped Form3 breadth into Form2's Text6 before the wood
            // check.
            Box(app_, "Form2", "Text6").SetText(TextOf(app_, "Form3", "Text1"));
            return CheckAndRefill(app_, checks_.wood, before);
        }
        if (group == criteria::kSclGroup) return CheckAndRefill(app_, checks_.scl, before);
        return CheckAndRefill(app_, checks_.wood, before);
    }

    state::App& app_;
    const MemberChecks& checks_;
    bool up_;
};

}  // namespace

// The custom group splits into round and rectangular by Form2's Roundoption; the SCL group is SCL;
// every other group is a species group.
MemberKind KindOfMember(state::App& app)
{
    const std::int16_t group = Group(app);
    if (group == criteria::kCustomValuesGroup) {
        return IsOn(app.form("Form2"), "Roundoption") ? MemberKind::CustomRound : MemberKind::CustomRectangular;
    }
    if (group == criteria::kSclGroup) return MemberKind::Scl;
    return MemberKind::SpeciesGroup;
}

StepButtons ReadStepButtons(state::App& app)
{
    forms::Form& form5 = app.form("Form5");
    // The order matches StepButtons: CmdNextSize is depth up, CmdNextSizeDn depth down,
    // CmdNextWidth breadth up, CmdNextWidthDn breadth down.
    return {form5.Ctl("CmdNextSize").Enabled(), form5.Ctl("CmdNextSizeDn").Enabled(),
            form5.Ctl("CmdNextWidth").Enabled(), form5.Ctl("CmdNextWidthDn").Enabled()};
}

void WriteStepButtons(state::App& app, const StepButtons& buttons)
{
    forms::Form& form5 = app.form("Form5");
    form5.Ctl("CmdNextSize").SetEnabled(buttons.depth_up);
    form5.Ctl("CmdNextSizeDn").SetEnabled(buttons.depth_down);
    form5.Ctl("CmdNextWidth").SetEnabled(buttons.breadth_up);
    form5.Ctl("CmdNextWidthDn").SetEnabled(buttons.breadth_down);
}

void StepDepthUp(state::App& app, const MemberChecks& checks)
{
    Trapped(app, "Error at CmdNextSizeup", [&] { DepthStep(app, checks, Direction::Up).Run(); });
}

void StepDepthDown(state::App& app, const MemberChecks& checks)
{
    Trapped(app, "Error at CmdNextSizeDn", [&] { DepthStep(app, checks, Direction::Down).Run(); });
}

void StepBreadthUp(state::App& app, const MemberChecks& checks)
{
    Trapped(app, "Error at CmdNextWidth", [&] { BreadthStep(app, checks, Direction::Up).Run(); });
}

void StepBreadthDown(state::App& app, const MemberChecks& checks)
{
    Trapped(app, "Error at CmdNextWidthDn", [&] { BreadthStep(app, checks, Direction::Down).Run(); });
}

}  // namespace kelvorin::report
