#pragma once
// The custom values form shown with the SCL handlers installed, with the
// SCL controls its design does not hold yet added where they are missing,
// and the bytes of the SCL values files written by hand.

#include <array>
#include <string>

#include "custom/scl_product_choice.h"
#include "custom/scl_values_buttons.h"
#include "files/scl_values_files.h"
#include "files/files_fixture.h"
#include "platform/local_files.h"
#include "shell/app_fixture.h"

namespace kelvorin::testing {

class SclFormTest : public AppTest {
protected:
    void SetUp() override
    {
        Run([&] {
            forms::Form& form2 = Form("Form2");
            AddMissingControls(form2);
            custom::InstallSclProductChoice(app, form2);
            custom::InstallSclValuesButtons(app, form2);
            form2.Show();
        });
        platform.ForgetShown();
    }

    forms::Form& Form2() { return Form("Form2"); }
    forms::Control& Ctl(std::string_view name, std::int16_t index = -1) { return Form2().Ctl(name, index); }
    std::string Text(std::string_view name) { return Ctl(name).Text(); }

    // The user picks the entry (the same entry again runs the pick too).
    void Pick(std::int16_t index)
    {
        Run([&] {
            if (Ctl("Combo1").ListIndex() == index) custom::ChooseSclProduct(app);
            else Ctl("Combo1").SetListIndex(index);
        });
    }
    void Type(std::string_view box, const std::string& text)
    {
        Run([&] { Ctl(box).SetText(text); });
    }
    void Fill(const std::string& fb, const std::string& fv, const std::string& e, const std::string& fc)
    {
        Type("Text1", fb);
        Type("Text2", fv);
        Type("Text4", e);
        Type("Text3", fc);
    }
    custom::SclSaveOutcome Save()
    {
        custom::SclSaveOutcome outcome{};
        Run([&] { outcome = custom::SaveSclValues(app); });
        return outcome;
    }
    void Load()
    {
        Run([&] { custom::LoadBuiltInSclValues(app); });
    }
    void Expect(const std::string& text, platform::MsgIcon icon = platform::MsgIcon::None)
    {
        platform.ExpectMessage(
            {platform::MsgAnswer::Ok, text, std::string("Kelvorin"), icon, platform::MsgButtons::Ok});
    }

    std::string DefaultsPath() { return files::SclDefaultsFilePath(platform); }
    std::string CustomPath() { return files::SclCustomFilePath(platform); }
    std::optional<Bytes> FileBytes(const std::string& path) { return platform::ReadLocalFile(path); }
    void WriteBytes(const std::string& path, const Bytes& bytes) { ASSERT_TRUE(platform.WriteFile(path, bytes)); }

private:
    static void AddMissingControls(forms::Form& form2)
    {
        using forms::ControlKind;
        struct Missing {
            ControlKind kind;
            const char* name;
            const char* caption;
        };
        const std::array<Missing, 11> missing{{
            {ControlKind::Label, "LVLname", ""},
            {ControlKind::Label, "Label15", "Cf Size Factor (12/d) exponent"},
            {ControlKind::Label, "Label30", "0.136"},
            {ControlKind::Label, "Label33", "Example:        (3) 1-3/4x"},
            {ControlKind::Label, "Label34", "11-7/8"},
            {ControlKind::Label, "Label35", "Pasco Products 2.0E Greatbeam LVL "},
            {ControlKind::Label, "boisenote", ""},
            {ControlKind::Label, "Moresizes", ""},
            {ControlKind::TextBox, "Text8", ""},
            {ControlKind::Button, "LVLLoadDefault", "Load"},
            {ControlKind::Button, "LVLsavedefault", "Save"},
        }};
        for (const Missing& m : missing)
            if (form2.Find(m.name) == nullptr) form2.AddPlaced(m.kind, m.name, m.caption, {0, 0, 600, 300}, nullptr);
    }
};

}  // namespace kelvorin::testing
