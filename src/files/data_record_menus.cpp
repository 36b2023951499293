#include "files/data_record_menus.h"

#include <string>

#include "files/beam_data_file.h"
#include "records/blank_record.h"
#include "records/data_record_fill.h"

namespace kelvorin::files {
namespace {

constexpr const char* kCaution =
    "CAUTION:  If you have changed any load, criteria, or beam selection since your last complete beam "
    "calculation, you may have partial or possibly incorrect data on the Data Record.\r\r"
    "A beam must be sized by cycling through all three forms in proper order... Form1, Form2, Form3, THEN you "
    "may view the data record.\r\r"
    "If you haven't made any changes in form1 or form2 you may return to the data record and it will contain "
    "the correct data, as you left it, unless the Data Record was a 'text file' loaded from your hard disk.";
const std::string kBlankRecord = std::string(records::kNoDataOnRecord) +
                                 "\r\rYou will now be taken to a blank datarecord to load a previously saved "
                                 "calculation.";

void ShowDataRecordForm(state::App& app)
{
    app.form("Form1").Hide();
    app.form("Form6").Show();
}

}  // namespace

void LoadDataRecordFromCriteria(state::App& app)
{
    app.form("Form1").Ctl("MnuNew").RaiseClick();
    if (app.session.new_beam_declined_flag == -1) return;
    forms::Form& criteria = app.form("Form1");
    forms::Form& record = app.form("Form6");
    criteria.Hide();
    record.Show();
    record.Hide();
    if (OpenDataRecord(app) == ReadOutcome::Loaded) {
        record.Show();
    } else {
        criteria.Show();
        // The form was loaded afresh for the file and holds nothing: kept
        // hidden, a window that goes back to it (the help's exit) would
        // show its design as a record.
        record.Unload();
    }
    app.session.new_beam_declined_flag = 0;
}

void GoToDataRecord(state::App& app)
{
    const bool fromFile = app.selection.saved_selection_flag;
    // A beam was calculated in this session: V stands, or "OK Calculate"
    // accepted a beam whose member check stopped and cleared V.
    const bool calculated = app.analysis.v > 0 || app.accepted_criteria.number != 0;
    if (!fromFile && calculated) {
        const platform::MsgAnswer answer =
            app.platform().ShowMessage(kCaution, platform::MsgIcon::Exclamation, platform::MsgButtons::OkCancel);
        if (answer == platform::MsgAnswer::Ok && !records::RefuseEmptyRecordShowing(app)) ShowDataRecordForm(app);
        return;
    }
    if (!fromFile) {
        app.platform().ShowMessage(kBlankRecord);
        ShowDataRecordForm(app);
        return;
    }
    if (OpenDataRecord(app) == ReadOutcome::Loaded) {
        ShowDataRecordForm(app);
    } else {
        app.platform().ShowMessage(records::kNoRecordToShow);
    }
}

}  // namespace kelvorin::files
