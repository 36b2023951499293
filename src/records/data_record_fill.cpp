#include "records/data_record_fill.h"

#include <exception>

#include "criteria/accepted_criteria.h"
#include "records/data_record_commands.h"
#include "records/blank_record.h"
#include "records/data_record_sections.h"
#include "records/record_text.h"
#include "report/report_status.h"
#include "shell/form_centring.h"

namespace kelvorin::records {
namespace {

constexpr const char* kFillFault =
    "An Error was detected when loading the Data Record.  Please return to Criteria Form1 and proceed through a "
    "beam calculation to ensure all the data is correct on the Data Record.";

// No test report shown for the current beam, or a selection saved in a
// loaded criteria file is pending: the record keeps its texts and its back
// commands are off.
bool NoReportShown(const state::App& app)
{
    return app.session.report_shown_flag == 0 || app.selection.saved_selection_flag;
}

// The fill reads the criteria form and the results of the last member
// check as they stand. They make one beam's record only while they are
// what the test report shows: its member tested under the criteria that
// "OK Calculate" accepted and nobody changed since, and no check run after
// it (the next "OK Test" runs its check before the report shows it).
bool ReportStandsForThisBeam(state::App& app)
{
    const state::SessionState& session = app.session;
    return criteria::AcceptedCriteriaStand(app) && session.report_acceptance == app.accepted_criteria.number &&
           session.report_member_check == session.member_checks_run;
}

// Keep mode: the record keeps the texts it holds.
bool KeepMode(state::App& app) { return NoReportShown(app) || !ReportStandsForThisBeam(app); }

void WriteRecord(state::App& app, forms::Form& record)
{
    FillHeaderLines(app, record);
    FillSelectedMember(app, record);
    FillConditions(app, record);
    // The record shows the results of a check that completed, as the test
    // report did, judged by the same verdict.
    const wood::MemberVerdict verdict = wood::JudgeMember(app, wood::CheckOutcome{});
    FillCheckTable(app, verdict, record);
    FillDesignValues(app, record);
    FillAdjustments(app, verdict, record);
    FillDataRows(app, record);
    FillLoadsTable(app, record);
    CompactLoadsTable(app, record);
    app.selection.selection_status_text = report::ReportStatusSummary(app);
    RecordLabels labels(record);
    labels.Hide("Label133Missing");
    labels.Set("Label133Missing", app.report.default_heading2);
    labels.Set("Label132", app.report.default_heading1);
}

// A record that could not be filled is never shown half filled: the form
// goes back to its design and the user to the criteria form.
void AbandonFill(state::App& app, forms::Form& record)
{
    app.platform().ShowMessage(kFillFault, platform::MsgIcon::Exclamation);
    record.Unload();
    app.form("Form1").Show();
    app.printing.load_and_print_return_flag = 0;
}

}  // namespace

bool RefuseEmptyRecordShowing(state::App& app)
{
    if (!KeepMode(app) || !RecordIsBlank(app, state::RecordKind::Beam)) return false;
    if (NoReportShown(app) || criteria::AcceptedCriteriaStand(app)) {
        app.platform().ShowMessage(kNoRecordToShow);
    } else {
        // The report's member was tested on criteria changed since.
        app.platform().ShowMessage(criteria::kCalculateFirst, platform::MsgIcon::Information);
        app.form("Form1").Show();
    }
    return true;
}

bool RefuseReportOfOtherResults(state::App& app)
{
    if (NoReportShown(app) || ReportStandsForThisBeam(app) || !criteria::AcceptedCriteriaStand(app)) return false;
    app.platform().ShowMessage(kTestAgain, platform::MsgIcon::Information);
    return true;
}

FillOutcome FillDataRecord(state::App& app)
{
    forms::Form& record = app.form("Form6");
    shell::CenterFormOnScreen(app, record);
    record.Ctl("MnuBack").SetEnabled(!NoReportShown(app));
    record.Ctl("backmnu").SetEnabled(!NoReportShown(app));
    const bool keep = KeepMode(app);
    FillOutcome outcome = FillOutcome::Kept;
    if (!keep) {
        try {
            WriteRecord(app, record);
            outcome = FillOutcome::Filled;
            // The record now shows this calculation, not a file.
            app.session.data_record_from_file_flag = 0;
            app.session.data_record_criteria = criteria::HeldAcceptance(app);
            // A data record exists: the criteria form can open it again.
            app.form("Form1").Ctl("MnuDataRecord").SetEnabled(true);
        } catch (const std::exception&) {
            AbandonFill(app, record);
            return FillOutcome::Failed;
        }
    }
    if (app.session.load_and_print_flag == -1) HandOverForPrinting(app);
    if (app.printing.load_and_print_return_flag == -1) {
        app.printing.load_and_print_return_flag = 0;
        GoToCriteria(app);
    }
    return outcome;
}

}  // namespace kelvorin::records
