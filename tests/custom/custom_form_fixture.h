#pragma once
// The custom values form after "OK Calculate", with "OK Calc" and "OK Test"
// running doubles of the member checks where a test asks for them.
//
// The SCL double answers from a product's depth series: each depth passes
// or fails, the next smaller and larger depths are its neighbours in the
// series and the next smaller one "passes" when it passes (or when a test
// says the check claims so). The shared results it writes make the one
// verdict pass or fail the depth: S 2 against S required 1, or 1 against 2.

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "custom/custom_values_commands.h"
#include "forms/user_input.h"
#include "wood/wood_check_fixture.h"

namespace kelvorin::testing {

inline constexpr std::int16_t kSclPosition = 7;

class SclDouble {
public:
    std::vector<std::string> series{"5-1/2", "7-1/4", "9-1/4", "11-1/4", "11-7/8", "14", "16", "18", "20", "22", "24"};
    std::set<std::string> passing;
    std::set<std::string> claims_smaller_passes;  // beyond what the series says
    std::map<std::string, wood::CheckEnd> ends;   // depths whose check does not complete
    std::set<std::string> faults;                 // depths whose check meets an untrapped fault
    // Every check: the breadth and depth it read and whether the size passed.
    struct Checked {
        std::string breadth, depth;
        bool passed;
        bool completed;
    };
    std::vector<Checked> checked;
    int preliminary_runs = 0;
    std::array<std::string, 5> preliminary{};  // LVLtest's captions
    bool preliminary_completes = true;

    // Every depth from this one up passes.
    void PassFrom(const std::string& depth)
    {
        auto at = std::find(series.begin(), series.end(), depth);
        passing.insert(at, series.end());
    }

    wood::CheckOutcome Check(state::App& app)
    {
        forms::Form& form2 = app.form("Form2");
        const std::string breadth = form2.Ctl("Text6").Text();
        const std::string depth = form2.Ctl("Text7").Text();
        const auto at = std::find(series.begin(), series.end(), depth);
        const bool passes = passing.count(depth) != 0;
        if (faults.count(depth) != 0) throw std::runtime_error("fault");
        app.member_section.s = passes ? 2.0f : 1.0f;
        app.design_checks.s_req = passes ? 1.0f : 2.0f;
        app.design_values.fv_prime = 100.0f;
        app.design_checks.fv_actual = 50.0f;
        app.analysis.deflection = {};
        app.analysis.deflection.defl_total_allow = 1.0f;
        state::SizeSearchState& next = app.size_search;
        next = {};
        if (at != series.end() && at != series.begin()) {
            next.next_smaller_size_text = *(at - 1);
            next.next_smaller_depth = 1.0f;
            const bool smaller = passing.count(*(at - 1)) != 0 || claims_smaller_passes.count(depth) != 0;
            next.next_smaller_passes_flag = smaller ? -1 : 0;
        }
        if (at != series.end() && at + 1 != series.end()) next.next_larger_size_text = *(at + 1);
        wood::CheckOutcome outcome;
        if (auto end = ends.find(depth); end != ends.end()) {
            if (end->second == wood::CheckEnd::Refused) outcome.Refuse("refused");
            if (end->second == wood::CheckEnd::Failed) outcome.Fail("failed");
        }
        checked.push_back({breadth, depth, passes && outcome.Completed(), outcome.Completed()});
        return outcome;
    }

    wood::CheckOutcome Preliminary(state::App& app)
    {
        ++preliminary_runs;
        wood::CheckOutcome outcome;
        if (!preliminary_completes) {
            outcome.Fail("failed");
            return outcome;
        }
        for (std::int16_t i = 0; i < 5; ++i) app.form("Form2").Ctl("LVLbut", i).SetCaption(preliminary[i]);
        return outcome;
    }

    std::vector<std::string> DepthsChecked() const
    {
        std::vector<std::string> depths;
        for (const Checked& each : checked) depths.push_back(each.depth);
        return depths;
    }
    bool PassedCheck(const std::string& breadth, const std::string& depth) const
    {
        return std::any_of(checked.begin(), checked.end(), [&](const Checked& each) {
            return each.breadth == breadth && each.depth == depth && each.passed;
        });
    }
};

class CustomFormTest : public WoodCheckTest {
public:
    void SetUp() override
    {
        WoodCheckTest::SetUp();
        Edition(state::Nds::E2018);
        // Messages are recorded, not scripted: each test says which came.
        platform.SetFailureHandler([](const std::string&) {});
    }

    // The texts of the messages shown since the last ForgetShown.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const platform::MessageRequest& each : platform.messages()) texts.push_back(each.prompt);
        return texts;
    }

    forms::Form& Form2() { return Form("Form2"); }
    forms::Control& Ctl2(std::string_view name, std::int16_t index = -1) { return Form2().Ctl(name, index); }
    std::string Text2(std::string_view name, std::int16_t index = -1) { return Ctl2(name, index).Text(); }
    std::string Caption2(std::string_view name, std::int16_t index = -1) { return Ctl2(name, index).Caption(); }
    void Set2(std::string_view name, const std::string& text)
    {
        Run([&] { Ctl2(name).SetText(text); });
    }

    // The custom values group or an SCL product, after "OK Calculate".
    void CustomWood()
    {
        Group(kCustomValues);
        Calculate();
        Prepare();
    }
    void Scl(std::int16_t product)
    {
        Group(kSclPosition);
        Calculate();
        Prepare();
        Run([&] { Ctl2("Combo1").SetListIndex(product); });
        platform.ForgetShown();  // what the product's pick said
    }

    // "OK Calc" and "OK Test" run the doubles from now on; the wood check
    // stays real unless a test replaces it.
    void UseDoubles()
    {
        custom::OkChecks checks;
        checks.scl.calculate = [this](state::App& a) { return scl.Check(a); };
        checks.scl.lvl_test = [this](state::App& a) { return scl.Preliminary(a); };
        if (wood_double) checks.wood = wood_double;
        Run([&] { custom::InstallOkCommands(app, Form2(), checks); });
    }

    void Values(const std::string& fb = "1200", const std::string& fv = "180", const std::string& fc = "625",
                const std::string& e = "1.6")
    {
        CustomValues(fb, fv, fc, e);
    }
    void OkCalc() { forms::user::Click(Ctl2("CmdEnterValues")); }
    void OkTest() { forms::user::Click(Ctl2("CmdTest")); }

    // The focused control of Form2, by name.
    std::string Focused()
    {
        const forms::Control* active = Form2().ActiveControl();
        return active == nullptr ? "" : active->Name();
    }

    SclDouble scl;
    std::function<wood::CheckOutcome(state::App&)> wood_double;

private:
    // The controls the form's full design brings and the SCL size buttons'
    // press, which copies the breadth, depth and product into the boxes,
    // where this worktree does not have them yet.
    void Prepare()
    {
        Run([&] {
            forms::Form& form2 = Form2();
            forms::Control* frame = form2.Find("Frame3D1");
            for (const char* label : {"Label33", "Label34", "Label35", "Moresizes"}) {
                if (!form2.Has(label)) form2.AddPlaced(forms::ControlKind::Label, label, "", {}, frame);
            }
            if (!form2.Has("Text8")) form2.AddPlaced(forms::ControlKind::TextBox, "Text8", "", {}, frame);
            for (std::int16_t i = 0; i < 5; ++i) {
                forms::Control& button = form2.Ctl("LVLbut", i);
                if (button.on_click) continue;
                button.on_click = [&form2](forms::Control& self) {
                    form2.Ctl("Text6").SetText(form2.Ctl("LVLab", self.Index()).Caption());
                    form2.Ctl("Text7").SetText(self.Caption());
                    form2.Ctl("Text5").SetText(form2.Ctl("Combo1").Text());
                };
            }
        });
        platform.ForgetShown();  // what the showing said is not the test's
    }
};

}  // namespace kelvorin::testing
