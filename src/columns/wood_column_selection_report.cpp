// The report of a picked wood column: the governing plane's values, le/d
// from the whole-inch effective length shown, the stress and area checks
// and the factors of the column equation.

#include <algorithm>
#include <string>

#include "columns/column_verdict.h"
#include "columns/wood_column_selection_parts.h"
#include "columns/wood_column_selection_values.h"
#include "columns/wood_column_service_factors.h"
#include "numbers/checked_math.h"
#include "numbers/number_format.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"

namespace kelvorin::columns {
namespace {

using numbers::FormatNumber;

// Sets the caption, the italic and the colour together: a pass shows "OK" in black upright type,
// and a fail shows "Fail" in dark red italic.
void SetStatus(forms::Control& label, bool passes)
{
    label.SetCaption(passes ? "OK" : "Fail");
    label.SetFontItalic(!passes);
    label.SetForeColor(passes ? forms::kBlack : forms::kDarkRed);
}

// le/d of a plane as the report shows it: le as the whole inches of its
// label, over d as its label writes it.
double ShownSlenderness(const ColumnPlaneValues& plane)
{
    // le goes through the same "#0" format that Label19 shows and is read back, so the ratio uses
    // the whole inches on screen. For example, if Label19 shows 144 and d shows 5.5, the ratio is
    // 144 / 5.5 ≈ 26.18.
    const double le = numbers::ReadNumber(FormatNumber(plane.le, "#0"));
    const double d = numbers::ReadNumber(numbers::SingleText(plane.d));
    return numbers::Divide(le, d);
}

void FillGoverningPlane(forms::Form& form, const ColumnReportValues& v)
{
    // Only the governing plane's values are shown here. The slenderness row below still compares
    // both planes.
    const ColumnPlaneValues& plane = v.d1_governs ? v.d1 : v.d2;
    form.Ctl("Label21").SetCaption(numbers::SingleText(plane.d));
    form.Ctl("Label19").SetCaption(FormatNumber(plane.le, "#0"));
    form.Ctl("Label29").SetCaption(FormatNumber(plane.fc_e, "###0"));
    form.Ctl("Label39").SetCaption(FormatNumber(plane.cf, "#0.00"));
    form.Ctl("Label45").SetCaption(FormatNumber(plane.cp, "#0.00"));
    form.Ctl("Dcontrollabel")
        .SetCaption(v.d1_governs ? "D1 controls, d is the actual column width for D1."
                                 : "D2 controls, d is the actual column width for D2.");
}

// The slenderness row: the greater ratio of the two planes, le in the whole
// inches shown, against the limit. Returns the ratio shown.
double FillSlenderness(forms::Form& form, const ColumnReportValues& v)
{
    form.Ctl("Label65").SetCaption(FormatNumber(kColumnSlendernessLimit, "##"));
    // When both planes have no effective length, the column counts as braced and the ratio is 0
    // with no division. If only one plane is 0, that plane still divides and gives 0.
    const bool braced = v.d1.le == 0 && v.d2.le == 0;
    // Takes the larger ratio of the two planes: 26.18 for D1 and 18.00 for D2 shows D1's 26.18.
    const double ratio = braced ? 0 : std::max(ShownSlenderness(v.d1), ShownSlenderness(v.d2));
    form.Ctl("Label25").SetCaption(braced ? "0" : FormatNumber(ratio, "##"));
    // The caption is read back so that the percentage, and the verdict through the returned value,
    // rest on the ratio as printed at "##" and not on the unrounded one.
    const double shown = numbers::ReadNumber(form.Ctl("Label25").Caption());
    form.Ctl("Label4").SetCaption(FormatNumber(shown / kColumnSlendernessLimit * 100, "##0") + "%");
    return shown;
}

// The wet service and incising factors, each plain or their product, under
// the titles of the factors they are.
void FillServiceFactors(state::App& app, forms::Form& form, const ColumnReportValues& v)
{
    // Reads the wet and incised boxes through CriteriaOn, so a box that Form18 does not hold
    // counts as off.
    forms::Form& criteria = app.form("Form18");
    const ServiceFactors factors =
        ServiceFactorsIn(CriteriaOn(criteria, "cWetButton"), CriteriaOn(criteria, "ColIncised"));
    // The plain wet service factors are the default, used for WetService.
    float forE = v.cm_for_e;
    float forFc = v.cm_for_fc;
    if (factors == ServiceFactors::WetServiceAndIncising) {
        // The product is formed in double and then stored as float: 0.90 × 0.80 shows "0.72".
        forE = numbers::Store(double{v.cm_for_e} * v.ci_for_e);
        forFc = numbers::Store(double{v.cm_for_fc} * v.ci_for_fc);
    } else if (factors == ServiceFactors::Incising) {
        forE = v.ci_for_e;
        forFc = v.ci_for_fc;
    }
    // The titles come from the same ServiceFactors value, so each caption names the number printed
    // beside it.
    TitleServiceFactors(form, factors);
    form.Ctl("Label35").SetCaption(FormatNumber(forE, "0.00"));
    form.Ctl("Label37").SetCaption(FormatNumber(forFc, "0.00"));
}

void FillStress(forms::Form& form, const ColumnReportValues& v)
{
    form.Ctl("Label41").SetCaption(FormatNumber(v.fc_star, "##"));
    // E' is shown in millions of psi: 1,600,000 shows "1.6".
    form.Ctl("Label43").SetCaption(FormatNumber(v.e_prime / 1e6, "##.0"));
    form.Ctl("Label47").SetCaption(FormatNumber(v.a, "##.0#"));
    form.Ctl("Label49").SetCaption(FormatNumber(v.fc_actual, "###"));
    form.Ctl("Label55").SetCaption(FormatNumber(v.fc_prime, "###"));
    // The stress ratio in percent is stored as float: fc_actual 850 over fc_prime 1000 gives 85,
    // shown "85%".
    const float ratio = numbers::Store(numbers::Divide(v.fc_actual, v.fc_prime) * 100);
    form.Ctl("Label57").SetCaption(FormatNumber(ratio, "##") + "%");
    form.Ctl("Label58").SetCaption(FormatNumber(v.a_req, "##.0#"));
}

}  // namespace

void TitleServiceFactors(forms::Form& form, ServiceFactors factors)
{
    const ServiceFactorTitles titles = TitlesOf(factors);
    form.Ctl("Label34").SetCaption(titles.for_e);
    form.Ctl("Label36").SetCaption(titles.for_fc);
}

void TitleEmptyServiceFactors(state::App& app, forms::Form& form)
{
    // The titles are set only when Form18 is found and already loaded. Otherwise the factor titles
    // stay as they were.
    const forms::Form* criteria = app.forms().Find("Form18");
    if (criteria == nullptr || !criteria->Loaded()) return;
    forms::Form& boxes = app.form("Form18");
    TitleServiceFactors(form, ServiceFactorsIn(CriteriaOn(boxes, "cWetButton"), CriteriaOn(boxes, "ColIncised")));
}

void FillColumnReport(state::App& app, forms::Form& form)
{
    state::ColumnResults& results = app.column.results;
    // With both effective lengths 0, both FcE results are zeroed in the shared results before they
    // are read. This changes app.column.results, not just the report.
    if (results.column_le1 == 0 && results.column_le2 == 0) results.column_fce1 = results.column_fce2 = 0;
    const ColumnReportValues v = ReportValuesOf(app);
    FillGoverningPlane(form, v);
    // Keeps the ratio as shown, so the OK/Fail verdict agrees with the printed slenderness.
    const double shownSlenderness = FillSlenderness(form, v);
    form.Ctl("Label27").SetCaption(FormatNumber(v.c, "0.00"));
    form.Ctl("Label31").SetCaption(FormatNumber(v.kc_e, "0.00#"));
    form.Ctl("Label33").SetCaption(FormatNumber(v.kf, "0.00"));
    FillServiceFactors(app, form, v);
    FillStress(form, v);
    // The verdict takes the shown slenderness, stored as float, with the actual and allowed
    // stresses. Each verdict sets its own status label.
    const ColumnVerdict verdict = JudgeColumn(numbers::Store(shownSlenderness), v.fc_actual, v.fc_prime);
    SetStatus(form.Ctl("Label3"), verdict.slenderness_ok);
    SetStatus(form.Ctl("Label56"), verdict.stress_ok);
}

}  // namespace kelvorin::columns
