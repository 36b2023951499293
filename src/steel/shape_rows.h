#pragma once
// The constant rows behind the steel shape table's fills: one array per
// family, in table order. Texts point into string literals, so the table's
// cells can keep them for the whole run.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "state/steel_shape_table.h"

namespace kelvorin::steel {

using ShapeRow = std::array<state::SteelCell, state::kSteelColumns>;

constexpr state::SteelCell Text(std::string_view text)
{
    return {state::SteelCell::Kind::Text, text, 0};
}
constexpr state::SteelCell Num(double number)
{
    return {state::SteelCell::Kind::Number, {}, number};
}
// A cell the fill leaves as it is.
inline constexpr state::SteelCell kNone{};

extern const std::array<ShapeRow, 154> kWideFlangeRows;
extern const std::array<ShapeRow, 31> kStandardRows;
extern const std::array<ShapeRow, 29> kChannelRows;
extern const std::array<ShapeRow, 36> kMiscChannelRows;
extern const std::array<ShapeRow, 110> kTubeRows;
extern const std::array<ShapeRow, 54> kPlateRows;
extern const std::array<ShapeRow, 54> kDoublePlateRows;

}  // namespace kelvorin::steel
