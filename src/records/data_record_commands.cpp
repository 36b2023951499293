#include "records/data_record_commands.h"

namespace kelvorin::records {

void WireDataRecordCommands(state::App& app, forms::Form& form)
{
    (void)app;
    (void)form;
}

}  // namespace kelvorin::records
