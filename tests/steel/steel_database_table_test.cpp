// The "Database" listing against the steel shape table: each size the
// standard, channel and miscellaneous-channel listings name is a row of its
// family and every row is named, in table order; the wide-flange listing
// names every row but "W 4x 13"; the tube listing's depth and breadth pairs
// are the table's 26 groups; the plate listing's widths are the nine of
// each plate family.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "steel/shape_table.h"
#include "steel/steel_database_listing.h"

namespace kelvorin::testing {
namespace {

using steel::SteelFamily;

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The listing's lines after its title (and, for tubes and plates, the
// thickness line and the empty line).
std::vector<std::string> Body(SteelFamily family, std::size_t skip)
{
    std::vector<std::string> lines = Split(steel::DatabaseListing(family), '\r');
    return {lines.begin() + static_cast<std::ptrdiff_t>(skip), lines.end()};
}

// "S 12x  31.8, 35" gives "S 12x 31.8" and "S 12x 35": the depth group,
// then each weight after the commas.
std::vector<std::string> NamesOfGroups(SteelFamily family)
{
    std::vector<std::string> names;
    for (const std::string& line : Body(family, 1)) {
        const std::size_t x = line.find("x ");
        const std::string group = line.substr(0, x + 1);
        for (const std::string& weight : Split(line.substr(x + 1), ',')) {
            if (!Trimmed(weight).empty()) names.push_back(group + " " + Trimmed(weight));
        }
    }
    return names;
}

struct Table {
    std::unique_ptr<state::SteelShapeTable> table = std::make_unique<state::SteelShapeTable>();

    std::vector<std::string> Names(SteelFamily family) const
    {
        std::vector<std::string> names;
        const steel::FamilyRows rows = steel::RowsOf(family);
        for (std::int16_t row = rows.first; row <= rows.last; ++row) {
            names.push_back(steel::CellText(*table, row, state::kShapeName));
        }
        return names;
    }
    // The names cut at their n-th blank: "T 8x 6x 1/4" at 3 gives "T 8x 6x".
    // The placeholder rows ("xx" among the tubes, one without a name among
    // the double plates) are no size and no group.
    std::set<std::string> Groups(SteelFamily family, int blanks) const
    {
        std::set<std::string> groups;
        for (const std::string& name : Names(family)) {
            if (name.empty() || name == "xx") continue;
            std::size_t at = 0;
            for (int b = 0; b < blanks; ++b) at = name.find(' ', at) + 1;
            groups.insert(name.substr(0, at - 1));
        }
        return groups;
    }
};

struct RolledCase {
    const char* name;
    SteelFamily family;
    std::function<void(state::SteelShapeTable&)> fill;
};

class RolledListing : public ::testing::TestWithParam<RolledCase> {};

TEST_P(RolledListing, NamesEveryRowOfItsFamilyInTableOrder)
{
    Table t;
    GetParam().fill(*t.table);
    EXPECT_EQ(NamesOfGroups(GetParam().family), t.Names(GetParam().family));
}

INSTANTIATE_TEST_SUITE_P(Steel, RolledListing,
                         ::testing::Values(RolledCase{"Standard", SteelFamily::Standard, steel::LoadSShapes},
                                           RolledCase{"Channel", SteelFamily::Channel, steel::LoadChannelShapes},
                                           RolledCase{"MiscChannel", SteelFamily::MiscChannel,
                                                      steel::LoadChannelMCShapes}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SteelDatabaseListing, WideFlangesAreEveryRowButW4x13)
{
    Table t;
    steel::LoadWShapesLight(*t.table);
    steel::LoadWShapesHeavy(*t.table);
    const std::vector<std::string> rows = t.Names(SteelFamily::WideFlange);
    std::multiset<std::string> table(rows.begin(), rows.end());
    ASSERT_EQ(table.erase("W 4x 13"), 1u);
    const std::vector<std::string> named = NamesOfGroups(SteelFamily::WideFlange);
    EXPECT_EQ(named.size(), 153u);
    EXPECT_EQ(std::multiset<std::string>(named.begin(), named.end()), table);
}

TEST(SteelDatabaseListing, TubePairsAreTheTablesDepthAndBreadthGroups)
{
    Table t;
    steel::LoadTubeShapes(*t.table);
    std::set<std::string> listed;
    for (const std::string& line : Body(SteelFamily::Tube, 3)) {
        const std::size_t x = line.find("x ");
        for (const std::string& breadth : Split(line.substr(x + 1), ',')) {
            listed.insert(line.substr(0, x + 1) + " " + Trimmed(breadth));
        }
    }
    EXPECT_EQ(listed.size(), 26u);
    EXPECT_EQ(listed, t.Groups(SteelFamily::Tube, 3));
}

// "(2) PL 9x 1/2" is cut at its third blank, "PL 9x 1/2" at its second.
TEST(SteelDatabaseListing, PlateWidthsAreTheNineOfEachPlateFamily)
{
    Table t;
    steel::LoadPlateShapes(*t.table);
    const std::vector<std::string> body = Body(SteelFamily::Plate, 3);
    ASSERT_EQ(body.size(), 5u);
    std::set<std::string> single, twin;
    for (const std::string& width : Split(body[1], ',')) single.insert(Trimmed(width));
    for (const std::string& width : Split(body[4], ',')) twin.insert(Trimmed(width));
    EXPECT_EQ(single.size(), 9u);
    EXPECT_EQ(single, t.Groups(SteelFamily::Plate, 2));
    EXPECT_EQ(twin, t.Groups(SteelFamily::DoublePlate, 3));
}

}  // namespace
}  // namespace kelvorin::testing
