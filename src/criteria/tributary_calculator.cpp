/*
 * Multiplies the live and total area loads (Text1, Text2) by the tributary width (Tribute) and
 * writes the products into LUNIF and UNIF, then enables OK. An empty or zero width or total stops
 * it with a message and moves the focus to the box to correct. So does a live load above the
 * total.
 */
#include "criteria/tributary_calculator.h"

#include "numbers/number_reading.h"
#include "numbers/number_text.h"

namespace kelvorin::criteria {
namespace {

double Read(forms::Form& form, const char* box) { return numbers::ReadNumber(form.Ctl(box).Text()); }

// An empty box and a box reading 0 are refused alike.
bool EmptyOrZero(forms::Form& form, const char* box) { return form.Ctl(box).Text().empty() || Read(form, box) == 0; }

// A message without icon, then the box to correct takes the focus.
void Refuse(state::App& app, forms::Form& form, const char* message, const char* box)
{
    app.platform().ShowMessage(message);
    form.Ctl(box).SetFocus();
}

void MultiplyAndInsert(state::App& app, forms::Form& form)
{
    if (EmptyOrZero(form, "Tribute")) return Refuse(app, form, " Please enter a tributary length in feet.", "Tribute");
    if (EmptyOrZero(form, "Text2")) return Refuse(app, form, " Please enter a total load (LL+DL) in PSF.", "Text2");
    if (Read(form, "Text2") < Read(form, "Text1")) {
        return Refuse(app, form,
                      "Your Live Load entry is greater than your total load (LL+DL) entry.  Please adjust as "
                      "necessary.",
                      "Text2");
    }
    // With Text1 40, Text2 55 and Tribute 2, LUNIF becomes 80 and UNIF 110.
    const double width = Read(form, "Tribute");
    // Live first; a product of 0 leaves its box empty by the box's own rule.
    form.Ctl("LUNIF").SetText(numbers::DoubleText(Read(form, "Text1") * width));
    form.Ctl("UNIF").SetText(numbers::DoubleText(Read(form, "Text2") * width));
    // Enabling OK here lets a hips-and-valleys entry, which disabled it, be calculated.
    form.Ctl("CmdOK").SetEnabled(true);
    form.Ctl("Command3D25").SetForeColor(forms::kBlack);
}

}  // namespace

void InstallTributaryCalculator(state::App& app, forms::Form& form)
{
    form.Ctl("Command3D25").on_click = [&app, &form](forms::Control&) { MultiplyAndInsert(app, form); };
}

}  // namespace kelvorin::criteria
