#include "columns/species_lists.h"

#include <array>
#include <string>
#include <utility>

#include "columns/column_value_rows.h"

namespace kelvorin::columns {
namespace {

// Every timber species but Southern Pine, the last three rows.
constexpr std::size_t kBeamAndStringerRows = 36;

template <typename Rows>
void AddNames(forms::Control& combo, const Rows& rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        combo.AddItem(std::string(rows[i].name), static_cast<std::int16_t>(i));
    combo.AddItem(kCustomSpecies, static_cast<std::int16_t>(count));
}

}  // namespace

void FillSpeciesList(forms::Control& combo, SpeciesList list)
{
    combo.Clear();
    switch (list) {
    case SpeciesList::PostAndTimber: AddNames(combo, TimberColumnRows(), state::kTimberColumnRows); break;
    case SpeciesList::BeamAndStringer: AddNames(combo, TimberColumnRows(), kBeamAndStringerRows); break;
    case SpeciesList::DimensionLumber: AddNames(combo, DimensionColumnRows(), state::kDimensionColumnRows); break;
    }
}

void RefillSpeciesListKeepingText(forms::Control& combo, SpeciesList list)
{
    const std::string kept = combo.Text();
    FillSpeciesList(combo, list);
    combo.SetText(kept);
}

std::int16_t FirstSpeciesPosition(state::App& app)
{
    forms::Form& criteria = app.form("Form1");
    const auto on = [&criteria](std::int16_t group) {
        const forms::Control* option = criteria.Find("group", group);
        return option != nullptr && option->Value() != 0;
    };
    // Tested in this order: Southern Pine, SCL and custom values have no
    // column row of their own.
    static constexpr std::array<std::pair<std::int16_t, std::int16_t>, 9> kChoices{{
        {5, 39},  // Southern Pine: "Custom"
        {7, 39},  // SCL products: "Custom"
        {8, 39},  // custom wood values: "Custom"
        {3, 30},  // cedar and western woods: "Western Cedar Select"
        {4, 15},  // eastern species: "Eastern Hem-Tam Select"
        {0, 0},   // Hem-Fir and Douglas fir-larch: "DF-L Select"
        {1, 3},   // Douglas fir south and north: "DF-L North Select"
        {2, 24},  // spruce-pine-fir: "SPF Select"
        {6, 18},  // oak: "Red Oak Select"
    }};
    for (const auto& [group, position] : kChoices)
        if (on(group)) return position;
    return 0;  // steel: "DF-L Select"
}

}  // namespace kelvorin::columns
