/*
 * Builds the captions of the steel column data record Form23 and writes them onto it. The header
 * fields come from the criteria form Form18, the report labels come from Form10, and the heights
 * and Ke come from the values taken into app.column.steel. SteelColumnRecordCaptions computes
 * every caption before any label changes. Each caption is computed in its own try, so a fault
 * empties only that label and sets the failed flag. RebuildSteelColumnRecord centres the form and
 * returns Kept when KeepsRecordFromFile says so. Otherwise it re-enables the two goto menus and
 * applies the captions in order. A missing control makes Caption throw, which turns into a failed
 * step.
 */
#include "columns/steel_column_record_fill.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "columns/record_from_file.h"
#include "numbers/checked_math.h"
#include "numbers/number_format.h"
#include "numbers/number_text.h"
#include "shell/form_centring.h"

namespace kelvorin::columns {
namespace {

constexpr const char* kFillError = "Error loading form23";

// Throws rather than returning empty text, so the calling step counts a missing control as a
// failure and shows the fill message.
std::string Caption(state::App& app, std::string_view form, std::string_view name)
{
    const forms::Control* control = app.form(form).Find(name);
    if (control == nullptr) throw std::runtime_error(std::string(form) + " has no " + std::string(name));
    return control->Caption();
}

// The label filled with a caption of another form as it stands.
struct Copied {
    // An entry whose form is empty is not copied; the loop over kReportCopies computes its caption
    // with YieldStressPsi instead.
    std::string_view label;
    std::string_view form;
    std::string_view source;
};

// The header lines read from the column criteria form.
constexpr auto kHeaderCopies = std::to_array<Copied>({
    {"Label3", "Form18", "ColumnProj"},
    {"Label4", "Form18", "ColumnDescription"},
    {"Label5", "Form18", "columnID"},
});

// The record's report cells after the effective height, in the order the
// record fills them; the area status and ratio repeat the stress ones, as
// the required area is the load over the allowable stress.
constexpr auto kReportCopies = std::to_array<Copied>({
    {"Label29", "Form10", "Label28"}, {"Label60", "", ""},          {"Label61", "Form10", "Label39"},
    {"Label30", "Form10", "Label32"}, {"Label71", "Form10", "Label35"}, {"Label75", "Form10", "Label38"},
    {"Label76", "Form10", "Label34"}, {"Label77", "Form10", "Label37"}, {"Label36", "Form10", "Label22"},
    {"Label39", "Form10", "Label23"}, {"Label40", "Form10", "Label24"}, {"Label41", "Form10", "Label25"},
    {"Label50", "Form10", "Label26"}, {"Label38", "Form10", "Label27"}, {"Label81", "Form10", "Label28"},
    {"Label82", "Form10", "Label29"}, {"Label51", "Form10", "Label30"}, {"Label52", "Form10", "Label31"},
    {"Label83", "Form10", "Label30"}, {"Label84", "Form10", "Label31"},
});

// Ke x l / 12 in feet, as a Single; "0" for a braced column.
std::string EffectiveHeight(const state::App& app)
{
    const float length = app.column.steel.steel_column_l;
    // The negated test sends zero, negative and NaN lengths alike to "0".
    if (!(length > 0)) return "0";
    // The stored length is in inches, so Ke times length over 12 gives feet: Ke 1.0 and a length
    // of 144 give 12.
    return numbers::SingleText(numbers::Store(double(app.column.steel.taken_ke) * length / 12));
}

std::string YieldStressPsi(const state::App& app)
{
    // Fy is multiplied by 1000 for the psi line: an Fy of 36 becomes 36000, and "#,###" formats it
    // with grouping as 36,000.
    return numbers::FormatNumber(numbers::Store(double(app.column.steel.steel_column_fy) * 1000), "#,###");
}

std::string SelectionLine(state::App& app)
{
    // Form10's size text and grade caption, joined by three spaces.
    return Caption(app, "Form10", "StlColSizeText") + "   " + Caption(app, "Form10", "StlColGrade");
}

}  // namespace

std::vector<std::pair<std::string, std::string>> SteelColumnRecordCaptions(state::App& app, bool& failed)
{
    std::vector<std::pair<std::string, std::string>> out;
    // Only std::exception is caught. A failed step still appends its label with an empty caption,
    // so the list keeps every label in fill order.
    auto step = [&](std::string_view label, auto compute) {
        std::string caption;
        try {
            caption = compute();
        } catch (const std::exception&) {
            failed = true;
            // The message is shown once for each failed step, so two failures show it twice.
            app.platform().ShowMessage(kFillError);
        }
        out.emplace_back(label, std::move(caption));
    };
    // Capturing c by reference works because step runs the lambda at once, before the loop moves
    // on.
    auto copy = [&](const Copied& c) { step(c.label, [&] { return Caption(app, c.form, c.source); }); };
    step("Label1", [&] { return app.report.default_heading1; });
    step("Label2", [&] { return app.report.default_heading2; });
    for (const Copied& c : kHeaderCopies) copy(c);
    step("Label10", [&] { return SelectionLine(app); });
    step("Label59", [&] { return "Actual outside dimensions:  " + Caption(app, "Form10", "Label21") + " inches"; });
    step("Label12", [] { return std::string("Loading is concentric on a primary column member.  Maximum Kl/r is 200.  "); });
    copy({"Label15", "Form10", "Label19"});
    step("Label17", [&] { return app.column.steel.taken_height_text; });
    step("Label19", [&] { return app.column.steel.taken_unbraced_text; });
    step("Label23", [&] { return EffectiveHeight(app); });
    // The loop keeps kReportCopies' order, so Label60's psi line falls between Label29 and
    // Label61.
    for (const Copied& c : kReportCopies) {
        if (c.form.empty()) step(c.label, [&] { return YieldStressPsi(app); });
        else copy(c);
    }
    return out;
}

SteelRecordFill RebuildSteelColumnRecord(state::App& app)
{
    forms::Form& record = app.form("Form23");
    // Centring runs before the keep test, so a kept record is centred as well.
    shell::CenterFormOnScreen(app, record);
    // A kept record returns before the menus or any caption are touched, so its loaded text stays.
    if (KeepsRecordFromFile(app, app.printing.steel_column_record_on_form, "Form10")) return SteelRecordFill::Kept;
    OpenWaysBack(record);
    // Re-enables the goto menus that the record's Load command disables.
    record.Ctl("MnuSelection").SetEnabled(true);
    record.Ctl("MnuCriteria").SetEnabled(true);
    bool failed = false;
    const auto captions = SteelColumnRecordCaptions(app, failed);
    // Captions are applied only after all of them are computed, so a late failure cannot leave
    // half the labels from an earlier fill.
    for (const auto& [name, caption] : captions) record.Ctl(name).SetCaption(caption);
    return failed ? SteelRecordFill::Failed : SteelRecordFill::Filled;
}

}  // namespace kelvorin::columns
