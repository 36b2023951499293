#pragma once
// The SCL product catalogue as data, one row per entry of the custom
// values form's product list (kSclProducts), in list order: the maker
// label a pick shows,
// the breadths of the five breadth columns (empty: the column is not used)
// and the makers' published reference values that "Load" puts into the
// value boxes (empty texts: none; the custom slots keep the boxes).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvorin::custom {

struct SclProductRow {
    std::string_view maker;
    std::array<std::string_view, 5> breadths;
};

// Fb, Fv, E and Fc-perp as the value boxes take them.
struct SclBuiltInValues {
    std::string_view fb, fv, e, fc_perp;
};

inline constexpr std::int16_t kSclProductCount = 26;
// The discontinued product whose values are no longer published.
inline constexpr std::int16_t kSclDiscontinuedIndex = 11;

extern const std::array<SclProductRow, kSclProductCount> kSclCatalogue;

bool IsSclProduct(int listIndex);
bool IsCustomSclProduct(int listIndex);
// The group of the default values that holds a maker's product, or none
// for the custom slots and an index outside the list.
std::optional<std::size_t> SclValueGroupOf(int listIndex);
// The built-in values of a maker's product; none for the custom slots.
std::optional<SclBuiltInValues> SclBuiltInValuesOf(int listIndex);

}  // namespace kelvorin::custom
