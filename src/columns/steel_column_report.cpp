// The steel column report: the values of the rated row, the slenderness
// against 200 and the load against the allowable stress, each with its
// status and ratio.

#include <string>

#include "columns/steel_column_check.h"
#include "columns/steel_column_stress.h"
#include "columns/steel_column_table.h"
#include "columns/steel_column_verdict.h"
#include "numbers/checked_math.h"
#include "numbers/number_format.h"
#include "numbers/number_text.h"

namespace kelvorin::columns {
namespace {

using numbers::FormatNumber;
using numbers::SingleText;

// Caption, italic style and colour, in that order.
void SetStatus(forms::Control& label, bool passes)
{
    // Passing shows "OK" in black upright text; failing shows "Fail" in dark red italics, so a
    // repeated check resets the style.
    label.SetCaption(passes ? "OK" : "Fail");
    label.SetFontItalic(!passes);
    label.SetForeColor(passes ? forms::kBlack : forms::kDarkRed);
}

void Put(forms::Form& form, const char* label, std::string text) { form.Ctl(label).SetCaption(std::move(text)); }

std::string OutsideSizeText(const state::SteelColumnCell& cell)
{
    // A table cell holds either text, which is shown as stored, or a number, which is formatted
    // with "##.0##".
    if (const std::string* text = std::get_if<std::string>(&cell)) return *text;
    return FormatNumber(CellNumber(cell), "##.0##");
}

}  // namespace

// Writes Form10's report from the values the last check left in app.column.steel, so slenderness,
// Fa and area must already belong to the chosen size.
void WriteSteelColumnReport(state::App& app, forms::Form& form)
{
    const state::SteelColumnState& s = app.column.steel;
    const float p = app.column.inputs.column_p;
    const float klr = s.steel_column_slenderness;
    Put(form, "Label19", FormatNumber(p, "#,###"));
    Put(form, "Label36", SingleText(s.steel_column_fy));
    // E is shown in thousands: 29000 becomes 29.
    Put(form, "Label37", SingleText(numbers::Store(s.steel_column_e / 1000.0)));
    Put(form, "Label38", SingleText(s.steel_column_cc));
    Put(form, "Label39", SingleText(s.steel_column_weight));
    Put(form, "Label32", FormatNumber(app.column.inputs.column_ke, "0.00"));
    Put(form, "Label33", app.form("Form18").Ctl("cD1text").Text());
    // The length in inches, or "0" when it is zero or less.
    Put(form, "Label51", s.steel_column_l > 0 ? FormatNumber(s.steel_column_l, "##") : "0");
    Put(form, "Label34", FormatNumber(s.steel_column_radius, "##0.0#"));
    Put(form, "Label35", FormatNumber(s.steel_column_fa, "##0.0"));
    Put(form, "Label22", FormatNumber(klr, "#0"));
    Put(form, "Label23", "200");
    const float required = RequiredArea(p, s.steel_column_fa);
    const SteelColumnVerdict verdict = JudgeSteelColumn(klr, s.steel_column_area, required);
    SetStatus(form.Ctl("Label24"), verdict.slenderness_ok);
    // K l / r as a percentage of the limit: 150 against a limit of 200 gives 75%. A slenderness of
    // zero or less shows "0%".
    Put(form, "Label25", klr > 0 ? FormatNumber(klr / double{kSteelSlendernessLimit} * 100, "##") + "%" : "0%");
    // Converts the load to thousands before dividing by the area, to give the actual stress shown
    // beside Fa.
    Put(form, "Label26", FormatNumber(numbers::Divide(p / 1000.0, s.steel_column_area), "#0.0"));
    Put(form, "Label27", FormatNumber(s.steel_column_fa, "#0.0"));
    Put(form, "Label28", FormatNumber(s.steel_column_area, "#0.0"));
    Put(form, "Label29", FormatNumber(required, "#0.0"));
    // Load over Fa over area is the required area against the actual area: a load of 50000, Fa 20
    // and area 5 give 2.5 / 5 = 0.5, shown as 50%.
    const double loadRatio = numbers::Divide(numbers::Divide(p / 1000.0, s.steel_column_fa), s.steel_column_area);
    Put(form, "Label31", FormatNumber(numbers::Store(loadRatio * 100), "##") + "%");
    SetStatus(form.Ctl("Label30"), verdict.load_ok);
    Put(form, "Label21", OutsideSizeText(s.steel_column_outside_size));
}

}  // namespace kelvorin::columns
