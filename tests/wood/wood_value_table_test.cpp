// The design value table: rows as published, the Fv column by edition,
// exact-text lookup that finds no row rather than a near one.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "nds_fixture.h"
#include "wood/wood_value_table.h"

namespace kelvorin::testing {
namespace {

using state::Nds;
using wood::FindWoodValueRow;
using wood::LookUpWoodValues;

struct RowCase {
    const char* size_class;
    const char* species;
    int fv, fv_1997, fc_perp, fb;
    float e;
};

TEST(WoodValueTable, RowsHoldThePublishedValues)
{
    const RowCase cases[] = {
        {"2x", "HF #2", 150, 75, 405, 850, 1.3f},                 // row 0
        {"6x", "DF-L #1", 170, 85, 625, 1350, 1.6f},              // row 11
        {"GLB", "GLB 24F-V4 DF/DF", 240, 190, 650, 2400, 1.8f},   // row 13
        {"6x", "DF North #1", 170, 85, 625, 1300, 1.6f},          // row 25
        {"2x", "Western Woods #2", 135, 70, 335, 675, 1.1f},      // row 38
        {"4x", "Western Woods #2", 135, 70, 335, 675, 1.0f},      // row 39: the one 2x/4x difference
        {"6x", "Eastern Spruce #2", 135, 65, 390, 575, 1.0f},     // row 58
        {"6x", "Mixed So. Pine #1", 165, 110, 375, 1350, 1.3f},   // row 67
        {"6x", "So. Pine #2 SR", 165, 100, 375, 850, 1.2f},       // row 70
        {"GLB", "GLB 16F-V6 DF/DF", 240, 190, 560, 1600, 1.5f},   // row 76
        {"4x", "So. Pine #1 KD 15%", 175, 95, 565, 1600, 1.8f},   // row 83
        {"2x", "So. Pine #1 19% MC", 175, 90, 565, 1450, 1.7f},   // row 86
        {"6x", "White Oak #1", 205, 105, 800, 1200, 1.0f},        // row 99
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::string(c.size_class) + " " + c.species);
        const auto row = FindWoodValueRow(c.size_class, c.species);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->fv, c.fv);
        EXPECT_EQ(row->fv_nds1997, c.fv_1997);
        EXPECT_EQ(row->fc_perp, c.fc_perp);
        EXPECT_EQ(row->fb, c.fb);
        EXPECT_FLOAT_EQ(row->e, c.e);
    }
}

TEST(WoodValueTable, FvComesFromTheNds1997ColumnOnlyUnderNds1997)
{
    const struct {
        std::optional<Nds> edition;
        float fv;
    } cases[] = {{Nds::E1997, 75}, {Nds::E2001, 150}, {Nds::E2018, 150}, {std::nullopt, 150}};
    for (const auto& c : cases) {
        const auto values = LookUpWoodValues("2x", "HF #2", Edition(c.edition));
        ASSERT_TRUE(values.has_value());
        EXPECT_EQ(values->fv, c.fv);
        EXPECT_EQ(values->fb, 850);
        EXPECT_EQ(values->fc_perp, 405);
        EXPECT_FLOAT_EQ(values->e, 1.3f);
    }
}

TEST(WoodValueTable, AMismatchedOrInexactTextFindsNoRow)
{
    const struct {
        const char* size_class;
        const char* species;
    } cases[] = {
        {"6x", "So. Pine #2"},         // timbers carry the "SR" text
        {"6x", "So. Pine #1 KD 15%"},  // kiln-dried grades are dimension lumber only
        {"6x", "So. Pine #2 19% MC"},
        {"GLB", "DF-L #2"},
        {"2x", "GLB 24F-V4 DF/DF"},
        {"2x", "HF #2 "},
        {"2x", "hf #2"},
        {"2X", "HF #2"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(FindWoodValueRow(c.size_class, c.species).has_value()) << c.size_class << "|" << c.species;
        EXPECT_FALSE(LookUpWoodValues(c.size_class, c.species, Edition(Nds::E2018)).has_value());
    }
}

// The layout the Part states: three rows per sawn grade ("2x", "4x", "6x")
// with equal 2x and 4x values but for one E; glued-laminated rows keyed
// "GLB" with a text beginning "GLB ". Catches a mistyped or shifted row.
TEST(WoodValueTable, SawnGradesHaveMatchingTwoByAndFourByRows)
{
    const auto table = wood::WoodValueTable();
    std::set<std::string> grades;
    int glulam_rows = 0;
    for (const state::WoodValueRow& row : table) {
        if (row.size_class == "GLB") {
            ++glulam_rows;
            EXPECT_EQ(row.species.substr(0, 4), "GLB ");
            continue;
        }
        EXPECT_NE(row.species.substr(0, 4), "GLB ");
        if (row.size_class != "2x") continue;
        grades.insert(std::string(row.species));
        const auto four_by = FindWoodValueRow("4x", row.species);
        ASSERT_TRUE(four_by.has_value()) << row.species;
        EXPECT_EQ(four_by->fv, row.fv) << row.species;
        EXPECT_EQ(four_by->fv_nds1997, row.fv_nds1997) << row.species;
        EXPECT_EQ(four_by->fc_perp, row.fc_perp) << row.species;
        EXPECT_EQ(four_by->fb, row.fb) << row.species;
        if (row.species != "Western Woods #2") {
            EXPECT_FLOAT_EQ(four_by->e, row.e) << row.species;
        }
    }
    EXPECT_EQ(glulam_rows, 8);
    EXPECT_EQ(grades.size(), 32u);  // 28 grades with timber rows, 4 kiln-dried or 19% MC
}

}  // namespace
}  // namespace kelvorin::testing
