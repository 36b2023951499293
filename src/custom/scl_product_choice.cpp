/*
 * Responds to a pick in Combo1 by resetting the form's SCL controls and filling them for the
 * product at the new list index. Choose clears the note, the exponent box, the examples and the
 * button captions. It then lays out the maker label and breadth columns from the catalogue and
 * loads the saved values into the value boxes. The install function binds Combo1's click to
 * ChooseSclProduct, which runs Choose inside the shell's error trap.
 */
#include "custom/scl_product_choice.h"

#include <string>

#include "custom/scl_catalogue.h"
#include "files/custom_values_file.h"
#include "numbers/number_text.h"
#include "shell/error_trap.h"

namespace kelvorin::custom {
namespace {

constexpr std::int16_t kColumns = 5;

// The exponent box with its caption and example, shown for the custom
// slots only.
void ShowExponentBox(forms::Form& form2, bool shown)
{
    form2.Ctl("Label30").SetVisible(shown);
    form2.Ctl("Label15").SetVisible(shown);
    form2.Ctl("Text8").SetVisible(shown);
}

void ShowSizeExamples(forms::Form& form2, bool shown)
{
    for (const char* name : {"Label33", "Label34", "Label35"}) form2.Ctl(name).SetVisible(shown);
}

void LayOutColumns(forms::Form& form2, int index)
{
    // The custom slots have an empty breadth row, so all five labels go blank and every button is
    // hidden; the user types the size as the prompt asks.
    if (IsCustomSclProduct(index)) {
        ShowExponentBox(form2, true);
        ShowSizeExamples(form2, true);
        form2.Ctl("Label20").SetCaption(kCustomSclPrompt);
    }
    const SclProductRow& row = kSclCatalogue[static_cast<std::size_t>(index)];
    for (std::int16_t i = 0; i < kColumns; ++i) {
        const std::string_view breadth = row.breadths[static_cast<std::size_t>(i)];
        form2.Ctl("LVLab", i).SetCaption(std::string(breadth));
        // A button shows only where its column has a breadth. Product 5, for example, shows LVLbut
        // 0 and 1.
        form2.Ctl("LVLbut", i).SetVisible(!breadth.empty());
    }
}

// The boxes in the order Fb, Fv, E, Fc-perp: each change runs its rule.
template <typename Set>
void PutValues(forms::Form& form2, const Set& set)
{
    // Integer fields become text with std::to_string; E goes through ModulusText instead.
    form2.Ctl("Text1").SetText(std::to_string(set.fb));
    form2.Ctl("Text2").SetText(std::to_string(set.fv));
    form2.Ctl("Text4").SetText(files::ModulusText(set.e));
    form2.Ctl("Text3").SetText(std::to_string(set.fc_perp));
}

void PutSavedValues(state::App& app, forms::Form& form2, int index)
{
    // The default-values group is tried first, covering every maker's product including the glulam
    // one. Only when there is no group does a custom slot read its own set.
    if (const std::optional<std::size_t> group = SclValueGroupOf(index)) {
        PutValues(form2, app.scl.default_values.product_values[*group]);
        return;
    }
    if (IsCustomSclProduct(index)) {
        // Custom slot #1 reads set 0; the other custom slot reads set 1.
        const state::SclCustomSet& set = app.scl.custom_sets[index == state::kSclCustom1Index ? 0 : 1];
        PutValues(form2, set);
        form2.Ctl("Text8").SetText(numbers::SingleText(set.cf_exponent));
        form2.Ctl("Text5").SetText(set.name_text);
        return;
    }
    // Reached only for an index outside the list, such as no pick at all.
    app.platform().ShowMessage(kNoProductValues);
}

void Choose(state::App& app, forms::Form& form2)
{
    const int index = form2.Ctl("Combo1").ListIndex();
    form2.Ctl("Moresizes").SetCaption("");
    // Hidden before LayOutColumns may show it again for a custom slot, so picking a maker's
    // product after a custom slot leaves it hidden.
    ShowExponentBox(form2, false);
    form2.Ctl("Text8").SetText("");
    // An index outside the list gets an empty maker label and skips the layout, leaving the
    // columns' labels as they were.
    const std::string_view maker = IsSclProduct(index) ? kSclCatalogue[static_cast<std::size_t>(index)].maker : "";
    form2.Ctl("LVLname").SetCaption(std::string(maker));
    ShowSizeExamples(form2, false);
    form2.Ctl("boisenote").SetVisible(false);
    if (IsSclProduct(index)) LayOutColumns(form2, index);
    form2.SetDefaultButton(&form2.Ctl("CmdEnterValues"));
    for (std::int16_t i = 0; i < kColumns; ++i) form2.Ctl("LVLbut", i).SetCaption("");
    // Load and Print keeps the name and size of the criteria being printed.
    if (app.session.load_and_print_flag == 0) {
        for (const char* name : {"Text5", "Text6", "Text7"}) form2.Ctl(name).SetText("");
    }
    PutSavedValues(app, form2, index);
}

}  // namespace

void ChooseSclProduct(state::App& app)
{
    forms::Form& form2 = app.form("Form2");
    shell::RunTrappedStep(app, "Error at LVL Combo_click at form 2", [&] { Choose(app, form2); });
}

void InstallSclProductChoice(state::App& app, forms::Form& form2)
{
    form2.Ctl("Combo1").on_click = [&app](forms::Control&) { ChooseSclProduct(app); };
}

}  // namespace kelvorin::custom
