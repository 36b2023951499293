#include "columns/column_criteria_form.h"

#include "columns/column_entry_rules.h"
#include "columns/column_values.h"

namespace kelvorin::columns {

// The form's design, load, activation and menus come with the column criteria.
void DesignForm18(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin     Column Criteria Form 1");
    WireColumnValueOptions(app, form);
    WireColumnEntryRules(app, form);
}

void ResetForNewColumn(state::App& /*app*/) {}

}  // namespace kelvorin::columns
