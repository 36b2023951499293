// The deflection routine over the application, with its error trap.

#include "criteria/criteria_reading.h"
#include "numbers/checked_math.h"
#include "platform/message.h"
#include "statics/deflection.h"

namespace kelvorin::statics {

using criteria::BoxValue;
using criteria::IsOn;
using criteria::ReadLoadBoxes;
using criteria::SpanTypeOf;

namespace {

// A successful run leaves alone what the routine does not write: the tip
// ratios outside an overhang, the tip live allowance without live loads.
void KeepUnwritten(const DeflectionInput& input, const state::Deflections& earlier, state::Deflections& fresh)
{
    if (input.span_type != SpanType::Overhang) {
        fresh.defl_overhang_total_ratio = earlier.defl_overhang_total_ratio;
        fresh.defl_overhang_live_ratio = earlier.defl_overhang_live_ratio;
    } else if (!AnyLiveLoad(input)) {
        fresh.defl_overhang_live_allow = earlier.defl_overhang_live_allow;
    }
}

}  // namespace

DeflectionInput ReadDeflectionInput(state::App& app, const DeflectionMember& member)
{
    forms::Form& form1 = app.form("Form1");
    DeflectionInput input;
    input.span_type = SpanTypeOf(app);
    input.span = app.geometry.span_length;
    input.overhang = app.geometry.overhang_length;
    input.uniform = app.loads.uniform_load;
    input.uniform_live = app.loads.uniform_live_load;
    input.member = member;
    input.boxes = ReadLoadBoxes(form1);
    input.total_limit = BoxValue(form1, "MaxDefl");
    input.live_limit = BoxValue(form1, "LMaxDefl");
    input.wet = IsOn(form1, "Wet");
    return input;
}

bool ComputeDeflection(state::App& app, const DeflectionMember& member)
{
    const DeflectionInput input = ReadDeflectionInput(app, member);
    // Computed into fresh zeros, so that a fault leaves nothing of an
    // earlier size in what the run did not reach.
    state::Deflections fresh;
    try {
        ComputeDeflection(input, fresh);
    } catch (const numbers::ArithmeticError&) {
        app.analysis.deflection = fresh;
        app.platform().ShowMessage("Error in deflection calc", platform::MsgIcon::Exclamation);
        return false;
    }
    KeepUnwritten(input, app.analysis.deflection, fresh);
    app.analysis.deflection = fresh;
    return true;
}

}  // namespace kelvorin::statics
