/*
 * Clears the member selection after a criteria change. It marks the criteria changed, shows the
 * no-selection status, disables the data record item, and empties the remembered status, size and
 * species.
 */
#include "criteria/criteria_reset.h"

#include "criteria/accepted_criteria.h"

namespace kelvorin::criteria {

void ClearSelection(state::App& app)
{
    // Returns at once while criteria_saving_flag is nonzero.
    if (app.session.criteria_saving_flag != 0) return;
    MarkCriteriaChanged(app);
    app.selection.selection_status_text.clear();
    forms::Form& criteria = app.form("Form1");
    criteria.Ctl("SavePanel").SetCaption(kNoSelectionStatus);
    criteria.Ctl("MnuDataRecord").SetEnabled(false);
    app.selection.selected_breadth_text.clear();
    app.selection.selected_depth_text.clear();
    app.selection.selected_species_text.clear();
}

}  // namespace kelvorin::criteria
