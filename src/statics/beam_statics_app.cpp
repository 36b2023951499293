// The statics over the application: inputs from Form1, results into the
// shared state.

#include "criteria/criteria_reading.h"
#include "statics/beam_statics.h"

namespace kelvorin::statics {

using criteria::BoxValue;
using criteria::ReadLoadBoxes;
using criteria::SpanTypeOf;

// The span and load boxes come from Form1 as they stand, but the rising-load weights come from the
// shared loads, where the hips-and-valleys calculator left them.
BeamInput ReadBeamInput(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    BeamInput input;
    input.span_type = SpanTypeOf(app);
    input.span = BoxValue(form1, "Span");
    input.boxes = ReadLoadBoxes(form1);
    input.inc_uniform = BoxValue(form1, "IncUnifTL");
    input.inc_uniform_live = BoxValue(form1, "IncUnifLL");
    input.increasing_load_w = app.loads.increasing_load_w;
    input.increasing_live_load_w = app.loads.increasing_live_load_w;
    return input;
}

void AnalyseBeam(state::App& app, const Progress& progress)
{
    const BeamInput input = ReadBeamInput(app);
    forms::Form& form1 = app.form("Form1");
    // Wraps the caller's progress so that the value 95, reached when the load parts are done, also
    // returns Form1's pointer to the default; every value still reaches the caller's progress
    // first.
    const Progress progress_and_pointer = [&](int value) {
        progress(value);
        if (value == 95) form1.SetMousePointer(forms::MousePointer::Default);
    };
    AnalyseBeam(input, {app.loads, app.analysis, app.stations}, progress_and_pointer);
}

}  // namespace kelvorin::statics
