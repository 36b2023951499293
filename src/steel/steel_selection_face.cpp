/*
 * Sets the parts of Form22 that depend on the family shown: the progress caption, the designation
 * pattern in Label4, the pictogram lines, the format example and the family name. Both entry
 * points read the family from FamilyShown. The line names and counts come from the pictogram
 * tables, so DesignFamilyPanel must have created those lines before either runs.
 */
#include <string>

#include "steel/steel_family_options.h"
#include "steel/steel_pictograms.h"
#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {
namespace {

constexpr const char* kProgressText = "Testing shear and deflection, one moment please...";

// The designation pattern Label4 shows, and its height and top in twips:
// two text lines for the long patterns, one for the others.
struct Pattern {
    const char* text;
    float top;
    float height;
};

Pattern PatternOf(std::optional<SteelFamily> family)
{
    // An empty optional equals none of these families, so it falls through to "Depth x Weight".
    // The long patterns get two text lines: 372 twips high from top 168. The short pattern keeps
    // Label4's designed single line: 192 high at 324.
    if (family == SteelFamily::Tube) return {"Depth x Breadth x Wall Thickness", 168, 372};
    if (family == SteelFamily::Plate || family == SteelFamily::DoublePlate) {
        return {"(Quantity > 1) - Depth x Breadth", 168, 372};
    }
    return {"Depth x Weight", 324, 192};
}

// The family's format example and name.
struct FamilyTexts {
    const char* example;
    const char* name;
};

FamilyTexts TextsOf(SteelFamily family)
{
    // A value outside the switch gets empty texts.
    switch (family) {
    case SteelFamily::WideFlange: return {"W 8x 18", "Wide flange"};
    case SteelFamily::Standard: return {"S 8x 18.4", "Standard"};
    case SteelFamily::Channel: return {"C 8x 8.5", "Channel"};
    case SteelFamily::MiscChannel: return {"MC 8x 18.75", "Miscellaneous Channel"};
    case SteelFamily::Tube: return {"T 8x 6x 1/4", "Structural Tube"};
    case SteelFamily::Plate: return {"PL 9x 5/8", "Plate(s) for flitch beam"};
    case SteelFamily::DoublePlate: return {"(2) PL 9x 5/8", "Plate(s) for flitch beam"};
    }
    return {"", ""};
}

void ShowLines(forms::Form& form, PictogramLines lines, bool shown)
{
    // Walks indices 0 to count - 1 of the named line array.
    for (std::int16_t i = 0; i < lines.count; ++i) form.Ctl(lines.name, i).SetVisible(shown);
}

}  // namespace

void ShowProgress(state::App& app, forms::Form& form)
{
    forms::Control& panel = form.Ctl("StlPanel");
    panel.SetForeColor(forms::kDarkRed);
    panel.SetCaption(kProgressText);
    const Pattern pattern = PatternOf(FamilyShown(app));
    forms::Control& label = form.Ctl("Label4");
    label.SetCaption(pattern.text);
    label.SetHeight(pattern.height);
    label.SetTop(pattern.top);
    // The progress text shows while the list is built.
    form.Refresh();
}

void ShowFamilyFace(state::App& app, forms::Form& form)
{
    // Hides every array first, so no lines from a previously shown family remain. With no family,
    // all lines stay hidden and both labels keep their previous captions.
    for (const PictogramLines& lines : kAllPictogramLines) ShowLines(form, lines, false);
    const std::optional<SteelFamily> family = FamilyShown(app);
    if (!family) return;
    for (const PictogramLines& lines : PictogramOf(*family)) ShowLines(form, lines, true);
    const FamilyTexts texts = TextsOf(*family);
    form.Ctl("StlFormatLabel").SetCaption(texts.example);
    form.Ctl("Label6").SetCaption(texts.name);
}

}  // namespace kelvorin::steel
