/*
 * Fills the steel selection form's information lines: the design loads, the status line, the
 * bracing line and whether More is enabled. ShowSelectionStatus chooses its text by precedence. An
 * empty first page comes first, then a saved selection copied from Form1's SavePanel, then the
 * stored selection status. The bracing text depends on the family shown. For rolled shapes it also
 * reads Form1's unbraced-length boxes and overhang option.
 */
#include <string>

#include "criteria/criteria_reading.h"
#include "numbers/calendar_time.h"
#include "numbers/number_format.h"
#include "numbers/number_reading.h"
#include "steel/steel_family_options.h"
#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {
namespace {

constexpr const char* kNoCandidates = "No beams from the database meet the requirements";

bool FirstPageEmpty(forms::Form& form)
{
    // Only the StlPick captions of rows 0 to 7 are read. One filled row is enough to count as not
    // empty.
    for (std::int16_t row = 0; row < 8; ++row) {
        if (!form.Ctl("StlPick", row).Caption().empty()) return false;
    }
    return true;
}

void SetLine(forms::Control& line, std::string caption, forms::Color colour)
{
    line.SetForeColor(colour);
    line.SetCaption(std::move(caption));
}

// A box of the unbraced length that says the flange is braced throughout.
bool Braced(const std::string& box) { return box == "0" || box.empty(); }

std::string BracingText(state::App& app)
{
    // The family may be empty. Comparisons with nullopt are false, so an empty family falls
    // through to the rolled-shape text.
    const std::optional<SteelFamily> family = FamilyShown(app);
    if (family == SteelFamily::Tube) return "Compression flange lateral support not required";
    if (family == SteelFamily::Plate || family == SteelFamily::DoublePlate) {
        return "Top loading and full lateral support required";
    }
    forms::Form& form1 = app.form("Form1");
    const std::string& span = form1.Ctl("UBLtext").Text();
    const std::string& overhang = form1.Ctl("CantUBLtext").Text();
    const bool overhanging = criteria::IsOn(form1, "OHbutton");
    // The flange counts as braced only when the span box is braced and there is either no overhang
    // or a braced overhang box.
    if (Braced(span) && (!overhanging || Braced(overhang))) return "Laterally supported compression flange";
    // The governing length as the user typed it, "Any" included.
    const std::string& governing = numbers::ReadNumber(overhang) <= numbers::ReadNumber(span) ? span : overhang;
    // Example: span "10" and overhang "4" give 4 <= 10, so the span's own text shows: "Proposed
    // Max Unbraced Length is 10 ft". The two boxes are compared even when overhang mode is off.
    return "Proposed Max Unbraced Length is " + governing + " ft";
}

}  // namespace

void ShowDesignLoads(state::App& app, forms::Form& form)
{
    const state::BeamAnalysisResults& results = app.analysis;
    form.Ctl("StlMoment").SetCaption("Max Moment = " + numbers::FormatNumber(results.design_moment, "#,###") +
                                     " ft-lbs");
    form.Ctl("StlReac1").SetCaption("Reaction 1 = " + numbers::FormatNumber(results.r1_total, "#,##0"));
    form.Ctl("StlReac2").SetCaption("Reaction 2 = " + numbers::FormatNumber(results.r2_total, "#,###"));
}

void ShowSelectionStatus(state::App& app, forms::Form& form)
{
    forms::Control& line = form.Ctl("StlStatis");
    // An empty list overrides any saved or stored selection, and the line turns dark red.
    if (FirstPageEmpty(form)) return SetLine(line, kNoCandidates, forms::kDarkRed);
    if (app.selection.saved_selection_flag) {
        return SetLine(line, app.form("Form1").Ctl("SavePanel").Caption(), forms::kBlack);
    }
    const std::string& status = app.selection.selection_status_text;
    if (status.empty()) return SetLine(line, "   Selection:  None", forms::kBlack);
    // Any other status text leaves the line's previous caption and colour in place.
    if (status != "Fail" && status != "OK") return;
    // The stored "Fail" is shown as "Fails".
    const std::string verdict = status == "OK" ? "OK" : "Fails";
    // The date comes from the platform clock at the moment the line is shown, not from when the
    // selection was made.
    SetLine(line,
            " Selection:   " + app.selection.selected_member_text + "   -  Status: " + verdict + "   -  Date: " +
                numbers::FormatTime(app.platform().Now(), "m/dd/yy"),
            forms::kBlack);
}

void ShowBracing(state::App& app, forms::Form& form)
{
    SetLine(form.Ctl("StlPanel"), BracingText(app), forms::kBlack);
}

void EnableMore(state::App& app, forms::Form& form)
{
    // Row 7 filled means the first page is full. Example: row 7 filled with flag 0 enables More;
    // after ShowSecondPage the flag is -1, so More stays disabled.
    const bool second_page_waits = !form.Ctl("StlPick", 7).Caption().empty() && app.session.steel_more_page_flag != -1;
    form.Ctl("Morebutton").SetEnabled(second_page_waits);
}

}  // namespace kelvorin::steel
