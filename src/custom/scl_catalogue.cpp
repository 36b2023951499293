#include "custom/scl_catalogue.h"

#include "state/scl_state.h"

namespace kelvorin::custom {
namespace {

constexpr std::string_view kCustomMaker = "For SCL's Only, not for Glu-lam products.";
constexpr std::array<std::string_view, 5> kPlies{"1-3/4x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", ""};

constexpr std::array<SclBuiltInValues, kSclProductCount> kBuiltIn{{
    {"2800", "285", "2.0", "750"},
    {"3100", "285", "2.0", "750"},
    {"2600", "285", "1.9", "750"},
    {"2900", "290", "2.0", "625"},
    {"2900", "290", "2.0", "625"},
    {"3100", "285", "2.1", "850"},
    {"3100", "285", "2.1", "750"},
    {"2650", "285", "1.9", "750"},
    {"2900", "285", "2.0", "750"},
    {"2250", "285", "1.5", "750"},
    {"1700", "425", "1.3", "710"},
    {"", "", "", ""},
    {"2325", "310", "1.55", "900"},
    {"2000", "250", "1.6", "450"},
    {"2400", "250", "1.9", "560"},
    {"3000", "250", "2.2", "650"},
    {"3100", "300", "2.0", "750"},
    {"3000", "300", "1.8", "750"},
    {"2750", "290", "1.7", "700"},
    {"1700", "220", "1.3", "600"},
    {"2250", "220", "1.5", "575"},
    {"3100", "290", "2.0", "750"},
    {"3000", "265", "2.1", "650"},
    {},  // custom SCL #1
    {},  // custom SCL #2
    {"2400", "265", "1.8", "650"},
}};

}  // namespace

const std::array<SclProductRow, kSclProductCount> kSclCatalogue{{
    {"Boise LVL 2800", {"2-5/8x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", "1-3/4x"}},  // 2.0E BC Versa-Lam 2800
    {"Boise LVL 3100", {"", "3-1/2x", "5-1/4x", "7x", ""}},  // 2.0E BC Versa-Lam 3100
    {"Trus Joist LVL", kPlies},  // 1.9E TJ Microllam LVL
    {"Trus Joist PSL", {"2-11/16x", "3-1/2x", "5-1/4x", "7x", ""}},  // 2.0E TJ Parallam W.S. PSL
    {"Trus Joist PSL", {"2-11/16x", "3-1/2x", "5-1/4x", "7x", ""}},  // 2.0E TJ Parallam E.S. PSL
    {"Pacific Woodtech LVL", {"1-3/4x", "3-1/2x", "", "", ""}},  // 2.1E PW LVL
    {"Blue Linx LVL", {"1-3/4x", "(2) 1-3/4x", "", "", ""}},  // 2.1E BL onCenter LVL
    {"Lousiana Pacific LVL", kPlies},  // 1.9E LP SolidStart LVL
    {"Lousiana Pacific LVL", kPlies},  // 2.0E LP SolidStart LVL
    {"Lousiana Pacific LVL", kPlies},  // 1.5E LP SolidStart LVL
    {"Trus Joist LSL", {"", "3-1/2x", "", "", ""}},  // 1.3E TJ TimberStrand LSL
    {"Trus Joist LSL", {"1-3/4x", "3-1/2x", "5-1/4x", "", ""}},  // Disc. 1.5E TJ TimberStrand LSL
    {"Trus Joist LSL", {"1-3/4x", "3-1/2x", "5-1/4x", "", ""}},  // 1.55E TJ TimberStrand LSL
    {"Chantiers Chibougamau LSL", {"1-3/4x", "2-1/2x", "3-1/2x", "5-1/2x", ""}},  // 20F-1.6E CC NordicLam LSL
    {"Chantiers Chibougamau LSL", {"2-1/2x", "3-1/2x", "5-1/2x", "7x", "1-3/4x"}},  // 24F-1.9E CC NordicLam LSL
    {"Chantiers Chibougamau LSL", {"", "3-1/2x", "5-1/2x", "7x", ""}},  // 30F-2.2E CC NordicLam LSL
    {"West Fraser LVL", kPlies},  // 2.0E WF West Fraser LVL
    {"West Fraser LVL", kPlies},  // 1.8E WF West Fraser LVL
    {"West Fraser LVL", {"1-3/4x", "3-1/2x", "", "", ""}},  // 1.7E WF West Fraser LVL
    {"West Fraser LVL", {"1-1/4x", "(2) 1-1/4x", "(3) 1-1/4x", "(4) 1-1/4x", ""}},  // 1.3E WF West Fraser LVL
    {"Roseburg Forest Products LVL", kPlies},  // 1.5E RFP RigidLam LVL
    {"Roseburg Forest Products LVL", kPlies},  // 2.0E RFP RigidLam LVL
    {"Rosboro BigBeam Hybrid LSL", {"", "3-1/2x", "5-1/2x", "7x", ""}},  // 2.1E RB Rosboro BigBeam LSL
    {kCustomMaker, {}},  // Custom SCL #1
    {kCustomMaker, {}},  // Custom SCL #2
    {"Rosboro X-Beam Glu-Lam", {"3-1/2x", "5-1/2x", "6-3/4x", "8-3/4x", ""}},  // 1.8E RB Rosboro X-Beam GLB
}};

bool IsSclProduct(int listIndex) { return listIndex >= 0 && listIndex < kSclProductCount; }

bool IsCustomSclProduct(int listIndex)
{
    return listIndex == state::kSclCustom1Index || listIndex == state::kSclCustom2Index;
}

std::optional<std::size_t> SclValueGroupOf(int listIndex)
{
    if (listIndex == state::kSclGlulamIndex) return static_cast<std::size_t>(state::kSclGlulamGroup);
    if (listIndex >= 0 && listIndex < state::kSclCustom1Index) return static_cast<std::size_t>(listIndex);
    return std::nullopt;
}

std::optional<SclBuiltInValues> SclBuiltInValuesOf(int listIndex)
{
    if (!IsSclProduct(listIndex) || IsCustomSclProduct(listIndex)) return std::nullopt;
    return kBuiltIn[static_cast<std::size_t>(listIndex)];
}

}  // namespace kelvorin::custom
