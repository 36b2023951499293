#include "columns/wood_column_selection_form.h"

namespace kelvorin::columns {

// The form comes with the wood column selection.
void DesignForm20(state::App& /*app*/, forms::Form& form)
{
    form.SetCaption(" Kelvorin   Wood Column Selection Form 2");
}
void ClearColumnResults(state::App& /*app*/) {}
void ResetColumnPick(state::App& /*app*/) {}

}  // namespace kelvorin::columns
