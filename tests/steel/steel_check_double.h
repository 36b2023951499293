#pragma once
// A double of the steel check behind "OK Test": it either completes (the
// selection form hidden, the report shown) or fails with the check's own
// message, leaving the form on the screen.

#include <algorithm>
#include <string>
#include <vector>

#include "criteria/accepted_criteria.h"
#include "statics/ok_calculate_fixture.h"

namespace kelvorin::testing {

inline constexpr const char* kNoMatchMessage =
    "Your Steel selection does not match any sizes in the Kelvorin database for this steel shape";

// Stands in for "OK Test" on every loaded Form22: it records the size it
// was given and completes for the sizes it knows.
class SteelCheckDouble final : public QuietObserver {
public:
    explicit SteelCheckDouble(state::App& app) : app_(app) {}

    std::vector<std::string> tested;
    std::vector<std::string> known{"W 12x 26"};

    void FormLoaded(forms::Form& form) override
    {
        if (form.Name() != "Form22") return;
        form.Ctl("CmdOK").on_click = [this, &form](forms::Control&) { Test(form); };
    }

private:
    void Test(forms::Form& form22)
    {
        const std::string size = form22.Ctl("StlChoice").Text();
        tested.push_back(size);
        if (std::find(known.begin(), known.end(), size) == known.end()) {
            app_.platform().ShowMessage(std::string(kNoMatchMessage) + " ...");
            return;
        }
        app_.selection.selected_steel_text = size;
        app_.steel.checked_shape = size;
        criteria::NoteMemberCheck(app_, false);  // as the check does before its results
        Results();
        criteria::NoteMemberCheckCompleted(app_);
        form22.Hide();
        app_.form("Form5").Show();
    }

    // What a complete check of a W 12x 26 leaves, roughly: Sx 33.4 in^3
    // against 4 in^3 required, a web of 12.22 x 0.23 in, deflections well
    // inside L/240 and L/360.
    void Results()
    {
        app_.steel.steel_breadth_text = "6-1/2";
        app_.steel.steel_depth_text = "12-1/4";
        app_.steel.max_unbraced_length_text = "Lc = 6.9 ft";
        app_.member_section.s = 33.4f;
        app_.member_section.a = 2.81f;
        app_.member_section.i = 204.0f;
        app_.member_section.depth = 12.22f;
        app_.member_section.self_weight = 26.0f;
        app_.design_values.fb = 36000.0f;
        app_.design_values.fv = 36000.0f;
        app_.design_values.fb_prime = 23760.0f;
        app_.design_values.fv_prime = 14400.0f;
        app_.design_values.e = 29.0f;
        app_.design_values.e_prime = 29.0f;
        app_.design_checks.s_req = 4.03f;
        app_.design_checks.a_req = 0.33f;
        app_.design_checks.fv_actual = 820.0f;
        app_.analysis.r1 = 2282.0f;
        app_.analysis.r2 = 2282.0f;
        state::Deflections& d = app_.analysis.deflection;
        d.defl_live_flag = -1;
        d.defl_total = 0.1f;
        d.defl_total_allow = 0.7f;
        d.defl_total_ratio = 1680.0f;
        d.defl_live = 0.06f;
        d.defl_live_allow = 0.47f;
        d.defl_live_ratio = 2800.0f;
        d.defl_dead = 0.04f;
        d.creep_factor = 1.0f;
    }

    state::App& app_;
};

}  // namespace kelvorin::testing
