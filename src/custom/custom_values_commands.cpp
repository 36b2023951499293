#include "custom/custom_values_commands.h"

#include <array>
#include <string>

namespace kelvorin::custom {
namespace {

void InstallSizeButtons(forms::Form& form2)
{
    const auto put = [&form2](forms::Control& button, std::string breadth) {
        button.on_click = [&form2, breadth](forms::Control& self) {
            if (self.Caption().empty()) return;
            form2.Ctl("Text6").SetText(breadth);
            form2.Ctl("Text7").SetText(self.Caption());
        };
    };
    constexpr std::array<std::pair<const char*, const char*>, 10> sawn{{{"Button2x", "Label22"},
                                                                        {"Button22x", "Label23"},
                                                                        {"Button32x", "Label24"},
                                                                        {"Button42x", "Label25"},
                                                                        {"Button4x", "Label26"},
                                                                        {"Button6x", "Label7"},
                                                                        {"button8x", "Label21"},
                                                                        {"button10x", "Label28"},
                                                                        {"but32", "Label14"},
                                                                        {"But52", "Label31"}}};
    for (const auto& [button, label] : sawn) put(form2.Ctl(button), form2.Ctl(label).Caption());
    // The glued-laminated breadths follow the laminations, so each click
    // reads its label as it stands.
    for (std::int16_t i = 0; i < 5; ++i) {
        form2.Ctl("ButG", i).on_click = [&form2](forms::Control& self) {
            if (self.Caption().empty()) return;
            form2.Ctl("Text6").SetText(form2.Ctl("LabG", self.Index()).Caption());
            form2.Ctl("Text7").SetText(self.Caption());
        };
    }
}

}  // namespace

void InstallCustomValuesCommands(state::App& app, forms::Form& form2)
{
    InstallSizeButtons(form2);
    // A new species and grade name asks for a test: "OK Test" becomes the
    // default button.
    form2.Ctl("Text5").on_change = [&form2](forms::Control&) {
        form2.Ctl("Label16").SetCaption("");
        form2.SetDefaultButton(&form2.Ctl("CmdTest"));
    };
    InstallOkCommands(app, form2);
}

void InstallOkCommands(state::App& app, forms::Form& form2, OkChecks checks)
{
    form2.Ctl("CmdEnterValues").on_click = [&app, checks](forms::Control&) { EnterCustomValues(app, checks); };
    form2.Ctl("CmdTest").on_click = [&app, checks](forms::Control&) { TestCustomSize(app, checks); };
}

}  // namespace kelvorin::custom

