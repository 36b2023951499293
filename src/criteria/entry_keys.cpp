/*
 * Handles the Insert key of a criteria entry box: it copies the calculator's result text into the
 * box. For a Limited row, a result at or above the row's limit is refused with a message instead.
 */
#include "criteria/entry_keys.h"

#include <string>

#include "criteria/entry_calculator.h"
#include "forms/types.h"
#include "numbers/number_reading.h"
#include "platform/message.h"

namespace kelvorin::criteria {

void HandleEntryKeyDown(state::App& app, forms::Control& box, const EntryRule& rule, std::int16_t keyCode)
{
    if (keyCode != forms::keys::kInsert || rule.insert == InsertKey::None) return;
    std::string result = CalculatorResultText(app);
    // With a limit of 999999, a result of 999999 is refused and 999998.5 is inserted.
    if (rule.insert == InsertKey::Limited && numbers::ReadNumber(result) >= rule.insertLimit) {
        app.platform().ShowMessage("Number is too large to insert", platform::MsgIcon::Exclamation);
        return;
    }
    box.SetText(std::move(result));  // the box's change rule judges it
}

}  // namespace kelvorin::criteria
