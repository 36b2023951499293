#pragma once
// The custom values form shown as "OK Calculate" shows it for the SCL
// group on a first start (no SCL values files yet, so the empty notice
// shows and the first product is chosen), and the bytes of the SCL values
// files written by hand.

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
    static constexpr std::int16_t kSclGroupPosition = 7;
    static constexpr const char* kEmptyNotice =
        "Default SCL values are all currently empty and ready for your input.\rYou simple click 'Load' for default "
        "values or you may enter revised values for each desired product and click 'Save as Default' button to save "
        "the values to your hard drive. The last item you save will be the first displayed the next time you return "
        "to this form. Be sure to keep these values up to date with the manufacturer's published data.";

    void SetUp() override
    {
        Run([&] { Form("Form1").Show(); });
        forms::user::ChooseItem(Form("Form1").Ctl("Combo1"), kSclGroupPosition);
        Expect(kEmptyNotice, platform::MsgIcon::Information);
        Run([&] { Form2().Show(); });
        ASSERT_EQ(platform.PendingAnswers(), 0u) << "the first start's notice did not show";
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
};

}  // namespace kelvorin::testing
