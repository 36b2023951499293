/*
 * Derives the summary from Form5's captions. A status column reading "Fail" wins even over an
 * unfinished fill; "OK" needs a completed fill and a non-empty SecStatus.
 */
#include "report/report_status.h"

#include "report/test_report_layout.h"

namespace kelvorin::report {

std::string ReportStatusSummary(state::App& app)
{
    forms::Form& form5 = app.form("Form5");
    for (const GridColumn& column : kGridColumns) {
        if (form5.Ctl(column.status).Caption() == "Fail") return "Fail";
    }
    if (!app.session.report_fill_completed) return "";
    if (form5.Ctl("SecStatus").Caption().empty()) return "";
    return "OK";
}

}  // namespace kelvorin::report
