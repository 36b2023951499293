/*
 * Checks a size box's text on each change. Accepted text stands. Otherwise the check beeps,
 * selects the last character, shows a message and, for a lone ".", empties the box.
 */
#include "notch/notch_size_entry.h"

#include "forms/utf8.h"
#include "notch/notch_messages.h"
#include "numbers/number_reading.h"

namespace kelvorin::notch {

namespace {

bool Accepted(std::string_view text, std::string_view alsoAccepted)
{
    // These partial entries stand so that the user can type on toward a number such as 0.75.
    if (text.empty() || text == "0" || text == "0.") return true;
    if (!alsoAccepted.empty() && text == alsoAccepted) return true;
    return numbers::IsNumeric(text) && numbers::ReadNumber(text) > 0;
}

}  // namespace

bool CheckSizeEntry(state::App& app, forms::Control& box, std::string_view alsoAccepted)
{
    const std::string text = box.Text();
    if (Accepted(text, alsoAccepted)) return true;
    app.platform().Beep();
    // Starting the selection at the last character and giving it the box's full length selects
    // only that character, so the next key replaces it.
    box.SetSelStart(forms::utf8::Length(text) - 1);
    box.SetSelLength(box.MaxLength());
    if (text == ".") {
        TellNotch(app, "Please enter fractions less than One with Zero and then the decimal point.  Example: 0.75",
                  platform::MsgIcon::Exclamation);
        box.SetText("");
    } else {
        TellNotch(app, "Please enter a valid numeric value.", platform::MsgIcon::Exclamation);
    }
    return false;
}

}  // namespace kelvorin::notch
