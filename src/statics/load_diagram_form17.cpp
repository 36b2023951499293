// Form17: the load of a hip or valley, rising from zero at R1 to its peak
// at R2, with the span and the total weight.

#include "numbers/number_format.h"
#include "statics/load_diagram.h"
#include "statics/load_diagram_controls.h"

namespace kelvorin::statics {

using namespace diagram;

void DesignForm17(state::App& app, forms::Form& form)
{
    form.SetCaption(" Uniformly Increasing Load");
    form.SetBorder(forms::FormBorder::FixedSingle);

    forms::Control& bar = AddLabel(form, "Label3", "", {900, 1680, 4095, 195});
    bar.SetBorderStyle(1);
    bar.SetTransparent(false);
    bar.SetBackColor(forms::kWhite);
    // The load: nothing over R1, its peak over R2.
    AddLine(form, "Line1", 900, 1680, 4980, 420);
    AddLine(form, "Line2", 4980, 1680, 4980, 420);
    AddLabel(form, "TLdLabel", "", {2880, 1260, 2055, 255}).SetAlignment(forms::Alignment::Center);
    AddLabel(form, "Spanlabel", "", {2160, 1980, 1875, 195}).SetAlignment(forms::Alignment::Center);
    AddLabel(form, "Label1", "R1", {780, 2100, 255, 195});
    AddLabel(form, "Label2", "R2", {4860, 2100, 255, 195});
    AddSupport(form, "Line", 3, 900, 1875, 2085, 240);
    AddSupport(form, "Line", 6, 4980, 1875, 2085, 240);
    AddButton(form, "Command1", "Close", {2460, 2280, 1335, 375}).on_click = [&form](forms::Control&) {
        form.Unload();
    };
    form.SetClientSize(6405, 3015);

    form.on_load = [&app](forms::Form& self) {
        const std::string& span = app.form("Form1").Ctl("Span").Text();
        self.Ctl("Spanlabel").SetCaption("Span = " + numbers::FormatBoxText(span, "###.0#") + " ft");
    };
}

}  // namespace kelvorin::statics
