/*
 * Gives each quick tip button a click handler that shows its lines joined into one message.
 */
#include "columns/column_quick_tips.h"

#include "platform/message.h"

namespace kelvorin::columns {

void WireColumnQuickTips(state::App& app, forms::Form& form18)
{
    for (const ColumnQuickTip& tip : ColumnQuickTipTable()) {
        // The span is captured by value; it points at constant arrays that outlive the handlers.
        form18.Ctl(tip.button).on_click = [&app, lines = tip.lines](forms::Control&) {
            app.platform().ShowMessage(platform::JoinMessageLines(lines));
        };
    }
}

}  // namespace kelvorin::columns
