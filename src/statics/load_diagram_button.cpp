// The criteria form's "Load Diagram" button: the increasing load of a hip or
// valley in Form17, shown modally; for the other span types the checks of
// the entered loads, then Form11 without values, with the long-overhang note.

#include "criteria/criteria_reading.h"
#include "criteria/hips_valleys.h"
#include "numbers/checked_math.h"
#include "numbers/number_format.h"
#include "platform/message.h"
#include "statics/entry_diagrams.h"
#include "statics/load_diagram.h"
#include "statics/load_diagram_checks.h"
#include "statics/load_diagram_form11.h"

namespace kelvorin::statics {

using criteria::BoxValue;
using criteria::IsOn;
using numbers::Store;

namespace {

using forms::Form;

// Shows the refusal with only an OK button and a beep, then puts the focus on the box to mend.
// Callers write "return Refuse(...)", so each failed check ends the handler in one line.
void Refuse(state::App& app, const std::string& message, forms::Control& focus)
{
    app.platform().ShowMessage(message, platform::MsgIcon::None, platform::MsgButtons::Ok, {.beep = true});
    focus.SetFocus();
}

void ShowIncreasingLoad(state::App& app, Form& form1)
{
    // The span is checked as text here, so a typed 0 passes this test and only the later span > 0
    // test keeps Form17 from showing.
    if (form1.Ctl("Span").Text().empty()) return Refuse(app, "Please enter a Beam Span", form1.Ctl("Span"));
    if (BoxValue(form1, "IncTL") == 0) return Refuse(app, "Please enter a total load in PSF.", form1.Ctl("IncTL"));
    // An earlier run's weight is no picture of loads the calculator refused.
    if (form1.Ctl("IncCalcButton").Enabled() && !criteria::RunHipsCalculator(app)) return;
    const double span = BoxValue(form1, "Span");
    const float weight = app.loads.increasing_load_w;
    Form& form17 = app.form("Form17");
    // Form17 shows only when both the weight and the span are positive; otherwise its caption is
    // cleared and nothing appears. Example: span 12 ft, IncUnifTL 10 and a weight of 900 give 12 ×
    // 10 + 900 = 1,020 lbs.
    if (weight > 0 && span > 0) {
        const double total = span * BoxValue(form1, "IncUnifTL") + weight;
        form17.Ctl("TLdLabel").SetCaption("Total Wt. is " + numbers::FormatNumber(total, "#,###") + " lbs.");
        app.forms().ShowModal(form17);
    } else {
        form17.Ctl("TLdLabel").SetCaption("");
    }
}

// Keeps the loads as typed in app.loads, each passed through Store: the uniform box, the five
// partial slots and both increasing-load boxes.
void StoreTypedLoads(state::App& app, Form& form1)
{
    state::BeamLoads& loads = app.loads;
    loads.saved_uniform_load = Store(BoxValue(form1, "UNIF"));
    for (std::int16_t i = 0; i < 5; ++i) {
        loads.saved_partial_loads[static_cast<std::size_t>(i)] = Store(BoxValue(form1, "PAR", i));
    }
    loads.saved_increasing_load = Store(BoxValue(form1, "IncTL"));
    loads.saved_inc_uniform_load = Store(BoxValue(form1, "IncUnifTL"));
}

void WarnOfLongOverhang(state::App& app, Form& form1)
{
    app.geometry.overhang_length = OverhangLengthOf(form1);
    // Warns only when twice the overhang exceeds the stored span. Span 10 with overhang 6 gives 12
    // > 10 and warns; overhang 5 gives exactly 10 and stays quiet.
    if (!(2 * app.geometry.overhang_length > Store(BoxValue(form1, "Span")))) return;
    app.platform().ShowMessage(
        "The overhang length is greater than half of the backspan length.\r\rPlease note that Kelvorin has "
        "difficulty displaying such a long overhang in the loading diagram.",
        platform::MsgIcon::Information);
}

void ShowLoadLocations(state::App& app, Form& form1)
{
    if (auto refusal = CheckDiagramLoads(form1)) {
        return Refuse(app, refusal->message, form1.Ctl(refusal->box, refusal->index));
    }
    StoreTypedLoads(app, form1);
    Form& form11 = app.form("Form11");
    // The captions are set after Show, so they replace whatever the form holds when it appears.
    form11.Show();
    // On screen the reactions carry no values and the notes stay out of sight.
    form11.Ctl("Loadinfo").SetCaption("");
    ShowSupportsForSpanType(form11, form1);
    form11.Ctl("Label18").SetCaption("");
    form11.Refresh();
    if (IsOn(form1, "OHbutton")) WarnOfLongOverhang(app, form1);
}

}  // namespace

void ViewLoadDiagram(state::App& app)
{
    Form& form1 = app.form("Form1");
    try {
        // Any Form11 still loaded is unloaded first, so the button never works on a diagram left
        // open by an earlier click. Find gives null when none is loaded.
        if (forms::Form* shown = app.forms().Find("Form11")) shown->Unload();
        if (IsOn(form1, "IncButton")) {
            ShowIncreasingLoad(app, form1);
        } else {
            ShowLoadLocations(app, form1);
        }
    } catch (const numbers::ArithmeticError&) {
        app.platform().ShowMessage("Error in loading or location entry", platform::MsgIcon::Exclamation);
    }
}

void InstallDiagramButtons(state::App& app, Form& form1)
{
    // The handler keeps a reference to app, so app must outlive form1's button.
    form1.Ctl("ViewDiagrmbutton").on_click = [&app](forms::Control&) { ViewLoadDiagram(app); };
    InstallDiagramTipButtons(app, form1);
}

}  // namespace kelvorin::statics
