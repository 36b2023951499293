/*
 * Builds the species list of the stud panel, maps a material group to its list position, and
 * handles a species choice. StudSpeciesItems puts the dimension-lumber row names in table order,
 * then "Custom". StudSpeciesChoice copies the matching row's Fc, Fb and E into the panel boxes.
 * Each write is its own trapped step reporting kSpeciesError.
 */
#include "studs/stud_species.h"

#include "numbers/number_format.h"
#include "shell/error_trap.h"

namespace kelvorin::studs {
namespace {

constexpr const char* kSpeciesError = "Error changing Wind/Stud Species";

}  // namespace

std::vector<std::string> StudSpeciesItems(const state::App& app)
{
    std::vector<std::string> items;
    for (const state::DimensionColumnRow& row : app.column.value_tables.dimension) items.emplace_back(row.name);
    // Last in the list, so its position equals the row count, 48 with the full table:
    // kCustomSpeciesPosition.
    items.emplace_back("Custom");
    return items;
}

std::int16_t StudSpeciesPositionForGroup(std::int16_t group)
{
    // Groups 8, 7 and 5 select Custom. Any group not listed, including -1, selects 14.
    switch (group) {
    case 8:  // Custom Beam Values
    case 7:  // LVL's
    case 5:  // Southern Pine
        return kCustomSpeciesPosition;
    case 3: return 42;  // Western Cedar #2
    case 4: return 22;  // Eastern Hem-Tam #2
    case 0: return 2;   // DF-L #2
    case 1: return 6;   // DF-L North #2
    case 2: return 32;  // SPF Select
    case 6: return 24;  // Red Oak Select
    default: return 14;  // Hem-Fir #2
    }
}

void StudSpeciesChoice(state::App& app)
{
    forms::Form& form = app.form("Form18");
    // False when no edition is in force, so the regular fc column is used.
    const bool nds1997 = app.nds.Current() == state::Nds::E1997;
    const std::string chosen = form.Ctl("WindStudCombo").Text();
    const auto set = [&](const char* box, std::string text) {
        shell::RunTrappedStep(app, kSpeciesError, [&] { form.Ctl(box).SetText(std::move(text)); });
    };
    // Each row before the match empties all three boxes again. A match writes its values and
    // returns, so with no match the boxes end up empty.
    for (const state::DimensionColumnRow& row : app.column.value_tables.dimension) {
        if (chosen == row.name) {
            set("WindStudFc", std::to_string(nds1997 ? row.fc_1997 : row.fc));
            set("WindStudFb", std::to_string(row.fb));
            set("WindStudE", numbers::FormatNumber(row.e, "0.0"));
            return;
        }
        set("WindStudFc", "");
        set("WindStudFb", "");
        set("WindStudE", "");
    }
}

}  // namespace kelvorin::studs
