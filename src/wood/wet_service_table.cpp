/*
 * Looks up the four wet service factors of a size class in a fixed table by exact text. "2x" and
 * "4x" share the same values, and a class not in the table gives no result.
 */
#include "wood/wet_service_table.h"

#include <array>

namespace kelvorin::wood {
namespace {

struct WetServiceRow {
    std::string_view size_class;
    WetServiceFactors factors;  // Fb, Fv, Fc-perp, E
};

constexpr std::array<WetServiceRow, 4> kWetServiceTable{{
    {"2x", {0.85f, 0.97f, 0.67f, 0.9f}},
    {"4x", {0.85f, 0.97f, 0.67f, 0.9f}},
    {"6x", {1.0f, 1.0f, 0.67f, 1.0f}},
    {"GLB", {0.8f, 0.875f, 0.53f, 0.833f}},
}};

}  // namespace

std::optional<WetServiceFactors> LookUpWetService(std::string_view size_class)
{
    for (const WetServiceRow& row : kWetServiceTable) {
        if (row.size_class == size_class) return row.factors;
    }
    return std::nullopt;
}

}  // namespace kelvorin::wood
