#pragma once
// The custom values form shown, for tests of what the user enters on it:
// the value boxes, the lumber kinds, the breadth groups and size buttons.
// It is reached as the user reaches it: the criteria form shown first, the
// custom values group chosen there, then this form shown.

#include <string>
#include <string_view>

#include "shell/app_fixture.h"

namespace kelvorin::testing {

class EntriesTest : public AppTest {
protected:
    static constexpr std::int16_t kCustomValuesGroup = 8;

    void SetUp() override
    {
        Run([&] { Form("Form1").Show(); });
        forms::user::ChooseItem(Form("Form1").Ctl("Combo1"), kCustomValuesGroup);
        Run([&] { Form2().Show(); });
        ASSERT_TRUE(Showing("Form2"));
    }

    // Back to the criteria form, the SCL group chosen there on a first
    // start (no SCL values files: the form's load says so), the form shown
    // again and "Custom SCL #1" picked, which shows the size factor
    // exponent box; the box then emptied as the user would.
    void ShowExponentBoxOfACustomSclProduct()
    {
        constexpr std::int16_t kSclGroup = 7;
        constexpr std::int16_t kCustomScl1 = 23;
        forms::user::Click(Ctl("backmnu"));
        ExpectOkMessage(
            "Default SCL values are all currently empty and ready for your input.\rYou simple click 'Load' for "
            "default values or you may enter revised values for each desired product and click 'Save as Default' "
            "button to save the values to your hard drive. The last item you save will be the first displayed the "
            "next time you return to this form. Be sure to keep these values up to date with the manufacturer's "
            "published data.",
            platform::MsgIcon::Information);
        forms::user::ChooseItem(Form("Form1").Ctl("Combo1"), kSclGroup);
        Run([&] { Form2().Show(); });
        forms::user::ChooseItem(Ctl("Combo1"), kCustomScl1);
        forms::user::Focus(Ctl("Text8"));  // selects the whole text
        forms::user::DeleteForward(Ctl("Text8"));
        platform.ForgetShown();
        ASSERT_TRUE(Ctl("Text8").EffectivelyVisible());
        ASSERT_EQ(Ctl("Text8").Text(), "");
    }

    forms::Form& Form2() { return Form("Form2"); }
    forms::Control& Ctl(std::string_view name, std::int16_t index = -1) { return Form2().Ctl(name, index); }
    std::string Caption(std::string_view name, std::int16_t index = -1) { return Ctl(name, index).Caption(); }

    // Sets a control from code, as the program's own steps do.
    void SetText(std::string_view name, const std::string& text)
    {
        Run([&] { Ctl(name).SetText(text); });
    }
    void SetValue(std::string_view name, std::int16_t value)
    {
        Run([&] { Ctl(name).SetValue(value); });
    }

    // A message box the next step must show, answered with OK.
    void ExpectOkMessage(const std::string& text, platform::MsgIcon icon = platform::MsgIcon::None)
    {
        platform.ExpectMessage({platform::MsgAnswer::Ok, text, "Kelvorin", icon, platform::MsgButtons::Ok});
    }
};

}  // namespace kelvorin::testing
