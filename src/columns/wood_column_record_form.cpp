#include "columns/wood_column_record_form.h"

namespace kelvorin::columns {

// The record comes with the wood column data record.
void DesignForm19(state::App & /*app*/, forms::Form &form) {
  form.SetCaption(" Kelvorin    Wood Column Data Record");
}

} // namespace kelvorin::columns
