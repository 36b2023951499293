#pragma once
// The program with a beam calculated by "OK Calculate" and a member in the
// selection form's (or the custom values form's) boxes, ready for the wood
// beam check. The default beam: a simple span of 12 ft, 200 plf total and
// 120 plf live, so R1 = R2 = 1,200 lb and the design moment 3,600 ft-lb
// before self weight, shear not reduced near the supports. CD and Cr are 1.0, as the selection form's activation
// leaves them for a dry, non-repetitive beam of normal duration.

#include <optional>
#include <string>
#include <string_view>

#include "forms/user_input.h"
#include "shell/app_fixture.h"
#include "state/nds_edition.h"
#include "wood/wood_beam_check.h"

namespace kelvorin::testing {

class WoodCheckTest : public AppTest {
public:
    using AppTest::app;
    using AppTest::Form;
    using AppTest::platform;
    using AppTest::Run;
    using AppTest::Showing;

    // List positions of the criteria form's material list.
    static constexpr std::int16_t kHemFir = 0;
    static constexpr std::int16_t kSouthernPine = 5;
    static constexpr std::int16_t kCustomValues = 8;

    void SetUp() override
    {
        Run([&] { Form("Form1").Show(); });
        Box("Span", "12");
        Box("UNIF", "200");
        Box("LUNIF", "120");
        Tick("INGRADE", true);
        Tick("Reducechk", false);
        app.adjustment_factors.cd = 1.0f;
        app.adjustment_factors.cr = 1.0f;
    }

    forms::Form& Form1() { return Form("Form1"); }
    void Box(std::string_view name, const std::string& text) { Box(name, -1, text); }
    void Box(std::string_view name, std::int16_t index, const std::string& text)
    {
        Run([&] { Form1().Ctl(name, index).SetText(text); });
    }
    void Tick(std::string_view name, bool on)
    {
        Run([&] { Form1().Ctl(name).SetValue(static_cast<std::int16_t>(on ? 1 : 0)); });
    }
    // A span type option; choose it before the loads, which it empties.
    void Choose(std::string_view option) { Run([&] { Form1().Ctl(option).SetValue(true); }); }
    // The material group; choosing one ticks the shear reduction, which the
    // fixture's beams leave off.
    void Group(std::int16_t list_position)
    {
        Run([&] { Form1().Show(); });
        forms::user::ChooseItem(Form1().Ctl("Combo1"), list_position);
        Tick("Reducechk", false);
    }
    // The selection form's headings as its activation writes them for the
    // Southern Pine group.
    void SouthernPineHeadings()
    {
        Run([&] {
            forms::Form& form3 = Form("Form3");
            const char* const rows[] = {"Mixed So. Pine #2", "Mixed So. Pine #1", "So. Pine #2", "So. Pine #1"};
            for (int r = 0; r < 4; ++r) form3.Ctl("Label" + std::to_string(r + 1)).SetCaption(rows[r]);
            form3.Ctl("Label11").SetCaption("GLB 16F-V3 SP/SP");
            form3.Ctl("Label12").SetCaption("GLB 24F-V3 SP/SP");
            form3.Ctl("Label16").SetCaption("8-1/2x");
            form3.Ctl("Label17").SetCaption("10-1/2x");
        });
    }
    void Edition(std::optional<state::Nds> edition)
    {
        for (state::Nds each : state::kAllNds) app.nds.SetFlag(each, 0);
        if (edition) app.nds.SetFlag(*edition, -1);
    }

    // "OK Calculate" as the user presses it; the beam goes to the next form.
    void Calculate()
    {
        Run([&] { Form1().Show(); });
        forms::user::Click(Form1().Ctl("CmdOK"));
        ASSERT_TRUE(Showing("Form3") || Showing("Form2")) << "OK Calculate did not hand the beam on";
    }

    void Member(const std::string& breadth, const std::string& depth, const std::string& species)
    {
        Run([&] {
            forms::Form& form3 = Form("Form3");
            form3.Ctl("Text1").SetText(breadth);
            form3.Ctl("Text2").SetText(depth);
            form3.Ctl("Text3").SetText(species);
        });
    }

    // The custom values form's boxes: Fb, Fv, Fc-perp, E, then the member.
    void CustomValues(const std::string& fb, const std::string& fv, const std::string& fc_perp, const std::string& e)
    {
        Run([&] {
            forms::Form& form2 = Form("Form2");
            form2.Ctl("Text1").SetText(fb);
            form2.Ctl("Text2").SetText(fv);
            form2.Ctl("Text3").SetText(fc_perp);
            form2.Ctl("Text4").SetText(e);
        });
    }
    void CustomMember(std::string_view option, const std::string& breadth, const std::string& depth,
                      const std::string& species = "Custom grade")
    {
        Run([&] {
            forms::Form& form2 = Form("Form2");
            form2.Ctl(option).SetValue(true);
            form2.Ctl("Text5").SetText(species);
            form2.Ctl("Text6").SetText(breadth);
            form2.Ctl("Text7").SetText(depth);
        });
    }

    // A test, as "OK Test" runs it; a pretest, as the searches run it.
    wood::CheckOutcome Check()
    {
        app.session.pretest_flag = 0;
        return CheckAsTheFlagStands();
    }
    wood::CheckOutcome CheckAsTheFlagStands()
    {
        wood::CheckOutcome outcome;
        Run([&] { outcome = wood::CalculateWoodBeam(app); });
        return outcome;
    }
    wood::CheckOutcome Pretest()
    {
        app.session.pretest_flag = -1;
        return CheckAsTheFlagStands();
    }

    // A message that must come next, with its icon and the title "Kelvorin".
    void Expect(const std::string& text, platform::MsgIcon icon, const std::string& title = "Kelvorin")
    {
        platform.ExpectMessage({platform::MsgAnswer::Ok, text, title, icon, platform::MsgButtons::Ok});
    }
};

}  // namespace kelvorin::testing
