/*
 * Keeps the stud panel's boxes in step with each other after one of them changes. The wind bands
 * are chained end to start, the spacing decides which repetitive-use check boxes are enabled, and
 * the duration button steps through its values. Every rule reads its numbers from the boxes' texts
 * through ValueOf.
 */
#include "studs/stud_panel_options.h"

#include <array>
#include <cstdint>

#include "numbers/number_reading.h"

namespace kelvorin::studs {
namespace {

double ValueOf(forms::Form& form, std::string_view box) { return numbers::ReadNumber(form.Ctl(box).Text()); }

void Untick(forms::Control& box) { box.SetValue(static_cast<std::int16_t>(0)); }

}  // namespace

void ChainBandB(forms::Form& form18)
{
    // Example: with EndA "4" and WindB "10", BegB becomes "4". A WindB of 0 leaves BegB as it is.
    if (ValueOf(form18, "WindB") > 0) form18.Ctl("BegB").SetText(form18.Ctl("EndA").Text());
}

void ChainBandC(forms::Form& form18)
{
    if (ValueOf(form18, "WindC") > 0) form18.Ctl("BegC").SetText(form18.Ctl("EndB").Text());
    if (ValueOf(form18, "WindStudHt") > 0) form18.Ctl("EndC").SetText(form18.Ctl("WindStudHt").Text());
}

void SpacingOptions(forms::Form& form18)
{
    const double spacing = ValueOf(form18, "WindStudSpacing");
    forms::Control& ibc = form18.Ctl("RepIBCCheck");
    // Example: 16 in. leaves both boxes enabled, 20 disables only RepIBCCheck, and 30 disables
    // both. A spacing of 0 enables both.
    ibc.SetEnabled(!(spacing > 16));
    Untick(ibc);
    forms::Control& repetitive = form18.Ctl("RepWindStud");
    repetitive.SetEnabled(!(spacing > 24));
    Untick(repetitive);  // a tick taken away runs the IBC option rule
}

void IbcOptionRule(forms::Form& form18)
{
    forms::Control& ibc = form18.Ctl("RepIBCCheck");
    const double spacing = ValueOf(form18, "WindStudSpacing");
    // This uses the same 16 in. limit as SpacingOptions, but here a spacing of 0 disables
    // RepIBCCheck.
    const bool allowed = form18.Ctl("RepWindStud").Value() != 0 && spacing != 0 && !(spacing > 16);
    ibc.SetEnabled(allowed);
    Untick(ibc);
}

std::string NextAxialDurationText(std::string_view now)
{
    // The exact text "1.0" is matched first, and other texts are compared by value. So "1.00" also
    // gives "1.15", while "1.6" or any other number gives "1.0".
    if (now == "1.0") return "1.15";
    if (!numbers::IsNumeric(now)) return "1.0";
    const double value = numbers::ReadNumber(now);
    if (value == 1.0) return "1.15";
    if (value == 1.15) return "1.25";
    if (value == 1.25) return "1.6";
    return "1.0";
}

}  // namespace kelvorin::studs
