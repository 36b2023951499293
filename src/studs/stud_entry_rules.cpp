/*
 * Keeps the change rule of every number box of the stud panel in one table and applies it.
 * StudEntryBoxes hands the table to the panel wiring, which finds each control by its name.
 * RunStudEntryRule first judges the typed text with StudEntryStands, then rewrites a value of 0 in
 * the box's own way.
 */
#include "studs/stud_entry_rules.h"

#include <array>
#include <string>

#include "numbers/number_reading.h"

namespace kelvorin::studs {
namespace {

using enum StudZero;

// There are eighteen entries, one per box, and each control is found by its name. The entries
// differ only in message, StudZero mode and comma flag. A Kept box lets both "" and "0" stand.
constexpr std::array kBoxes{
    StudEntryBox{"AxialPLFtextbox", "Please enter a valid numeric value for the Axial PLF Load.", Kept, true},
    StudEntryBox{"AxialPointTextbox", "Please enter a valid numeric value for the Axial Point Load.", Kept, true},
    StudEntryBox{"AxialDurTextbox", "Please enter a valid numeric value for the Axial Duration of Load.", Kept, false},
    StudEntryBox{"WindA", "Please enter a valid numeric value for the Wind Load A.", ShownEmpty, true},
    StudEntryBox{"BegA", "Please enter a valid numeric value for the Beg Distance A.", ShownEmpty, true},
    StudEntryBox{"EndA", "Please enter a valid numeric value for the End Distance A.", ShownEmpty, true},
    StudEntryBox{"WindB", "Please enter a valid numeric value for the Wind Load B.", ShownEmpty, true},
    StudEntryBox{"BegB", "Please enter a valid numeric value for the Beg Distance B.", ShownEmpty, true},
    StudEntryBox{"EndB", "Please enter a valid numeric value for the End Distance B.", ShownEmpty, true},
    StudEntryBox{"WindC", "Please enter a valid numeric value for the Wind Load C.", ShownEmpty, true},
    StudEntryBox{"BegC", "Please enter a valid numeric value for the Beg Distance C.", ShownEmpty, true},
    StudEntryBox{"EndC", "Please enter a valid numeric value for the End Distance C.", ShownEmpty, true},
    StudEntryBox{"DurWindTextbox", "Please enter a valid numeric value for the Wind Duration of Load.", Kept, true},
    StudEntryBox{"WindStudHt", "Please enter a valid numeric value for the Stud Height.", ShownEmpty, true},
    StudEntryBox{"WindStudSpacing", "Please enter a valid numeric value for the Stud spacing oc in inches.",
                 ShownAsZero, false},
    StudEntryBox{"WindStudFb", "Please enter a valid numeric value for the Fb base value.", ShownEmpty, true},
    StudEntryBox{"WindStudFc", "Please enter a valid numeric value for the Fc base value.", ShownEmpty, false},
    StudEntryBox{"WindStudE", "Please enter a valid numeric value for the E Base Value.", ShownEmpty, false},
};

// Gives the text a box shows for no value: "0" only for the ShownAsZero spacing box and "" for
// every other box. StudEntryStands accepts this text as it is, and step 2 of the rule writes it
// back.
std::string_view EmptyTextOf(const StudEntryBox& box) { return box.zero == ShownAsZero ? "0" : ""; }

}  // namespace

std::span<const StudEntryBox> StudEntryBoxes() { return kBoxes; }

bool StudEntryStands(const StudEntryBox& box, std::string_view text)
{
    // The box's own empty text is accepted before the number test. A negative number such as "-2"
    // fails the >= 0 test and is refused.
    if (text == EmptyTextOf(box)) return true;
    // A whole number only: "1,500" or "12ft" would read as 1 or 12.
    return numbers::IsNumeric(text) && numbers::ReadNumber(text) >= 0;
}

void RunStudEntryRule(state::App& app, forms::Control& box, const StudEntryBox& rule)
{
    // A refused text is beeped, cleared, explained and given the focus, in that order. The focus
    // comes last, after the message, so it lands back in the refused box.
    if (!StudEntryStands(rule, box.Text())) {
        app.platform().Beep();
        box.SetText("");
        app.platform().ShowMessage(std::string(rule.refusal));
        box.SetFocus();
    }
    // Step 2 runs whether or not step 1 refused, on the box's text as it stands now. In a
    // ShownEmpty box "0" or "0.0" becomes "". In the ShownAsZero spacing box "0.0" becomes "0".
    // Kept boxes keep "0".
    if (rule.zero != Kept && numbers::ReadNumber(box.Text()) == 0) box.SetText(std::string(EmptyTextOf(rule)));
}

}  // namespace kelvorin::studs
