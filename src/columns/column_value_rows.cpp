/*
 * Holds two fixed tables of wood column values, one row per species and grade, with the row index
 * in each trailing comment. Each species keeps its grades in the same order, so a row's position
 * stands for the species and grade together. Code that reads the tables by index depends on that
 * order, and adding or moving a row shifts every index after it.
 */
#include "columns/column_value_rows.h"

namespace kelvorin::columns {

// name, Fc beams and stringers (psi), E (millions of psi), Fc posts and
// timbers (psi): 13 species in the grades Select, #1 and #2.
const std::array<state::TimberColumnRow, state::kTimberColumnRows>& TimberColumnRows()
{
    // A function-local static constexpr array is built at compile time, so the returned reference
    // stays valid for the whole program and no call pays to build it. The list fills 39 rows: 13
    // species with 3 grades each, from index 0 to index 38. For the Southern Pine rows, the two Fc
    // columns carry the same value.
    static constexpr std::array<state::TimberColumnRow, state::kTimberColumnRows> rows{{
        {"DF-L Select", 1100, 1.6F, 1150},  // 0
        {"DF-L #1", 925, 1.6F, 1000},  // 1
        {"DF-L #2", 600, 1.3F, 700},  // 2
        {"DF-L North Select", 1100, 1.6F, 1150},  // 3
        {"DF-L North #1", 925, 1.6F, 1000},  // 4
        {"DF-L North #2", 600, 1.3F, 700},  // 5
        {"DF-L South Select", 1000, 1.2F, 1050},  // 6
        {"DF-L South #1", 850, 1.2F, 925},  // 7
        {"DF-L South #2", 550, 1.0F, 650},  // 8
        {"Hem-Fir Select", 925, 1.3F, 975},  // 9
        {"Hem-Fir #1", 750, 1.3F, 850},  // 10
        {"Hem-Fir #2", 500, 1.1F, 575},  // 11
        {"Hem-Fir North Select", 900, 1.3F, 950},  // 12
        {"Hem-Fir North #1", 750, 1.3F, 850},  // 13
        {"Hem-Fir North #2", 475, 1.1F, 575},  // 14
        {"Eastern Hem-Tam Select", 950, 1.2F, 1000},  // 15
        {"Eastern Hem-Tam #1", 800, 1.2F, 875},  // 16
        {"Eastern Hem-Tam #2", 500, 0.9F, 400},  // 17
        {"Red Oak Select", 825, 1.2F, 875},  // 18
        {"Red Oak #1", 700, 1.2F, 775},  // 19
        {"Red Oak #2", 450, 1.0F, 350},  // 20
        {"White Oak Select", 900, 1.0F, 950},  // 21
        {"White Oak #1", 775, 1.0F, 825},  // 22
        {"White Oak #2", 475, 0.8F, 400},  // 23
        {"SPF Select", 775, 1.3F, 800},  // 24
        {"SPF #1", 625, 1.3F, 700},  // 25
        {"SPF #2", 425, 1.0F, 500},  // 26
        {"SPF South Select", 675, 1.2F, 700},  // 27
        {"SPF South #1", 575, 1.2F, 625},  // 28
        {"SPF South #2", 375, 1.0F, 425},  // 29
        {"Western Cedar Select", 875, 1.0F, 925},  // 30
        {"Western Cedar #1", 725, 1.0F, 800},  // 31
        {"Western Cedar #2", 475, 0.8F, 550},  // 32
        {"Western Woods Select", 750, 1.1F, 800},  // 33
        {"Western Woods #1", 625, 1.1F, 700},  // 34
        {"Western Woods #2", 425, 0.9F, 475},  // 35
        {"Southern Pine Select", 950, 1.5F, 950},  // 36
        {"Southern Pine #1", 825, 1.5F, 825},  // 37
        {"Southern Pine #2", 525, 1.2F, 525},  // 38
    }};
    // The same array is returned on every call, never a copy.
    return rows;
}

// name, Fc without NDS 1997 (psi), E (millions of psi), Fc under NDS 1997
// (psi), Fb (psi): 12 species in the grades Select, #1, #2 and Stud.
// White Oak #2 carries the published E of 0.9 for No. 2 dimension lumber.
const std::array<state::DimensionColumnRow, state::kDimensionColumnRows>& DimensionColumnRows()
{
    // The list fills 48 rows: 12 species with 4 grades each, from index 0 to index 47, with Stud
    // as the fourth grade of every species. The two Fc columns are equal in every row except
    // Hem-Fir #1, where they are 1300 and 1350. The #1 and #2 rows of DF-L North, Hem-Fir North
    // and SPF carry identical values, so only their position tells them apart.
    static constexpr std::array<state::DimensionColumnRow, state::kDimensionColumnRows> rows{{
        {"DF-L Select", 1700, 1.9F, 1700, 1500},  // 0
        {"DF-L #1", 1500, 1.7F, 1500, 1000},  // 1
        {"DF-L #2", 1350, 1.6F, 1350, 900},  // 2
        {"DF-L Stud", 850, 1.4F, 850, 700},  // 3
        {"DF-L North Select", 1900, 1.9F, 1900, 1350},  // 4
        {"DF-L North #1", 1400, 1.6F, 1400, 850},  // 5
        {"DF-L North #2", 1400, 1.6F, 1400, 850},  // 6
        {"DF-L North Stud", 900, 1.4F, 900, 650},  // 7
        {"DF-L South Select", 1600, 1.4F, 1600, 1350},  // 8
        {"DF-L South #1", 1450, 1.3F, 1450, 925},  // 9
        {"DF-L South #2", 1350, 1.2F, 1350, 850},  // 10
        {"DF-L South Stud", 850, 1.1F, 850, 675},  // 11
        {"Hem-Fir Select", 1500, 1.6F, 1500, 1400},  // 12
        {"Hem-Fir #1", 1300, 1.5F, 1350, 975},  // 13
        {"Hem-Fir #2", 1300, 1.3F, 1300, 850},  // 14
        {"Hem-Fir Stud", 800, 1.2F, 800, 675},  // 15
        {"Hem-Fir North Select", 1700, 1.7F, 1700, 1300},  // 16
        {"Hem-Fir North #1", 1450, 1.6F, 1450, 1000},  // 17
        {"Hem-Fir North #2", 1450, 1.6F, 1450, 1000},  // 18
        {"Hem-Fir North Stud", 925, 1.4F, 925, 775},  // 19
        {"Eastern Hem-Tam Select", 1200, 1.2F, 1200, 1250},  // 20
        {"Eastern Hem-Tam #1", 1000, 1.1F, 1000, 775},  // 21
        {"Eastern Hem-Tam #2", 825, 1.1F, 825, 575},  // 22
        {"Eastern Hem-Tam Stud", 525, 0.9F, 525, 450},  // 23
        {"Red Oak Select", 1000, 1.4F, 1000, 1150},  // 24
        {"Red Oak #1", 825, 1.3F, 825, 825},  // 25
        {"Red Oak #2", 625, 1.2F, 625, 800},  // 26
        {"Red Oak Stud", 400, 1.1F, 400, 625},  // 27
        {"White Oak Select", 1100, 1.1F, 1100, 1200},  // 28
        {"White Oak #1", 900, 1.1F, 900, 875},  // 29
        {"White Oak #2", 700, 0.9F, 700, 850},  // 30
        {"White Oak Stud", 450, 0.8F, 450, 650},  // 31
        {"SPF Select", 1400, 1.5F, 1400, 1250},  // 32
        {"SPF #1", 1150, 1.4F, 1150, 875},  // 33
        {"SPF #2", 1150, 1.4F, 1150, 875},  // 34
        {"SPF Stud", 725, 1.2F, 725, 675},  // 35
        {"SPF South Select", 1200, 1.3F, 1200, 1300},  // 36
        {"SPF South #1", 1050, 1.2F, 1050, 875},  // 37
        {"SPF South #2", 1000, 1.1F, 1000, 775},  // 38
        {"SPF South Stud", 625, 1.0F, 625, 600},  // 39
        {"Western Cedar Select", 1000, 1.1F, 1000, 1000},  // 40
        {"Western Cedar #1", 825, 1.0F, 825, 725},  // 41
        {"Western Cedar #2", 650, 1.0F, 650, 700},  // 42
        {"Western Cedar Stud", 400, 0.9F, 400, 550},  // 43
        {"Western Woods Select", 1050, 1.2F, 1050, 900},  // 44
        {"Western Woods #1", 950, 1.1F, 950, 675},  // 45
        {"Western Woods #2", 900, 1.0F, 900, 675},  // 46
        {"Western Woods Stud", 575, 0.9F, 575, 525},  // 47
    }};
    // Like the timber table, the reference stays valid for the whole program.
    return rows;
}

}  // namespace kelvorin::columns
