#include "records/record_dispatch.h"

namespace kelvorin::records {

void HandOverRecord(state::App& app, state::RecordKind kind)
{
    app.printing.print_dispatch = kind;
    app.printing.header_stale = true;
}

void CloseReportHeader(state::App& app) { app.forms().HideIfLoaded("Form7"); }

}  // namespace kelvorin::records
