/*
 * Checks one SCL size by running fixed steps over the shared app state: the size entry, the
 * product's reference values, the size or volume factor, the member loads, the allowable values,
 * stability, a stop on a zero bending value, Fb', and then the requirement routines. Each step
 * reads what the earlier steps stored, so the order in Run matters: breadth and depth must be in
 * the member before the factors use them, and CL must be set before Fb' is formed. A refusal in
 * the first steps ends the run, while failures of the later routines are recorded and the rest
 * still runs. CheckSclBeam turns an ArithmeticError anywhere in Run into the calc-error failure.
 */
#include "scl/scl_beam_calculation.h"

#include <algorithm>
#include <string>

#include "criteria/accepted_criteria.h"
#include "criteria/criteria_reading.h"
#include "numbers/checked_math.h"
#include "scl/scl_factors.h"
#include "scl/scl_series.h"
#include "statics/deflection.h"
#include "wood/allowable_stresses.h"
#include "wood/beam_stability_app.h"
#include "wood/next_smaller_app.h"
#include "wood/required_section_app.h"
#include "wood/self_weight_app.h"

namespace kelvorin::scl {
namespace {

using criteria::BoxValue;
using criteria::IsOn;
using numbers::Store;

class SclBeamCalculation {
public:
    // The product index is read once here; every step uses this copy, not Combo1 as it stands when
    // the step runs.
    explicit SclBeamCalculation(state::App& app)
        : app_(app), form1_(app.form("Form1")), form2_(app.form("Form2")),
          product_(form2_.Ctl("Combo1").ListIndex())
    {
    }

    void Run()
    {
        if (!EnterSize()) return;
        ReferenceValues();
        SizeOrVolumeFactor();
        wood::ApplyMemberLoads(app_, false);
        AllowableValues();
        Stability();
        if (StopsOnZeroValue()) return;
        ApplyFbPrime();
        Requirements();
    }

    void Trap()
    {
        outcome_.Fail(kSclCalcError);
        app_.platform().ShowMessage(kSclCalcError);
    }

    const wood::CheckOutcome& outcome() const { return outcome_; }

private:
    state::MemberSection& Member() { return app_.member_section; }
    state::AdjustmentFactors& Factors() { return app_.adjustment_factors; }

    // Breadth, then the depth and its neighbours in the product's series.
    bool EnterSize()
    {
        const std::string& breadth_text = form2_.Ctl("Text6").Text();
        const std::optional<float> breadth = SclBreadthInches(breadth_text);
        if (!breadth) {
            outcome_.Refuse(kSclBreadthMessage);
            app_.platform().ShowMessage(kSclBreadthMessage);
            form2_.Ctl("Text6").SetFocus();
            return false;
        }
        // Without a product or a depth of its series the size cannot be
        // checked: nothing of another member may stand in for it.
        if (product_ == kNoProduct) {
            outcome_.Refuse(kSclNoProduct);
            return false;
        }
        const std::optional<SclDepth> depth = SclDepthLookup(product_, breadth_text, form2_.Ctl("Text7").Text());
        if (!depth) {
            outcome_.Refuse(kSclDepthNotInSeries);
            return false;
        }
        Member().breadth = *breadth;
        Member().depth = depth->depth;
        state::SizeSearchState& next = app_.size_search;
        next.next_larger_size_text = depth->next_larger_text;
        // The next smaller depth stored here feeds cf_smaller in SizeOrVolumeFactor.
        next.next_smaller_depth = depth->next_smaller_depth;
        next.next_smaller_size_text = depth->next_smaller_text;
        return true;
    }

    void ReferenceValues()
    {
        state::DesignValues& v = app_.design_values;
        v.fb = Store(BoxValue(form2_, "Text1"));
        v.fv = Store(BoxValue(form2_, "Text2"));
        v.e = Store(BoxValue(form2_, "Text4"));
        // Fc-perp is the only value kept as an integer.
        v.fc_perp = numbers::StoreInteger(BoxValue(form2_, "Text3"));
        // The exponent is read for every product, but Exponent uses it only for custom products.
        app_.scl.scl_cf_exponent = Store(BoxValue(form2_, "Text8"));
    }

    double Exponent(double depth) const
    {
        if (SclIsCustomProduct(product_)) return app_.scl.scl_cf_exponent;
        // A product with no exponent in its table gets 0, and (12/d)^0 makes CF equal 1.
        return SclSizeFactorExponent(product_, depth).value_or(0.0);
    }

    void SizeOrVolumeFactor()
    {
        state::AdjustmentFactors& f = Factors();
        const float depth = Member().depth;
        const float smaller = app_.size_search.next_smaller_depth;
        if (SclUsesVolumeFactor(product_)) {
            const double span = BoxValue(form1_, "Span");
            const double kl = SclLoadFactor(LoadFactor());
            // CV is capped at 1 only after cf_smaller is computed, so the next smaller depth's
            // factor stays uncapped. With depth 11.875, span 21, breadth 5.125 and KL 1, the raw
            // value is (12/11.875)^0.1 ≈ 1.001, which is stored as 1. Flag -1 tells ApplyFbPrime
            // to take the lesser of CL and CV.
            f.cv = Store(SclVolumeFactor(depth, span, Member().breadth, kl));
            // Without a next smaller depth, cf_smaller keeps its earlier value.
            if (smaller > 0) f.cf_smaller = Store(SclVolumeFactor(smaller, span, Member().breadth, kl));
            f.cv = std::min(f.cv, 1.0f);
            f.lesser_of_cl_cv_flag = -1;
            f.cf = 1.0f;
        } else {
            // Flag 0 keeps CV out of Fb'. For example, depth 24 with exponent 0.1 gives 0.5^0.1 ≈
            // 0.933.
            f.cf = Store(SclSizeFactor(depth, Exponent(depth)));
            if (smaller > 0) f.cf_smaller = Store(SclSizeFactor(smaller, Exponent(smaller)));
            f.lesser_of_cl_cv_flag = 0;
        }
        // A product with no self-weight factor leaves the current factor in place.
        app_.loads.self_weight_factor = SclSelfWeightFactor(product_).value_or(app_.loads.self_weight_factor);
    }

    LoadFactorInput LoadFactor()
    {
        LoadFactorInput in;
        in.nds1997 = app_.nds.Current() == state::Nds::E1997;
        in.overhang_or_multiple_spans = IsOn(form1_, "OHbutton") || IsOn(form1_, "Multibutton");
        in.point_load_total = app_.loads.point_load_total;
        in.partial_load_total = app_.loads.partial_load_total;
        in.uniform_load = BoxValue(form1_, "UNIF");
        in.span = BoxValue(form1_, "Span");
        // Besides building KL's input, this loop stores the six DIS distances into the shared
        // loads.
        for (std::int16_t i = 0; i < 6; ++i) {
            app_.loads.point_load_distances[i] = Store(BoxValue(form1_, "DIS", i));
            in.point_at[i] = app_.loads.point_load_distances[i];
        }
        in.point_load0 = BoxValue(form1_, "PT", 0);
        in.point_load1 = BoxValue(form1_, "PT", 1);
        return in;
    }

    // F'v, E' and Fc-perp' take no wet service or incising factor; Cr, Fb*.
    void AllowableValues()
    {
        state::DesignValues& v = app_.design_values;
        state::AdjustmentFactors& f = Factors();
        v.fv_prime = Store(static_cast<double>(f.cd) * v.fv);
        v.e_prime = v.e;
        v.fc_perp_prime = v.fc_perp;
        // Cr comes from the product and the Rep option; Fb* on the next line and every later Fb
        // product use it.
        f.cr = SclRepetitiveFactor(product_, IsOn(form1_, "Rep"));
        app_.stability.fb_star = Store(static_cast<double>(f.cr) * v.fb * f.cd);
    }

    // Only a member deeper or shallower than broad, on a single span, with
    // an unbraced length is checked for stability.
    void Stability()
    {
        if (!wood::HasStabilityCaseAt(app_, Member().depth)) {
            wood::ClearStabilityCase(app_.stability);
        } else {
            // The routine traps its own errors and the check goes on, but
            // the size no longer counts as passing.
            const wood::StabilityRun run = wood::ComputeBeamStability(app_);
            if (run.end == wood::StabilityEnd::Failed) {
                outcome_.Fail(run.notices.empty() ? std::string(kSclCalcError) : run.notices.back().text);
            }
            if (run.end == wood::StabilityEnd::NoEdition) outcome_.notices.push_back(wood::kNoEditionMessage);
        }
        // The size factor branch never writes CV, so a zero left there becomes 1 before it enters
        // the products below.
        if (Factors().cv == 0) Factors().cv = 1.0f;
    }

    bool StopsOnZeroValue()
    {
        const state::AdjustmentFactors& f = Factors();
        // A zero among Cr, Fb, CD, CF, CV or the span or overhang CL zeroes a product and refuses
        // the size. For example, an overhang CL of 0 stops the run even when the span value is
        // positive.
        const double base = static_cast<double>(f.cr) * app_.design_values.fb * f.cd * f.cf * f.cv;
        const float span = Store(base * app_.stability.cl);
        const float overhang = Store(base * app_.stability.overhang_cl);
        if (span != 0 && overhang != 0) return false;
        // Form3's pointer is reset only when Find reports that the form exists.
        if (app_.forms().Find("Form3") != nullptr) app_.form("Form3").SetMousePointer(forms::MousePointer::Default);
        outcome_.Refuse(wood::kZeroValueMessage);
        app_.platform().ShowMessage(wood::kZeroValueMessage, platform::MsgIcon::Exclamation);
        return true;
    }

    // A size factor above 1 multiplies with the stability factor; below 1
    // only the lesser of the two applies, as does the lesser of CL and CV.
    void ApplyFbPrime()
    {
        const state::AdjustmentFactors& f = Factors();
        const double base = static_cast<double>(f.cr) * app_.design_values.fb * f.cd;
        // The smaller of the span and overhang CL governs. With flag 0 and CL 0.98, a CF of 0.95
        // gives base × 0.95, while a CF of 1.02 gives base × 1.02 × 0.98 = base × 0.9996.
        const double k = std::min(app_.stability.cl, app_.stability.overhang_cl);
        double fb_prime = 0;
        if (f.lesser_of_cl_cv_flag == -1) {
            fb_prime = base * std::min<double>(k, f.cv);
        } else if (f.cf >= 1.0f) {
            fb_prime = base * f.cf * k;
        } else {
            fb_prime = base * std::min<double>(k, f.cf);
        }
        app_.design_values.fb_prime = Store(fb_prime);
    }

    void Requirements()
    {
        // All three routines run regardless of one another's failures, and each failure goes into
        // the outcome.
        const wood::CheckOutcome lsmr = wood::LSMR(app_);
        if (!lsmr.Completed()) outcome_.Fail(lsmr.message);
        const state::MemberSection& m = Member();
        if (!statics::ComputeDeflection(app_, {m.self_weight, app_.design_values.e_prime, m.i, false})) {
            outcome_.Fail("Error in deflection calc");
        }
        const wood::CheckOutcome smaller = wood::CheckNextSmallerSize(app_);
        if (!smaller.Completed()) outcome_.Fail(smaller.message);
    }

    state::App& app_;
    forms::Form& form1_;
    forms::Form& form2_;
    std::int16_t product_;
    wood::CheckOutcome outcome_;
};

}  // namespace

wood::CheckOutcome CheckSclBeam(state::App& app)
{
    // The check is noted as begun before the run and as completed only when the outcome says so;
    // exceptions other than ArithmeticError are not caught here.
    criteria::NoteMemberCheck(app, false);
    SclBeamCalculation calculation(app);
    try {
        calculation.Run();
    } catch (const numbers::ArithmeticError&) {
        calculation.Trap();
    }
    if (calculation.outcome().Completed()) criteria::NoteMemberCheckCompleted(app);
    return calculation.outcome();
}

}  // namespace kelvorin::scl
