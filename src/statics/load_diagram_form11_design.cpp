// Form11's design: the beam bar, the rows of the uniform and partial loads
// above it, the point-load letters, the supports and reaction labels under
// it, and the note lines below the visible area, for the printout.

#include <array>

#include "statics/load_diagram.h"
#include "statics/load_diagram_controls.h"
#include "statics/load_diagram_form11.h"

namespace kelvorin::statics {
namespace {

using namespace diagram;

// Shared by the uniform row, the partial rows and the point letters, so every load row has one
// height.
constexpr float kLoadRowHeight = 228;

void DesignLoads(forms::Form& form)
{
    AddLabel(form, "Label1", "", {1188, 2160, 5220, 288}).SetBorderStyle(1);
    AddBoxedLabel(form, "UnifLabel", "Uniform Load  A", {1200, 1890, 5208, kLoadRowHeight}, forms::kWhite);
    constexpr std::array<const char*, 5> kPartialLetters = {"H", "I", "J", "K", "L"};
    // Rows H to K stand 270 apart above the uniform row at 1890, the same step the layout shifts
    // them by when there is no uniform load. L sits at 548.
    constexpr std::array<float, 5> kPartialTops = {1620, 1350, 1080, 810, 548};
    for (std::int16_t i = 0; i < 5; ++i) {
        AddBoxedLabel(form, "ParLab", kPartialLetters[i], {kDiagramLeft, kPartialTops[i], 5208, kLoadRowHeight},
                      forms::kWhite, i);
    }
    constexpr std::array<const char*, 6> kPointLetters = {"B", "C", "D", "E", "F", "G"};
    for (std::int16_t i = 0; i < 6; ++i) {
        // Letter i starts at 1200 + 600 × i, so G starts at 4200; the layout later moves each
        // shown letter to its distance.
        AddBoxedLabel(form, "PtLab", kPointLetters[i], {1200.0f + 600 * i, 288, 195, kLoadRowHeight}, forms::kWhite,
                      i);
    }
    AddLabel(form, "Label2", "Pt Loads", {300, 2220, 855, 195}).SetAlignment(forms::Alignment::Center);
}

void DesignSupports(forms::Form& form)
{
    struct Support {
        float x;
        float base;
    };
    // Lines 1-3 at R1, 4-6 at the end, 7-9 at the centre, 10-15 at the thirds.
    constexpr std::array<Support, 5> kSupports = {{{1200, 2670}, {6390, 2670}, {3870, 2676}, {2910, 2676}, {4710, 2676}}};
    // Each support takes three consecutive names: i = 0 gives Line1 to Line3, and i = 4 gives
    // Line13 to Line15.
    for (int i = 0; i < 5; ++i) AddSupport(form, "Line", 1 + 3 * i, kSupports[i].x, 2460, kSupports[i].base, 420);
    struct Reaction {
        const char* name;
        const char* caption;
        float left;
        float width;
    };
    // Label6 and Label7 sit under the ends of the beam. Label16 sits under the centre for two
    // spans, and Label15 and Label17 under the thirds for three.
    constexpr std::array<Reaction, 5> kReactions = {{{"Label6", "R1", 480, 1452},
                                                     {"Label15", "R2", 2280, 1272},
                                                     {"Label16", "R2", 3300, 1152},
                                                     {"Label17", "R3", 4380, 732},
                                                     {"Label7", "R2", 5580, 1692}}};
    for (const Reaction& r : kReactions) {
        AddLabel(form, r.name, r.caption, {r.left, 2700, r.width, 192}).SetAlignment(forms::Alignment::Center);
    }
    // Holds the note on equal reactions that the load handler writes.
    AddLabel(form, "Label18", "", {7200, 2700, 2112, 192});
}

void DesignTexts(forms::Form& form)
{
    AddLabel(form, "Label3", "Label3", {2220, 2940, 3252, 252}).SetAlignment(forms::Alignment::Center);
    AddLabel(form, "Label4", "Label4", {6780, 2940, 2235, 255});
    AddLabel(form, "Loadinfo", "", {300, 3240, 8652, 192}).SetAlignment(forms::Alignment::Center);
    forms::Control& notes = AddLabel(form, "Label12", "", {324, 3756, 612, 192});
    notes.SetFontItalic(true);
    notes.SetFontUnderline(true);
    for (std::size_t i = 0; i < kNoteLabels.size(); ++i) {
        AddLabel(form, kNoteLabels[i], "", {1140, 3756.0f + 240 * static_cast<float>(i), 8052, 192});
    }
}

}  // namespace

void DesignForm11(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin   Load Location Diagram");
    form.SetBorder(forms::FormBorder::FixedDialog);
    DesignLoads(form);
    DesignSupports(form);
    DesignTexts(form);
    // Close hides and unloads Form11, then refreshes the criteria form; the handler keeps a
    // reference to app.
    AddButton(form, "Command3D1", "Close", {7380, 180, 1515, 435}).on_click = [&app](forms::Control& close) {
        forms::Form& self = close.form();
        self.Hide();
        self.Unload();
        app.form("Form1").Refresh();
    };
    form.SetClientSize(9180, 3675);
    // Each load of the form runs LoadForm11 against the criteria form.
    form.on_load = [&app](forms::Form& self) { LoadForm11(app, self); };
}

}  // namespace kelvorin::statics
