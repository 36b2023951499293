/*
 * Keeps the entry rules of the notch tool's number boxes. A typed comma is refused through the
 * shell's comma rule, and focus selects the whole entry. CheckNumericEntry judges the focused
 * control's text and beeps and warns on a refusal. WireNotchEntryRules installs these handlers:
 * MaxVtextbox's change checks the entry and clears the results, and Fvtextbox is checked on each
 * key release.
 */
#include "notch/notch_entry_rules.h"

#include "forms/types.h"
#include "forms/utf8.h"
#include "notch/notch_calculation.h"
#include "notch/notch_messages.h"
#include "numbers/number_reading.h"
#include "platform/message.h"
#include "shell/comma_rule.h"
#include "shell/focus_selection.h"

namespace kelvorin::notch {
namespace {

constexpr shell::CommaRefusal kCommaRefusal{.message = "Please do not enter commas as thousand separators.",
                                            .title = kNotchTitle};
constexpr const char* kFractionMessage =
    "Please enter fractions (that are less than One) with a Zero, then the decimal point, then the decimal "
    "fraction.  Example: 0.75";
constexpr const char* kInvalidMessage =
    "Please enter a valid numeric value. Fractions should be entered using their decimal equivalents.";

// The boxes that take no typed comma and select their entry on focus.
constexpr const char* kNumberBoxes[] = {"MaxVtextbox", "breadthtextbox", "depthtextbox", "Fvtextbox",
                                        "dnTextbox",   "eTextbox",       "tTextbox"};
// The tapered notch's boxes, whose typed comma "OK Calculate" refuses.
constexpr const char* kTaperBoxes[] = {"rdTextbox", "rpTextbox"};

bool HoldsText(const forms::Control& control)
{
    return control.Kind() == forms::ControlKind::TextBox || control.Kind() == forms::ControlKind::ComboBox;
}

bool Acceptable(const std::string& text)
{
    // Partial entries pass while the user types. An empty box, "0" and "0." are the steps toward a
    // fraction such as 0.75, and the last two would otherwise be refused as not above 0.
    if (text.empty() || text == "0" || text == "0.") return true;
    return numbers::IsNumeric(text) && numbers::ReadNumber(text) > 0;
}

void Warn(state::App& app, const char* message)
{
    app.platform().ShowMessage(message, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                               {.title = kNotchTitle});
}

}  // namespace

EntryVerdict CheckNumericEntry(state::App& app)
{
    forms::Control* box = app.forms().ActiveControl();
    // The verdict is about the focused control, not the box that raised the event, and only text
    // boxes and combos are judged.
    if (box == nullptr || !HoldsText(*box)) return EntryVerdict::NotJudged;
    forms::Form& form = box->form();
    // The member and notch lists rewrite entry boxes while they have the focus.
    for (const char* list : {"NotchListBox", "MemberListBox"}) {
        const forms::Control* shown = form.Find(list);
        // A match with the text of either list skips the check.
        if (shown != nullptr && box->Text() == shown->Text()) return EntryVerdict::NotJudged;
    }
    const std::string text = box->Text();
    if (Acceptable(text)) return EntryVerdict::Accepted;

    app.platform().Beep();
    // The length is counted in characters. text is never empty here because Acceptable passes an
    // empty box, so for "1x" the start is 1, which selects the last character.
    box->SetSelStart(forms::utf8::Length(text) - 1);
    box->SetSelLength(box->MaxLength());
    // A lone "." gets the fractions message and is emptied; any other refusal keeps its text.
    if (text == ".") {
        Warn(app, kFractionMessage);
        box->SetText("");
        return EntryVerdict::Emptied;
    }
    Warn(app, kInvalidMessage);
    return EntryVerdict::Refused;
}

void SelectEntryText(state::App& app) { shell::SelectFocusedText(app); }

void WireNotchEntryRules(state::App& app, forms::Form& form)
{
    for (const char* name : kNumberBoxes) {
        forms::Control& box = form.Ctl(name);
        shell::WireCommaRule(app, box, shell::CommaKey::Refused, kCommaRefusal);
        box.on_got_focus = [&app](forms::Control&) { SelectEntryText(app); };
    }
    for (const char* name : kTaperBoxes) {
        // The taper boxes get the comma rule in its Judged mode and no selection on focus.
        shell::WireCommaRule(app, form.Ctl(name), shell::CommaKey::Judged, kCommaRefusal);
    }
    form.Ctl("MaxVtextbox").on_change = [&app](forms::Control&) {
        CheckNumericEntry(app);
        ClearNotchResults(app);
    };
    form.Ctl("Fvtextbox").on_key_up = [&app](forms::Control&, std::int16_t, std::int16_t) {
        CheckNumericEntry(app);
    };
}

}  // namespace kelvorin::notch
