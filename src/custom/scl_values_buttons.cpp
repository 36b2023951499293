/*
 * Handles the Load and Save buttons of the SCL values on the custom values form. Load fills the
 * four value boxes from the catalogue's built-in values for a maker's product, or only reopens the
 * exponent box for a custom slot. Save checks that the required boxes are filled, reads them into
 * a set, and writes either the default values file or the custom file. app.scl is updated only
 * after the write succeeds. Both run inside the shell's error trap, and the install function binds
 * them to the two buttons' clicks.
 */
#include "custom/scl_values_buttons.h"

#include <array>
#include <optional>
#include <string>

#include "custom/scl_catalogue.h"
#include "files/scl_values_files.h"
#include "files/text_1252.h"
#include "numbers/number_reading.h"
#include "numbers/rounding.h"
#include "shell/error_trap.h"

namespace kelvorin::custom {
namespace {

constexpr const char* kReplaceNotice =
    "Your previous values will replaced with the default values.\r"
    "Verify with the manufacturer that these are the most current values.\r\r"
    " To retain these values for general use, click on the 'Save' button to save the values to your hard drive.";
constexpr const char* kDiscontinued = "Please note that this product has been discontinued.";
constexpr const char* kNoProduct = "No default SCL values could be loaded. Please select Manufacturer/product above.";
constexpr const char* kDefaultsSaveError = "Error saving default SCL values.";
constexpr const char* kCustomSaveError = "Error saving your Custom SCL values.";
constexpr std::size_t kNameLength = 30;

void ShowExponentBox(forms::Form& form2, bool shown)
{
    // The exponent box and its caption and example, which unlike the product pick's version also
    // clears Text8 whenever it is shown or hidden.
    for (const char* name : {"Label30", "Label15", "Text8"}) form2.Ctl(name).SetVisible(shown);
    form2.Ctl("Text8").SetText("");
}

void LoadBuiltIn(state::App& app, forms::Form& form2)
{
    // Only the Fb box is looked at to decide whether earlier values are about to be replaced.
    if (!form2.Ctl("Text1").Text().empty()) app.platform().ShowMessage(kReplaceNotice);
    ShowExponentBox(form2, false);
    const int index = form2.Ctl("Combo1").ListIndex();
    // For a custom slot the four value boxes keep their text; only the exponent box is reopened,
    // empty.
    if (IsCustomSclProduct(index)) {
        ShowExponentBox(form2, true);
        return;
    }
    // An index with no built-in values yields empty texts, so all four boxes are emptied. The
    // discontinued product's row is empty too, so its boxes are emptied before its notice.
    const SclBuiltInValues values = SclBuiltInValuesOf(index).value_or(SclBuiltInValues{});
    form2.Ctl("Text1").SetText(std::string(values.fb));
    form2.Ctl("Text2").SetText(std::string(values.fv));
    form2.Ctl("Text4").SetText(std::string(values.e));
    form2.Ctl("Text3").SetText(std::string(values.fc_perp));
    if (index == kSclDiscontinuedIndex) app.platform().ShowMessage(kDiscontinued);
    if (!IsSclProduct(index)) app.platform().ShowMessage(kNoProduct);
}

// A box that must not be empty before saving, its message, and whether only the custom slots
// require it.
struct Required {
    const char* box;
    const char* message;
    bool custom_only;
};

// The order matters: the first empty box in this order gets the message and the focus. With Fv and
// Fc both empty, only the Fv message shows.
constexpr std::array<Required, 6> kRequired{{
    {"Text1", "Please enter a value for the Fb.", false},
    {"Text2", "Please enter a value for the Fv.", false},
    {"Text4", "Please enter a value for the E.", false},
    {"Text3", "Please enter a value for the Fc.", false},
    {"Text8", "Please enter a decimal value for the Cf Size factor that is less than one.", true},
    {"Text5",
     "Please enter the SCL manufacturer's name and grade designation (below) to document the member before saving "
     "properties.",
     true},
}};

bool AllEntered(state::App& app, forms::Form& form2, bool custom)
{
    for (const Required& required : kRequired) {
        if (required.custom_only && !custom) continue;
        forms::Control& box = form2.Ctl(required.box);
        if (!box.Text().empty()) continue;
        app.platform().ShowMessage(required.message);
        box.SetFocus();
        return false;
    }
    return true;
}

// The number at the start of a box, as its field holds it.
std::optional<std::int16_t> IntegerOf(forms::Form& form2, const char* box)
{
    // Reads the leading number, then narrows it to the 16-bit field; an empty result makes
    // BoxValues refuse the whole set.
    return numbers::ToInteger(numbers::ReadNumber(form2.Ctl(box).Text()));
}

std::optional<float> SingleOf(forms::Form& form2, const char* box)
{
    return numbers::ToSingleChecked(numbers::ReadNumber(form2.Ctl(box).Text()));
}

// The name as the file keeps it: 30 characters of the code page, without
// trailing blanks.
std::string StoredName(const std::string& text)
{
    // The cut is made on the code-page bytes, so the name keeps at most 30 single-byte characters,
    // then is converted back for the state.
    std::string name = files::FromWindows1252(files::ToWindows1252(text).substr(0, kNameLength));
    // An all-blank name gives npos, and npos + 1 wraps to 0, so the whole name is erased and it
    // becomes empty.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// The boxes as a custom set; none when a value does not fit its field.
std::optional<state::SclCustomSet> BoxValues(forms::Form& form2, bool custom)
{
    const auto fb = IntegerOf(form2, "Text1");
    const auto fv = IntegerOf(form2, "Text2");
    const auto fc_perp = IntegerOf(form2, "Text3");
    const auto e = SingleOf(form2, "Text4");
    // For a maker's product the exponent is fixed at 0 and the name left empty, without reading
    // Text8 or Text5.
    const auto exponent = custom ? SingleOf(form2, "Text8") : std::optional<float>(0.0f);
    if (!fb || !fv || !fc_perp || !e || !exponent) return std::nullopt;
    return state::SclCustomSet{*fb, *fv, *e, *fc_perp, *exponent,
                               custom ? StoredName(form2.Ctl("Text5").Text()) : std::string()};
}

SclSaveOutcome SaveDefaults(state::App& app, int index, const state::SclCustomSet& set)
{
    // Works on a copy, so a failed write leaves the loaded defaults and the last product index as
    // they were.
    state::SclDefaultValues values = app.scl.default_values;
    values.header.last_product_index = static_cast<std::int16_t>(index);
    // Only the four values are stored; the group is present for every non-custom product that
    // passed the checks in Save.
    values.product_values[*SclValueGroupOf(index)] = {set.fb, set.fv, set.e, set.fc_perp};
    if (files::WriteSclDefaultsFile(app.platform(), values) != files::SaveOutcome::Saved) {
        app.platform().ShowMessage(kDefaultsSaveError);
        return SclSaveOutcome::Failed;
    }
    app.scl.default_values = values;
    app.platform().ShowMessage("SCL default values for this product have been saved to hard drive.");
    return SclSaveOutcome::Saved;
}

SclSaveOutcome SaveCustom(state::App& app, int index, const state::SclCustomSet& set)
{
    std::array<state::SclCustomSet, 2> sets = app.scl.custom_sets;
    // The same slot mapping as the product pick: custom slot #1 is set 0, the other is set 1.
    sets[index == state::kSclCustom1Index ? 0 : 1] = set;
    const auto last = static_cast<std::int16_t>(index);
    if (files::WriteSclCustomFile(app.platform(), last, sets) != files::SaveOutcome::Saved) {
        app.platform().ShowMessage(kCustomSaveError);
        return SclSaveOutcome::Failed;
    }
    app.scl.custom_sets = sets;
    // Only the custom file is written, but the in-memory default header also records this slot as
    // the last product.
    app.scl.default_values.header.last_product_index = last;
    app.platform().ShowMessage("SCL Custom values have been saved to hard drive.");
    return SclSaveOutcome::Saved;
}

SclSaveOutcome Save(state::App& app, forms::Form& form2)
{
    const int index = form2.Ctl("Combo1").ListIndex();
    const bool custom = IsCustomSclProduct(index);
    // The required boxes are checked before the product. With no product picked and an empty box,
    // the box message shows, while NoProduct itself shows nothing here.
    if (!AllEntered(app, form2, custom)) return SclSaveOutcome::Refused;
    if (!IsSclProduct(index)) return SclSaveOutcome::NoProduct;
    const std::optional<state::SclCustomSet> set = BoxValues(form2, custom);
    if (!set) {
        app.platform().ShowMessage(kDefaultsSaveError);
        return SclSaveOutcome::Failed;
    }
    return custom ? SaveCustom(app, index, *set) : SaveDefaults(app, index, *set);
}

}  // namespace

void LoadBuiltInSclValues(state::App& app)
{
    forms::Form& form2 = app.form("Form2");
    shell::RunTrappedStep(app, "Error loading default SCL values.", [&] { LoadBuiltIn(app, form2); });
}

SclSaveOutcome SaveSclValues(state::App& app)
{
    forms::Form& form2 = app.form("Form2");
    // Stays Failed when the trap catches a fault inside Save.
    SclSaveOutcome outcome = SclSaveOutcome::Failed;
    shell::RunTrappedStep(app, kDefaultsSaveError, [&] { outcome = Save(app, form2); });
    return outcome;
}

void InstallSclValuesButtons(state::App& app, forms::Form& form2)
{
    form2.Ctl("LVLLoadDefault").on_click = [&app](forms::Control&) { LoadBuiltInSclValues(app); };
    form2.Ctl("LVLsavedefault").on_click = [&app](forms::Control&) { SaveSclValues(app); };
}

}  // namespace kelvorin::custom
