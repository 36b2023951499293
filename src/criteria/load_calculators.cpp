// The tributary calculator's "Clear" and green letter, and the "PSF" and
// "PLF" buttons. Every box written runs its own change rule, which sets the
// prompt state ("OK Calculate" and the "Multiply and Insert" caption).

#include "criteria/load_calculators.h"

#include "criteria/form1_wiring.h"
#include "platform/message.h"

namespace kelvorin::criteria {
namespace {

constexpr const char* kNoDefaultsHint =
    "You may enter and save COMMONLY USED UNIFORM LOADS that will appear when you click this button.  To record "
    "your loads, go to OPTIONS on the menu bar, select SET DEFAULTS, and enter up to five pairs of live and total "
    "loads.\r\r"
    "An example for common floor loads might be 40 pounds live load and 50 pounds total load.\r"
    "By repeatedly clicking the 'PSF' or 'PLF' buttons next to the uniform loads, you may cycle through the loads "
    "you have entered.";

void EmptyTributaryCalculator(forms::Form& form)
{
    for (const char* box : {"Text1", "Text2", "Tribute"}) form.Ctl(box).SetText("");
}

// The emptied boxes' rules disable "OK Calculate" first; this ends with it
// enabled again.
void ClearTributaryCalculator(forms::Form& form)
{
    EmptyTributaryCalculator(form);
    form.Ctl("CmdOK").SetEnabled(true);
    form.Ctl("Command3D25").SetForeColor(forms::kBlack);
}

void StepDefaultPair(state::App& app, forms::Control& live, forms::Control& total)
{
    const LoadPairs pairs = DefaultLoadPairs(app);
    const PairStep step = NextPairStep(pairs, live.Text(), total.Text());
    switch (step.kind) {
    case PairStep::Kind::WritePair: {
        const LoadPair& pair = pairs[static_cast<std::size_t>(step.pair)];
        live.SetText(pair.live);
        total.SetText(pair.total);
        break;
    }
    case PairStep::Kind::EmptyBoth:
        live.SetText("");
        total.SetText("");
        break;
    case PairStep::Kind::Keep:
        break;
    }
}

// Pair 4 is not looked at: with the first four unset the cycle never
// reaches it.
void HintWithoutDefaults(state::App& app)
{
    const LoadPairs pairs = DefaultLoadPairs(app);
    for (std::size_t i = 0; i < 4; ++i) {
        if (!PairUnset(pairs[i])) return;
    }
    app.platform().ShowMessage(kNoDefaultsHint, platform::MsgIcon::Information);
}

}  // namespace

void InstallLoadCalculators(state::App& app, forms::Form& form)
{
    form.Ctl("ClearTribButton").on_click = [&form](forms::Control&) { ClearTributaryCalculator(form); };
    form.Ctl("Label36").on_click = [&form](forms::Control&) { EmptyTributaryCalculator(form); };
    form.Ctl("Command1").on_click = [&app, &form](forms::Control&) {
        StepDefaultPair(app, form.Ctl("Text1"), form.Ctl("Text2"));
    };
    form.Ctl("PLFspin").on_click = [&app, &form](forms::Control&) {
        StepDefaultPair(app, form.Ctl("LUNIF"), form.Ctl("UNIF"));
        HintWithoutDefaults(app);
    };
    InstallPsfPanel(form);
}

}  // namespace kelvorin::criteria
