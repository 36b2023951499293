// The typed roof loads back in the hips-and-valleys panel when the criteria
// form returns, so that the user sees the loads as typed and the calculator
// adjusts them afresh.

#include "criteria/hips_valleys.h"

namespace kelvorin::criteria {

void RestoreTypedRoofLoads(state::App& app, forms::Form& form)
{
    state::RoofLoadRewrites& rewrites = app.loads.roof_load_rewrites;
    const auto restore = [&form](const char* name, const state::RoofLoadRewrite& rewrite) {
        forms::Control& box = form.Ctl(name);
        // A box typed into since keeps what the user typed.
        if (!rewrite.written.empty() && box.Text() == rewrite.written) box.SetText(rewrite.typed);
    };
    restore("IncTL", rewrites.inc_tl);
    restore("IncUnifTL", rewrites.inc_unif_tl);
    rewrites = {};
}

}  // namespace kelvorin::criteria
