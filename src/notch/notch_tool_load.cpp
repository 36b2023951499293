// The load of the tool, in its order: every list selection runs the list's
// handler before the next step.

#include <array>
#include <optional>

#include "notch/notch_member.h"
#include "notch/notch_tool_form.h"
#include "numbers/calendar_time.h"
#include "shell/form_centring.h"

namespace kelvorin::notch {
namespace {

// The edition list's years by position; the program's edition is looked
// for in this order.
struct EditionChoice {
    state::Nds edition;
    std::int16_t year;
};
// The order must match the items filled into NDSyearList, because a position in this table becomes
// that list's index.
constexpr std::array<EditionChoice, 4> kEditions{{
    {state::Nds::E2018, 2018},
    {state::Nds::E2015, 2015},
    {state::Nds::E2012, 2012},
    {state::Nds::E2024, 2024},
}};

void Fill(forms::Control& list, std::initializer_list<const char*> items)
{
    for (const char* item : items) list.AddItem(item);
}

void SelectProgramEdition(state::App& app, forms::Control& list)
{
    const std::optional<state::Nds> current = app.nds.Current();
    for (std::size_t position = 0; position < kEditions.size(); ++position) {
        // If the program's edition is absent from the table, or there is none, the list is left
        // unselected and nds_year unchanged.
        if (current != kEditions[position].edition) continue;
        app.notch.nds_year = kEditions[position].year;
        list.SetListIndex(static_cast<std::int16_t>(position));
        return;
    }
}

void ShowRectangularSketch(forms::Form& form)
{
    // The load starts with the rectangular sketch. The circle, its diameter and its label stay
    // hidden.
    for (const char* shown : {"RecShape", "bLabel", "dLabel"}) form.Ctl(shown).SetVisible(true);
    for (const char* hidden : {"Rdshape", "diamline", "diamlabel"}) form.Ctl(hidden).SetVisible(false);
}

}  // namespace

std::string TodayText(state::App& app) { return numbers::FormatTime(app.platform().Now(), "m/d/yy"); }

void LoadFormTessivane(state::App& app, forms::Form& form)
{
    // Centring comes before anything is filled or selected.
    shell::CenterFormOnScreen(app, form);
    forms::Control& editions = form.Ctl("NDSyearList");
    Fill(editions, {"2018", "2015", "2012", "2024"});
    SelectProgramEdition(app, editions);

    forms::Control& durations = form.Ctl("DurListbox");
    Fill(durations, {"1.0", "1.15", "1.25", "0.9"});
    // Index 0 is the "1.0" duration.
    durations.SetListIndex(0);
    form.Ctl("DateTV").SetText(TodayText(app));
    ShowRectangularSketch(form);

    forms::Control& notches = form.Ctl("NotchListBox");
    Fill(notches, {"  Tension Notch", "  Compression Notch", "  Tapered Notch"});
    notches.SetListIndex(0);
    form.Ctl("ImageCompressionNotch").SetVisible(true);
    app.notch.degrees_flag = 0;

    forms::Control& members = form.Ctl("MemberListBox");
    Fill(members, {" Solid Sawn, Rectangular", " Solid Sawn, Round (Log)", " Glu-Lam, Rectangular"});
    const std::int16_t kept = app.notch.member_index;
    // A kept member_index is reused only when it lies within the list. Example: with three items,
    // 5 or -1 falls back to 0.
    members.SetListIndex(kept >= 0 && kept < members.ListCount() ? kept : std::int16_t{0});

    FillSpecieCombo(app, form);
    forms::Control& species = form.Ctl("SpecieCombo");
    // An empty species list is left without a selection, so its selection handler is not run.
    if (species.ListCount() > 0) species.SetListIndex(0);
}

}  // namespace kelvorin::notch
