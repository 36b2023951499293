// The typed roof loads back in the hips-and-valleys panel when the criteria
// form returns, so that the user sees the loads as typed and the calculator
// adjusts them afresh.

#include "criteria/hips_valleys.h"

namespace kelvorin::criteria {
namespace {

bool StillWritten(forms::Control& box, const state::RoofLoadRewrite& rewrite)
{
    return !rewrite.written.empty() && box.Text() == rewrite.written;
}

}  // namespace

void RestoreTypedRoofLoads(state::App& app, forms::Form& form)
{
    state::RoofLoadRewrites& rewrites = app.loads.roof_load_rewrites;
    const auto restore = [&form](const char* name, const state::RoofLoadRewrite& rewrite) {
        forms::Control& box = form.Ctl(name);
        // A box typed into since keeps what the user typed.
        if (StillWritten(box, rewrite)) box.SetText(rewrite.typed);
    };
    restore("IncTL", rewrites.inc_tl);
    restore("IncUnifTL", rewrites.inc_unif_tl);
    rewrites = {};
}

std::string RoofLoadTextToSave(const state::App& app, forms::Form& form, std::string_view box)
{
    const state::RoofLoadRewrites& rewrites = app.loads.roof_load_rewrites;
    const state::RoofLoadRewrite& rewrite = box == "IncTL" ? rewrites.inc_tl : rewrites.inc_unif_tl;
    forms::Control& control = form.Ctl(box);
    return StillWritten(control, rewrite) ? rewrite.typed : control.Text();
}

}  // namespace kelvorin::criteria
