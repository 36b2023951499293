/*
 * Gives each QuickTipTable entry a handler on its named Form1 control, on double click or click as
 * the entry says; the handler only shows that tip's text in the platform's message box.
 */
#include "criteria/quick_tips.h"

#include <string>

#include "criteria/form1_wiring.h"
#include "platform/message.h"

namespace kelvorin::criteria {

void InstallQuickTips(state::App& app, forms::Form& form)
{
    for (const QuickTip& tip : QuickTipTable()) {
        const auto show = [&app, text = tip.text](forms::Control&) {
            app.platform().ShowMessage(std::string(text));
        };
        forms::Control& control = form.Ctl(tip.control);
        (tip.onDoubleClick ? control.on_dbl_click : control.on_click) = show;
    }
}

}  // namespace kelvorin::criteria
