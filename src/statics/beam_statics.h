#pragma once
// The statics of "OK Calculate": load totals, reactions, the station table,
// the largest moment and the design moment of the applied loads.

#include "state/app.h"
#include "state/beam_analysis.h"
#include "state/beam_analysis_stations.h"
#include "state/beam_loads.h"
#include "statics/beam_input.h"

namespace kelvorin::statics {

// Where the statics write.
struct StaticsTargets {
    state::BeamLoads& loads;
    state::BeamAnalysisResults& results;
    state::StationTable& stations;
};

// Runs the statics on plain inputs. The caller has cleared the design,
// maximum and overhang moments of the run. Progress: 10 after the
// reactions, then the station steps' values (none for multiple spans).
// A floating-point fault throws numbers::ArithmeticError, leaving what was stored.
void AnalyseBeam(const BeamInput& input, StaticsTargets targets, const Progress& progress);

// The inputs as Form1 and the hips-and-valleys calculator left them.
BeamInput ReadBeamInput(state::App& app);

// Runs the statics on the application's criteria into its shared state;
// when the load parts are done (progress 95) the criteria form's pointer
// returns to the default. Throws numbers::ArithmeticError for the caller's trap.
void AnalyseBeam(state::App& app, const Progress& progress);

}  // namespace kelvorin::statics
