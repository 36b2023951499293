/*
 * Keeps the report header form's hand-over state in app.printing and reads it back for its close,
 * print and refill decisions.
 */
#include "records/record_dispatch.h"

#include "records/blank_record.h"

namespace kelvorin::records {

void HandOverRecord(state::App& app, state::RecordKind kind)
{
    app.printing.print_dispatch = kind;
    app.printing.header_stale = true;
    // Every hand-over clears the Load and Print mark, so HeaderServesLoadAndPrint stays false
    // until that mark is set again.
    app.printing.load_and_print_record = false;
}

bool HeaderServesLoadAndPrint(const state::App& app)
{
    return app.session.load_and_print_flag == -1 && app.printing.load_and_print_record;
}

void CloseReportHeader(state::App& app) { app.forms().HideIfLoaded("Form7"); }

bool HandedRecordLoaded(state::App& app)
{
    return app.forms().IsLoaded(RecordFormOf(app.printing.print_dispatch));
}

}  // namespace kelvorin::records
