#pragma once
// The SCL sizes that "OK Test" accepts, as fixed tables: the breadths each
// maker's product shows in its breadth columns, and the size rules that
// give, per product and breadth, the depths that can be tested. Sizes are
// texts compared whole and exactly.

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace kelvorin::custom {

struct SclSizeRule {
    std::vector<int> products;
    std::vector<std::string_view> breadths;
    std::vector<std::string_view> depths;
};

// The rows in the order they are tried.
std::span<const SclSizeRule> SclSizeRules();

// The captions of the five breadth labels as a product's choice leaves
// them, empty where the product has no column.
using SclBreadthCaptions = std::array<std::string_view, 5>;

// For a maker's product (0 to 22 and 25); nothing for the two products the
// user defines and for indexes outside the list.
const SclBreadthCaptions* ProductBreadthCaptions(int productIndex);

// Products for which a 1-1/2x breadth ("1-1/2x" and its plies) may be
// typed although no label shows it.
bool TakesOneAndAHalfBreadths(int productIndex);
bool IsOneAndAHalfBreadth(std::string_view breadth);

}  // namespace kelvorin::custom
