/*
 * Runs one check of a wood member size as a fixed chain of steps held by WoodBeamCheck. It enters
 * and validates the member, looks up reference values and factors, and applies loads and allowable
 * values. It then runs beam stability, the required section and deflection, and ends with the next
 * smaller size and the test report. Every step reads and writes the shared App state, so the order
 * in Run is required. Refusals and failures collect in one CheckOutcome. CalculateWoodBeam turns
 * an arithmetic error thrown by any step into a failure.
 */
#include "wood/wood_beam_check.h"

#include <string>

#include "criteria/accepted_criteria.h"
#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "numbers/checked_math.h"
#include "statics/deflection.h"
#include "wood/adjustment_factors_app.h"
#include "wood/allowable_stresses.h"
#include "wood/allowable_stresses_app.h"
#include "wood/beam_stability.h"
#include "wood/member_entry_app.h"
#include "wood/next_smaller_app.h"
#include "wood/required_section_app.h"
#include "wood/self_weight_app.h"
#include "wood/wood_beam_check_steps.h"

namespace kelvorin::wood {
namespace {

using criteria::BoxValue;
using criteria::IsOn;

// One run of the check: the steps in their order, each returning false
// when the check stops there.
class WoodBeamCheck {
public:
    // The options and the group are read once here, and every step uses these copies.
    explicit WoodBeamCheck(state::App& app)
        : app_(app),
          options_(ReadCustomMemberOptions(app)),
          custom_group_(criteria::ChosenGroup(app.form("Form1")) == criteria::kCustomValuesGroup)
    {
        // A round member is always checked as a test, whoever asks.
        if (options_.round) app_.session.pretest_flag = 0;
    }

    void Run()
    {
        check::ClearResults(app_);
        // Only entry, design values and stability can end the run early. The later steps record a
        // failure in outcome_ and still reach Finish, which then leaves the report unshown.
        if (!EnterMember() || !DesignValues()) return;
        MemberLoads();
        if (!Stability()) return;
        ApplyFbPrime(app_);
        RequiredSection();
        Deflection();
        Finish();
    }

    // The error trap: one message, nothing more runs, no form switched.
    void Trap(const char* description)
    {
        outcome_.Fail(description);
        // In pretest mode the description is only recorded in the outcome.
        if (!Pretest()) {
            app_.platform().ShowMessage(description, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                                        {.title = kErrorTrapTitle});
        }
    }

    const CheckOutcome& outcome() const { return outcome_; }

private:
    bool Pretest() const { return app_.session.pretest_flag == -1; }
    forms::Form& Form1() { return app_.form("Form1"); }
    forms::Form& Form3() { return app_.form("Form3"); }

    bool Refuse(EntryRefusal refusal)
    {
        // The notice text goes into the outcome even when pretest mode shows nothing.
        outcome_.Refuse(NoticeOf(refusal).text);
        if (!Pretest()) PresentRefusal(app_, refusal, custom_group_);
        return false;
    }

    // In the custom values group the refusal names the custom depth.
    EntryRefusal DepthRefusal() const { return custom_group_ ? EntryRefusal::CustomDepth : EntryRefusal::Depth; }

    // Breadth, depth and species; family and net breadth; repetitive use;
    // the flags; the standard sizes.
    bool EnterMember()
    {
        // The custom form's breadth, depth and species are copied into Form3 first, because every
        // later read takes them from Form3.
        if (custom_group_) CopyCustomMember();
        const std::optional<EntryRefusal> refused =
            custom_group_
                ? ValidateCustomEntry(ReadCustomEntry(app_.form("Form2")))
                : ValidateSpeciesEntry(ReadSpeciesEntry(Form3(), criteria::ChosenGroup(Form1()) == kSouthernPineGroup));
        if (refused) return Refuse(*refused);
        if (!DecideFamily()) return false;
        const std::string& size_class = app_.member_section.size_class;
        // Repetitive use is refused for the "6x" and "GLB" classes, and only outside pretest mode.
        if (!Pretest() && IsOn(Form1(), "Rep") && (size_class == "6x" || size_class == "GLB")) {
            return Refuse(EntryRefusal::RepetitiveUse);
        }
        SetGlulamMultiSpanFlag();
        species_ = Form3().Ctl("Text3").Text();
        // A round member gets its depth from its breadth in DecideFamily, so the standard sizes
        // are skipped for it.
        if (!options_.round && !check::ApplyStandardSizes(app_, options_)) return Refuse(DepthRefusal());
        return true;
    }

    void CopyCustomMember()
    {
        forms::Form& form2 = app_.form("Form2");
        Form3().Ctl("Text1").SetText(form2.Ctl("Text6").Text());
        Form3().Ctl("Text2").SetText(form2.Ctl("Text7").Text());
        Form3().Ctl("Text3").SetText(form2.Ctl("Text5").Text());
    }

    bool DecideFamily()
    {
        // Reset on each run, so only a round member leaves a form factor other than 1.0.
        app_.adjustment_factors.cf_form = 1.0;
        FamilyEntry entry;
        entry.breadth = Form3().Ctl("Text1").Text();
        entry.glulam_headers = options_.glulam_headers;
        entry.round = options_.round;
        if (options_.round) entry.diameter = BoxValue(app_.form("Form2"), "Diam");
        entry.southern_pine_glulam = custom_group_ ? options_.glulam_beams : IsGlulamGrade(Form3().Ctl("Text3").Text());
        const auto decided = DecideMemberFamily(entry);
        if (const auto* refusal = std::get_if<EntryRefusal>(&decided)) return Refuse(*refusal);
        const MemberFamily& family = std::get<MemberFamily>(decided);
        state::MemberSection& member = app_.member_section;
        member.breadth = family.breadth;
        member.size_class = family.size_class;
        if (family.round) {
            // A round member's depth equals its breadth; CD comes from Form1's "Dur" box, Cr is
            // 1.0 and the form factor depends on the NDS edition.
            member.depth = member.breadth;
            app_.adjustment_factors.cd = numbers::Store(BoxValue(Form1(), "Dur"));
            app_.adjustment_factors.cr = 1.0f;
            app_.adjustment_factors.cf_form = RoundFormFactor(app_.nds);
        }
        return true;
    }

    void SetGlulamMultiSpanFlag()
    {
        forms::Form& form1 = Form1();
        // Set only when the multiple-span button is on, neither the overhang nor the IncButton
        // option is on, and the class is "GLB". The same -1 or 0 goes to the factors and the
        // session.
        const bool multi = !IsOn(form1, "OHbutton") && !IsOn(form1, "IncButton") && IsOn(form1, "Multibutton") &&
                           app_.member_section.size_class == "GLB";
        app_.adjustment_factors.glb_multi_span_flag = multi ? -1 : 0;
        app_.session.glb_multi_span_flag = app_.adjustment_factors.glb_multi_span_flag;
    }

    // Reference values and the size, wet service and incising factors.
    bool DesignValues()
    {
        const check::ReferenceValuesStep values = check::ApplyReferenceValues(app_, options_, custom_group_, species_);
        // The in-grade switch being off gets its own message rather than a species refusal.
        if (values.end == check::ValuesEnd::InGradeOff) return RefuseInGradeOff();
        if (values.end == check::ValuesEnd::NoRow) return Refuse(EntryRefusal::Species);
        if (!check::ApplySizeFactor(app_, options_, values.set)) return Refuse(DepthRefusal());
        ApplyServiceFactors(app_);
        return true;
    }

    bool RefuseInGradeOff()
    {
        // Unlike Refuse, this shows the database message and resets Form3's pointer, both only
        // outside pretest mode.
        outcome_.Refuse(kDatabaseSearchError);
        if (Pretest()) return false;
        app_.platform().ShowMessage(kDatabaseSearchError);
        Form3().SetMousePointer(forms::MousePointer::Default);
        return false;
    }

    // Section, self weight, reactions and moments; F'v, E', Fc-perp'; CV.
    void MemberLoads()
    {
        ApplyMemberLoads(app_, options_.round);
        ApplyAllowableValues(app_);
        ApplyVolumeFactor(app_, options_);
    }

    // Fb*, the stability case and the zero-value guard.
    bool Stability()
    {
        const StabilityRun run = ApplyBeamStability(app_);
        // A stability failure is recorded but does not stop the run; its message is the last
        // notice the routine gave, or empty.
        if (run.end == StabilityEnd::Failed) {
            outcome_.Fail(run.notices.empty() ? std::string() : run.notices.back().text);
        } else if (run.end == StabilityEnd::NoEdition) {
            outcome_.notices.push_back(kNoEditionMessage);
        }
        if (StopsOnZeroValue(app_)) {
            // Refuse overwrites any failure recorded just above, so the outcome then reads as a
            // zero-value refusal.
            outcome_.Refuse(kZeroValueMessage);
            return false;
        }
        return true;
    }

    void RequiredSection()
    {
        const CheckOutcome lsmr = LSMR(app_);
        if (!lsmr.Completed()) outcome_.Fail(lsmr.message);
    }

    void Deflection()
    {
        const state::MemberSection& member = app_.member_section;
        const statics::DeflectionMember deflected{member.self_weight, app_.design_values.e_prime, member.i, false};
        if (!Pretest()) {
            // In test mode a false return from the deflection routine is the only failure signal.
            if (!statics::ComputeDeflection(app_, deflected)) outcome_.Fail("Error in deflection calc");
            return;
        }
        // Quietly: the deflections were cleared at the start, so nothing of
        // an earlier member stands where a fault stops the routine.
        try {
            // An arithmetic error is caught here rather than in CalculateWoodBeam, so the run
            // still goes on to Finish.
            statics::ComputeDeflection(statics::ReadDeflectionInput(app_, deflected), app_.analysis.deflection);
        } catch (const numbers::ArithmeticError&) {
            outcome_.Fail("Error in deflection calc");
        }
    }

    // The next smaller size, then the test report.
    void Finish()
    {
        if (options_.round) {
            // A round member has no next smaller size; the custom form is hidden and the flag set
            // back to test mode.
            app_.form("Form2").Hide();
            app_.session.pretest_flag = 0;
        } else {
            // Its own failure only leaves NextSmallerPassesFlag at 0.
            CheckNextSmallerSize(app_);
        }
        // Before the report shows: its activation fills from a completed test only.
        if (outcome_.Completed()) criteria::NoteMemberCheckCompleted(app_);
        // Pretest runs stop here and leave the pointer and the forms as they are.
        if (Pretest()) return;
        Form3().SetMousePointer(forms::MousePointer::Default);
        // A step that failed has shown its message; the report would judge
        // results it left half computed.
        if (!outcome_.Completed()) return;
        Form3().Hide();
        // Reached only by a completed test-mode run.
        app_.form("Form5").Show();
    }

    state::App& app_;
    CustomMemberOptions options_;
    bool custom_group_;
    std::string species_;
    CheckOutcome outcome_;
};

}  // namespace

CheckOutcome CalculateWoodBeam(state::App& app)
{
    WoodBeamCheck check(app);
    // The check has settled whether it is a search's (a round member never is).
    criteria::NoteMemberCheck(app, app.session.pretest_flag == -1);
    // An arithmetic error thrown by any step ends the run here. Trap records it through Fail,
    // which keeps an earlier refusal or failure in place of it.
    try {
        check.Run();
    } catch (const numbers::ArithmeticError& error) {
        check.Trap(error.what());
    }
    return check.outcome();
}

SearchPrecondition CheckBeforeSearch(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    const bool custom_group = criteria::ChosenGroup(form1) == criteria::kCustomValuesGroup;
    // Species groups need the in-grade switch; the custom values group does not.
    if (!custom_group && !IsOn(form1, "INGRADE")) {
        app.platform().ShowMessage(kDatabaseSearchError);
        return SearchPrecondition::Stop;
    }
    // A missing edition is only a warning, and the search still proceeds.
    if (WarnsOfMissingEdition(BoxValue(form1, "UBLtext"), BoxValue(form1, "CantUBLtext"), app.nds)) {
        app.platform().ShowMessage(kNoEditionMessage, platform::MsgIcon::Exclamation);
    }
    return SearchPrecondition::Proceed;
}

}  // namespace kelvorin::wood
