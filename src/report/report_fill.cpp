/*
 * Fills the test report form Form5 from the application's current results. LoadForm5 builds a
 * ReportFill whose Run first blanks every grid panel and note. Run then writes the member
 * description, judges the member once into verdict_, and has each check section write its critical
 * value, actual value, status and ratio from that verdict. Later notes read what earlier steps
 * left, so the order in Run matters. A std::exception other than program end becomes a message and
 * a failed fill; a completed fill records its completion, acceptance number and member check count
 * in the session.
 */
#include "report/report_fill.h"

#include <cmath>
#include <exception>

#include "criteria/accepted_criteria.h"
#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "forms/runtime.h"
#include "numbers/number_format.h"
#include "platform/message.h"
#include "report/report_fill_texts.h"
#include "report/test_report_layout.h"
#include "steel/steel_checks.h"
#include "steel/web_bearing.h"
#include "wood/adjustment_factors_app.h"
#include "wood/member_verdict.h"

namespace kelvorin::report {
namespace {

using criteria::IsOn;
using numbers::FormatNumber;
using wood::Check;
using wood::CheckStatus;

// The ratio of a check as the report shows it: a whole percentage, empty
// where the divisor is 0.
std::string Percent(double actual, double allowed)
{
    // Returning first keeps a zero divisor out of the division. The float percentage can still
    // overflow or be NaN, and that also shows as empty. Example: 1.5 over 2.0 gives 0.75, so 75 is
    // formatted with "#0" and becomes "75%".
    if (allowed == 0) return "";
    const auto ratio = static_cast<float>(actual / allowed);
    const float percent = ratio * 100.0f;
    if (!std::isfinite(percent)) return "";
    return FormatNumber(percent, "#0") + "%";
}

class ReportFill {
public:
    // Members are initialised in declaration order, which this list follows. group_ must come
    // before scl_ and steel_, which read it, and both must come before size_class_.
    explicit ReportFill(state::App& app)
        : app_(app),
          form5_(app.form("Form5")),
          form1_(app.form("Form1")),
          group_(criteria::ChosenGroup(form1_)),
          scl_(group_ == criteria::kSclGroup),
          steel_(group_ == criteria::kSteelGroup),
          // The size class belongs to the last wood member: SCL and steel
          // members have none.
          size_class_(scl_ || steel_ ? std::string() : app.member_section.size_class)
    {
    }

    // ClearEverything resets report_fill_completed first, so a fill that throws part way stays
    // marked incomplete. Describe must run before DisplayChoice's caption is copied, and the
    // verdict before any check section. Alerts comes after NoSplits and every status panel, since
    // it reads their captions.
    void Run()
    {
        ClearEverything();
        form5_.SetMousePointer(forms::MousePointer::Default);
        Describe();
        app_.selection.selected_member_text = Ctl("DisplayChoice").Caption();
        // The report shows the results of a check that completed.
        verdict_ = wood::JudgeMember(app_, wood::CheckOutcome{});
        Bending();
        Shear();
        TotalDeflection();
        LiveDeflection();
        OverhangDeflections();
        Modifiers();
        if (app_.session.steel_beam_flag == -1) steel::ComputeWebBearing(app_);
        NoSplits();
        DeflectionLimitLines();
        SmallerSizeNote();
        DeadLoad();
        Alerts();
        Reactions();
    }

private:
    forms::Control& Ctl(std::string_view name) { return form5_.Ctl(name); }
    const state::Deflections& Defl() const { return app_.analysis.deflection; }

    // ShowStatus only ever turns a panel red and underlined, never back, so colours and underline
    // are reset here along with the captions. The three headings Inapplicable greys are set black
    // again.
    void ClearEverything()
    {
        for (const GridColumn& column : kGridColumns) {
            for (const char* panel : {column.actual, column.critical, column.status, column.ratio}) {
                Ctl(panel).SetCaption("");
            }
            Ctl(column.status).SetForeColor(forms::kBlack);
            Ctl(column.status).SetFontUnderline(false);
        }
        for (const char* label :
             {"DisplayChoice", "StlBreadthLabel", "StlDepthLabel", "GradeLabel", "Modifiers", "NoSplitLabel", "Label11",
              "Label6", "SmallChoice", "DeadDefl", "DeflTooHigh", "Label10", "Label15"}) {
            Ctl(label).SetCaption("");
        }
        for (const char* heading : {"Label5", "Label7", "Label8"}) Ctl(heading).SetForeColor(forms::kBlack);
        app_.session.report_fill_completed = false;
    }

    // Only the sawn wood branch records breadth, depth and species in the selection state and
    // writes the grade label. The SCL and steel branches return early and leave those as they
    // were.
    void Describe()
    {
        forms::Form& form2 = app_.form("Form2");
        if (scl_) {
            Ctl("DisplayChoice")
                .SetCaption(form2.Ctl("Text6").Text() + " " + form2.Ctl("Text7").Text() + "  " +
                            form2.Ctl("Text5").Text());
            ShowSteelLabels(false);
            return;
        }
        if (steel_) {
            Ctl("DisplayChoice")
                .SetCaption(app_.form("Form22").Ctl("StlChoice").Text() +
                            SteelTypeText(ChosenSteelType(), IsOn(form1_, "ksi50")));
            ShowSteelLabels(true);
            Ctl("StlBreadthLabel").SetCaption("Actual Size is  " + app_.steel.steel_breadth_text + "  x ");
            Ctl("StlDepthLabel").SetCaption(app_.steel.steel_depth_text);
            return;
        }
        forms::Form& form3 = app_.form("Form3");
        const std::string breadth = form3.Ctl("Text1").Text();
        const std::string depth = form3.Ctl("Text2").Text();
        const std::string species = form3.Ctl("Text3").Text();
        Ctl("DisplayChoice").SetCaption(breadth + " " + depth + "  " + species);
        ShowSteelLabels(false);
        app_.selection.selected_breadth_text = breadth;
        app_.selection.selected_depth_text = depth;
        app_.selection.selected_species_text = species;
        Ctl("GradeLabel").SetCaption(EditionText(app_.nds));
    }

    void ShowSteelLabels(bool steel)
    {
        Ctl("StlBreadthLabel").SetVisible(steel);
        Ctl("StlDepthLabel").SetVisible(steel);
        Ctl("GradeLabel").SetVisible(!steel);
    }

    SteelType ChosenSteelType()
    {
        // The first option found on wins, in this order. A plate or a double plate counts as a
        // flitch plate, and no option on gives SteelType::None.
        if (IsOn(form1_, "WFbutton")) return SteelType::WideFlange;
        if (IsOn(form1_, "SFbutton")) return SteelType::StdFlange;
        if (IsOn(form1_, "CFbutton")) return SteelType::Channel;
        if (IsOn(form1_, "MCbutton")) return SteelType::MiscChannel;
        if (IsOn(form1_, "TUbutton")) return SteelType::Tube;
        if (IsOn(form1_, "PLbutton") || IsOn(form1_, "DblPLbutton")) return SteelType::FlitchPlate;
        return SteelType::None;
    }

    void ShowStatus(const char* panel, CheckStatus status)
    {
        forms::Control& control = Ctl(panel);
        // A not-applicable check leaves its panel blank from ClearEverything. A pass writes "OK"
        // in the black ClearEverything set.
        if (status == CheckStatus::NotApplicable) return;
        const bool fails = status == CheckStatus::Fail;
        control.SetCaption(fails ? "Fail" : "OK");
        control.SetFontUnderline(fails);
        if (fails) control.SetForeColor(forms::kDarkRed);
    }

    std::string Ratio(Check check)
    {
        const wood::CheckVerdict& judged = verdict_.At(check);
        return Percent(judged.demand, judged.capacity);
    }

    void Inapplicable(std::string_view heading) { Ctl(heading).SetForeColor(kInapplicableGrey); }

    void Bending()
    {
        Ctl("SectionReq").SetCaption(FormatNumber(app_.design_checks.s_req, "#,##0.00"));
        Ctl("SectionProp").SetCaption(FormatNumber(app_.member_section.s, "#,##0.00"));
        ShowStatus("SecStatus", verdict_.Of(Check::Bending));
        Ctl("SecPercent").SetCaption(Ratio(Check::Bending));
    }

    void Shear()
    {
        const float fv_actual = app_.design_checks.fv_actual;
        // A negative fv_actual shows "0" as the critical area. The ratio uses fv_prime as it
        // stands before NoSplits can change it for Southern Pine. Example: fv_actual -45 against
        // fv_prime 90 gives "50%".
        Ctl("ShearReq").SetCaption(fv_actual < 0 ? "0" : FormatNumber(app_.design_checks.a_req, "#,##0.00"));
        Ctl("ShearProp").SetCaption(FormatNumber(app_.member_section.a, "#,##0.00"));
        ShowStatus("ShearStatus", verdict_.Of(Check::Shear));
        // Against the member's own F'v, even where it passes as a member
        // without splits (the no-splits note says so).
        Ctl("HorPercent").SetCaption(Percent(std::fabs(fv_actual), app_.design_values.fv_prime));
    }

    void TotalDeflection()
    {
        Ctl("DeflReq").SetCaption(FormatNumber(Defl().defl_total_allow, "0.#0"));
        Ctl("DeflProp").SetCaption(FormatNumber(Defl().defl_total, "0.#0"));
        ShowStatus("DeflStatus", verdict_.Of(Check::TotalDeflection));
        Ctl("DeflPercent").SetCaption(Ratio(Check::TotalDeflection));
    }

    void LiveDeflection()
    {
        // Without a live deflection check, its heading greys and its panels stay blank.
        if (Defl().defl_live_flag != -1) return Inapplicable("Label5");
        Ctl("LDeflReq").SetCaption(FormatNumber(Defl().defl_live_allow, "0.#0"));
        Ctl("LDeflProp").SetCaption(FormatNumber(Defl().defl_live, "0.#0"));
        Ctl("LDeflPercent").SetCaption(Ratio(Check::LiveDeflection));
        ShowStatus("LDeflStatus", verdict_.Of(Check::LiveDeflection));
    }

    void OverhangDeflections()
    {
        // With no overhang, both overhang headings grey. The live overhang row fills only when its
        // own flag is -1. These rows format to two fixed decimals.
        if (!IsOn(form1_, "OHbutton")) {
            Inapplicable("Label7");
            return Inapplicable("Label8");
        }
        const state::Deflections& d = Defl();
        Ctl("OHDeflReq").SetCaption(FormatNumber(d.defl_overhang_total_allow, "0.00"));
        Ctl("OHDeflProp").SetCaption(FormatNumber(d.defl_overhang_total, "0.00"));
        Ctl("OHDeflPercent").SetCaption(Ratio(Check::OverhangTotalDeflection));
        ShowStatus("OHDeflStatus", verdict_.Of(Check::OverhangTotalDeflection));
        if (d.defl_overhang_live_flag != -1) return Inapplicable("Label8");
        Ctl("OHLDeflReq").SetCaption(FormatNumber(d.defl_overhang_live_allow, "0.00"));
        Ctl("OHLDeflProp").SetCaption(FormatNumber(d.defl_overhang_live, "0.00"));
        Ctl("OHLDeflPercent").SetCaption(Ratio(Check::OverhangLiveDeflection));
        ShowStatus("OHLDeflStatus", verdict_.Of(Check::OverhangLiveDeflection));
    }

    std::optional<int> SpacingOption()
    {
        // Gives the index, 0 to 3, of the first spacing option that is on, or nothing when none
        // is.
        const std::array<const char*, 4> options{"Ctr12", "Ctr16", "Ctr19", "ctr24"};
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (IsOn(form1_, options[i])) return static_cast<int>(i);
        }
        return std::nullopt;
    }

    void Modifiers()
    {
        // The steel captions follow the session's steel beam flag, not the group chosen on Form1.
        // Any other member, SCL included, gets the wood modifier text, with an empty size class
        // for SCL.
        if (app_.session.steel_beam_flag == -1) {
            if (IsOn(form1_, "TUbutton")) return Ctl("Modifiers").SetCaption("No maximum unbraced length.");
            if (IsOn(form1_, "PLbutton") || IsOn(form1_, "DblPLbutton")) {
                return Ctl("Modifiers").SetCaption("Full lateral bracing required.");
            }
            return Ctl("Modifiers").SetCaption("Maximum Unbraced Length: " + app_.steel.max_unbraced_length_text);
        }
        ModifierInput in;
        in.repetitive = IsOn(form1_, "Rep");
        in.wet = IsOn(form1_, "Wet");
        in.incised = app_.loads.incised_flag == -1;
        in.size_class = size_class_;
        in.spacing = SpacingText(SpacingOption());
        Ctl("Modifiers").SetCaption(ModifiersText(in));
    }

    // NDS 1997: a sawn member that fails only in shear may pass as a member
    // without splits, with twice F'v.
    void NoSplits()
    {
        // Reset first so a previous fill's -1 does not outlast it when this member has no
        // no-splits value.
        app_.design_checks.ch_no_splits_flag = 0;
        if (verdict_.no_splits_fv_prime == 0) return;
        state::DesignValues& values = app_.design_values;
        // For Southern Pine, fv becomes 90 and fv_prime the verdict's no-splits value. For every
        // group the no-splits F'v is twice that value, so 95 gives 190.
        if (group_ == wood::kSouthernPineGroup) {
            values.fv = 90;
            values.fv_prime = verdict_.no_splits_fv_prime;
        }
        values.fv_prime_no_splits = 2 * verdict_.no_splits_fv_prime;
        if (!verdict_.shear_as_no_splits) return;
        // The status becomes "OK" without the underline ShowStatus gave the failure, but stays
        // dark red so it stands apart from a plain pass.
        forms::Control& status = Ctl("ShearStatus");
        status.SetCaption("OK");
        status.SetForeColor(forms::kDarkRed);
        status.SetFontUnderline(false);
        Ctl("NoSplitLabel").SetCaption(kNoSplitsNote);
        Ctl("NoSplitLabel").SetForeColor(forms::kDarkRed);
        app_.design_checks.ch_no_splits_flag = -1;
    }

    void DeflectionLimitLines()
    {
        Ctl("Label11").SetCaption(DeflectionLimitLine("Total Load Deflection    Max: L / ",
                                                      form1_.Ctl("MaxDefl").Text(), Defl().defl_total_ratio));
        // A zero live ratio leaves Label6 blank from ClearEverything.
        if (Defl().defl_live_ratio == 0) return;
        Ctl("Label6").SetCaption(DeflectionLimitLine("Live Load Deflection     Max: L / ",
                                                     form1_.Ctl("LMaxDefl").Text(), Defl().defl_live_ratio));
    }

    void SmallerSizeNote()
    {
        const state::SizeSearchState& sizes = app_.size_search;
        // The note shows only when the next smaller size passed, the member is neither steel nor
        // SCL, and that size is not a depth the table below pairs with the breadth.
        if (sizes.next_smaller_passes_flag != -1 || app_.session.steel_beam_flag != 0 || scl_) return;
        forms::Form& form3 = app_.form("Form3");
        const std::string breadth = form3.Ctl("Text1").Text();
        if (SmallerDepthBelowBreadth(breadth, sizes.next_smaller_size_text)) return;
        Ctl("SmallChoice")
            .SetCaption("Note: " + breadth + " " + sizes.next_smaller_size_text + " " + form3.Ctl("Text3").Text() +
                        " " + "may also be acceptable.");
    }

    // True only when the breadth is one of the four listed and the depth equals one of its depths.
    // The empty strings pad each array to four and are skipped, so an empty depth never matches.
    // Example: "10x" with "8" gives true and no note; "10x" with "12" gives false.
    static bool SmallerDepthBelowBreadth(const std::string& breadth, const std::string& depth)
    {
        struct Pair {
            const char* breadth;
            std::array<const char*, 4> depths;
        };
        static constexpr std::array<Pair, 4> kPairs{{{"14x", {"12", "10", "8", "6"}},
                                                     {"12x", {"10", "8", "6", ""}},
                                                     {"10x", {"8", "6", "", ""}},
                                                     {"8x", {"6", "", "", ""}}}};
        for (const Pair& pair : kPairs) {
            if (breadth != pair.breadth) continue;
            for (const char* each : pair.depths) {
                if (*each != '\0' && depth == each) return true;
            }
        }
        return false;
    }

    void DeadLoad()
    {
        DeadLoadInput in;
        in.defl_live = Defl().defl_live;
        in.defl_dead = Defl().defl_dead;
        in.creep_factor = Defl().creep_factor;
        // size_class_ is empty for SCL and steel, so only a wood member of class "GLB" counts as
        // glulam. The roof pitch is passed only when the roof option is on.
        in.glulam = size_class_ == "GLB";
        if (IsOn(form1_, "Roofbutton")) in.pitch = form1_.Ctl("Pitchtext").Text();
        Ctl("DeadDefl").SetCaption(DeadLoadNote(in));
    }

    void Alerts()
    {
        // The first alert that applies wins: Rb over 50, then the timber strand limit. The
        // courtesy alert shows only when no status reads "Fail" and any of the four deflections
        // exceeds 0.33 in magnitude, e.g. a total of -0.40. A shear passed as no-splits reads "OK"
        // here.
        forms::Control& alert = Ctl("DeflTooHigh");
        if (verdict_.rb_over_50) return alert.SetCaption(kRbOver50Alert);
        if (verdict_.timber_strand_limit) return alert.SetCaption(kTimberStrandAlert);
        for (const GridColumn& column : kGridColumns) {
            if (Ctl(column.status).Caption() == "Fail") return;
        }
        const state::Deflections& d = Defl();
        for (float each : {d.defl_total, d.defl_live, d.defl_overhang_total, d.defl_overhang_live}) {
            if (std::fabs(each) > 0.33f) return alert.SetCaption(kCourtesyAlert);
        }
    }

    void Reactions()
    {
        const state::BeamAnalysisResults& a = app_.analysis;
        const ReactionLines lines = ReactionTexts(a.r1, a.r2, a.r1_live, a.r2_live);
        Ctl("Label10").SetCaption(lines.label10);
        // Each line's colour is set both ways, dark red for uplift and black otherwise, so no
        // colour from an earlier fill stays.
        Ctl("Label10").SetForeColor(lines.label10_uplift ? forms::kDarkRed : forms::kBlack);
        Ctl("Label15").SetCaption(lines.label15);
        Ctl("Label15").SetForeColor(lines.label15_uplift ? forms::kDarkRed : forms::kBlack);
    }

    state::App& app_;
    forms::Form& form5_;
    forms::Form& form1_;
    std::int16_t group_;
    bool scl_;
    bool steel_;
    std::string size_class_;
    // Default-constructed until Run judges the member; every check section reads it.
    wood::MemberVerdict verdict_;
};

}  // namespace

FillEnd LoadForm5(state::App& app)
{
    try {
        ReportFill fill(app);
        fill.Run();
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(kFillErrorTrap, platform::MsgIcon::Exclamation);
        // After ClearEverything has run, a failed fill leaves report_fill_completed false and the
        // acceptance and member check values from the previous fill in place.
        return FillEnd::Failed;
    }
    app.session.report_fill_completed = true;
    // Keeps the accepted criteria number only while that acceptance still stands, 0 otherwise,
    // with the count of member checks run at the time of this fill.
    app.session.report_acceptance = criteria::AcceptedCriteriaStand(app) ? app.accepted_criteria.number : 0;
    app.session.report_member_check = app.session.member_checks_run;
    return FillEnd::Completed;
}

}  // namespace kelvorin::report
