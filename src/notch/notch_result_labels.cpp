/*
 * Writes one notch run's figures into the tool's result labels, switching titles and units between
 * the stress and allowable-shear methods. It can also blank those figures again. The print fill
 * later copies these captions onto the page.
 */
#include "notch/notch_result_labels.h"

#include <array>
#include <string_view>

#include "numbers/number_format.h"

namespace kelvorin::notch {

namespace {

// Dark red marks a failing verdict. A passing one sets black again, so the fail colour never
// outlasts the failing run.
constexpr forms::Color kStatusFailColor{128, 0, 0};

void Set(forms::Form& form, std::string_view label, std::string text) { form.Ctl(label).SetCaption(std::move(text)); }

}  // namespace

void ShowNotchResults(forms::Form& form, const NotchRun& run, NotchType notch, double angleDeg)
{
    using numbers::FormatNumber;
    const bool byStress = run.shear.method == ShearMethod::Stress;
    Set(form, "AnLabel", FormatNumber(run.an, "##0.0#"));
    // A run without a minimum span shows "n/a", as does the angle for any notch other than
    // tapered.
    Set(form, "MinSpanLabel", run.min_span_ft ? FormatNumber(*run.min_span_ft, "#0.0#") : "n/a");
    Set(form, "AngleLabel", notch == NotchType::Tapered ? FormatNumber(angleDeg, "#0.0#") : "n/a");
    Set(form, "AdjFvLabel", FormatNumber(run.fv_prime, "#0.0#"));
    // By stress, the figure is fv in psi. Otherwise it is Vr' in whole pounds, matching the "lbs"
    // unit set just after.
    Set(form, "CriticalfvLabel",
        byStress ? FormatNumber(run.shear.fv, "#0.0#") : FormatNumber(run.shear.vr_prime, "###0"));
    Set(form, "CritLabel", byStress ? "Allowable fv =" : "Allowable Vr' =");
    Set(form, "CritPsiLabel", byStress ? "psi" : "lbs");
    Set(form, "RatioFvLabel", FormatNumber(run.verdict.ratio, "##0.0#"));
    Set(form, "RatioTitleLabel", byStress ? "Ratio fv / Fv' =" : "Ratio V / Vr' =");
    forms::Control& status = form.Ctl("ShearStatusLabel");
    status.SetCaption(std::string(run.verdict.StatusText()));
    status.SetForeColor(run.verdict.Fails() ? kStatusFailColor : forms::kBlack);
}

void BlankNotchResults(forms::Form& form)
{
    // Only these seven figure labels are cleared. The method titles (CritLabel, CritPsiLabel,
    // RatioTitleLabel) and the status colour keep their last values.
    static constexpr std::array<std::string_view, 7> kResults{"AnLabel",         "MinSpanLabel", "AngleLabel",
                                                              "AdjFvLabel",      "CriticalfvLabel",
                                                              "RatioFvLabel",    "ShearStatusLabel"};
    for (std::string_view label : kResults) Set(form, label, "");
}

}  // namespace kelvorin::notch
