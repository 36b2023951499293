#pragma once
// An SCL product chosen on the custom values form after "OK Calculate" in
// the SCL group, the product's values typed, a size in Text6 and Text7,
// and the SCL check run as "OK Test" and the report's steps run it. CD is
// 1.0 (normal duration), NDS 2018 unless a test says otherwise.

#include <cmath>
#include <string>

#include "custom/custom_form_fixture.h"
#include "files/scl_files_saved.h"
#include "scl/scl_beam_check.h"

namespace kelvorin::testing {

class SclCheckTest : public CustomFormTest {
public:
    void SetUp() override
    {
        CustomFormTest::SetUp();
        SaveSclValuesFiles(app);
    }

    // The beam on the criteria form, then "OK Calculate" and the product.
    void Product(std::int16_t product, const std::string& fb, const std::string& fv, const std::string& fc_perp,
                 const std::string& e)
    {
        Scl(product);
        Values(fb, fv, fc_perp, e);
        app.adjustment_factors.cd = 1.0f;
    }
    void Size(const std::string& breadth, const std::string& depth)
    {
        Run([&] {
            Ctl2("Text6").SetText(breadth);
            Ctl2("Text7").SetText(depth);
        });
    }
    wood::CheckOutcome CheckScl()
    {
        wood::CheckOutcome outcome;
        Run([&] { outcome = scl::CalculateSclBeam(app); });
        return outcome;
    }

    // Every result the check writes, each finite.
    bool ResultsFinite() const
    {
        const state::MemberSection& m = app.member_section;
        const state::DesignValues& v = app.design_values;
        const state::AdjustmentFactors& f = app.adjustment_factors;
        const state::StabilityState& st = app.stability;
        const state::DesignChecks& c = app.design_checks;
        const state::BeamAnalysisResults& a = app.analysis;
        const state::Deflections& d = a.deflection;
        for (double x : {double(m.breadth), double(m.depth), double(m.s), double(m.a), double(m.i),
                         double(m.self_weight), double(v.fb), double(v.fv), double(v.e), double(v.fb_prime),
                         double(v.fv_prime), double(v.e_prime), double(f.cf), double(f.cv), double(f.cr),
                         double(f.cf_smaller), double(st.cl), double(st.overhang_cl), double(st.le), st.rb,
                         double(st.fb_e), double(st.fb_star), double(c.s_req), double(c.fv_actual), double(c.a_req),
                         double(a.r1), double(a.r2), double(a.m), double(a.overhang_design_moment),
                         double(d.defl_total), double(d.defl_live), double(d.defl_total_allow),
                         double(app.size_search.fb_prime_smaller), double(app.scl.scl_cf_exponent)}) {
            if (!std::isfinite(x)) return false;
        }
        return true;
    }
};

}  // namespace kelvorin::testing
