#include "steel/steel_checks.h"

#include "platform/message.h"

namespace kelvorin::steel {

SteelCalcEnd SteelCalc(state::App& app)
{
    // The family's rows are empty until the steel shape table is part of the
    // program: no designation can match one.
    app.platform().ShowMessage(kNoMatchingShape, platform::MsgIcon::None, platform::MsgButtons::Ok, {.beep = true});
    return SteelCalcEnd::NoMatchingRow;
}

}  // namespace kelvorin::steel
