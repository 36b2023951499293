// The breadth box: its entry check, then the species list and the captions
// that follow the breadth.

#include "forms/utf8.h"
#include "notch/notch_calculation.h"
#include "notch/notch_member.h"
#include "notch/notch_member_lists.h"
#include "numbers/number_reading.h"

namespace kelvorin::notch {
namespace {

bool AcceptedBreadth(const std::string& text)
{
    // "d" passes and reads 0, as "0" and "0." do while a size is typed.
    if (text.empty() || text == "d" || text == "0" || text == "0.") return true;
    return numbers::IsNumeric(text) && numbers::ReadNumber(text) > 0;
}

// A refused entry stays with its last character selected, so the next key
// replaces it; a lone "." is emptied.
void CheckBreadthEntry(state::App& app, forms::Control& box)
{
    const std::string text = box.Text();
    if (AcceptedBreadth(text)) return;
    app.platform().Beep();
    box.SetSelStart(forms::utf8::Length(text) - 1);
    box.SetSelLength(box.MaxLength());
    const platform::MessageStyle style{.beep = false, .title = "Tessivane"};
    if (text == ".") {
        app.platform().ShowMessage(
            "Please enter fractions less than One with Zero and then the decimal point.  Example: 0.75",
            platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, style);
        box.SetText("");
    } else {
        app.platform().ShowMessage("Please enter a valid numeric value.", platform::MsgIcon::Exclamation,
                                   platform::MsgButtons::Ok, style);
    }
}

}  // namespace

void BreadthChanged(state::App& app, forms::Form& form)
{
    ClearNotchResults(app);
    forms::Control& box = form.Ctl("breadthtextbox");
    CheckBreadthEntry(app, box);
    // The species survives the refill: its position is chosen again, which
    // empties Fv, since Fv is entered after the sizes.
    forms::Control& species = form.Ctl("SpecieCombo");
    const std::int16_t position = species.ListIndex();
    species.SetText("");
    form.Ctl("Label21").SetCaption(FvUnitCaption(app.notch.glulam_flag == -1, numbers::ReadNumber(box.Text())));
    FillSpecieCombo(app, form);
    if (position >= 0 && position < species.ListCount()) species.SetListIndex(position);
    ShowWetUseCaption(form);
}

}  // namespace kelvorin::notch
