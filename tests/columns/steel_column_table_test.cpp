// The steel column table row by row, as the catalogue lists it, and the
// families by row index: pipes at Fy 36 ksi and Cc 126.1, tubes at 46 and
// 111.5 whatever a row's grade text says.

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "columns/steel_column_table.h"

namespace kelvorin::columns {
namespace {

// One expected table row. A pipe sets od and leaves tube_size null, a tube the reverse, and the
// first test uses tube_size to choose which type it reads from cell 1.
struct Row {
    const char* name;
    double od;              // a pipe's outside diameter; 0 for a tube
    const char* tube_size;  // a tube's outside size; nullptr for a pipe
    double weight, area, radius;
    const char* grade;
};

// Grade texts shared by the rows of kRows; each row's grade cell must equal one of them character
// for character.
constexpr const char* S = "Standard Wt. Pipe A501 or A53 Grade B";
constexpr const char* X = "Extra Strong Pipe A501 or A53 Grade B";
constexpr const char* D = "Dbl Extra Strong Pipe A501 or A53 Grade B";
constexpr const char* T = "Structural Tube ASTM A500 Grade B";

// Rows in table order: indices 0–4 take S, 5–9 X, 10–13 D (no 3-1/2 in.), and 14–26 are tubes.
// Pipe names repeat across these groups, so only the index picks out one row.
const Row kRows[27] = {
    {"3 in. diam.", 3.5, nullptr, 7.58, 2.23, 1.16, S},     {"3-1/2 in. diam.", 4.0, nullptr, 9.11, 2.68, 1.34, S},
    {"4 in. diam.", 4.5, nullptr, 10.79, 3.17, 1.51, S},    {"5 in. diam.", 5.563, nullptr, 14.62, 4.3, 1.88, S},
    {"6 in. diam.", 6.625, nullptr, 18.97, 5.58, 2.25, S},  {"3 in. diam.", 3.5, nullptr, 10.25, 3.02, 1.14, X},
    {"3-1/2 in. diam.", 4.0, nullptr, 12.5, 3.68, 1.31, X}, {"4 in. diam.", 4.5, nullptr, 14.98, 4.41, 1.48, X},
    {"5 in. diam.", 5.563, nullptr, 20.78, 6.11, 1.84, X},  {"6 in. diam.", 6.625, nullptr, 28.57, 8.4, 2.19, X},
    {"3 in. diam.", 3.5, nullptr, 18.58, 5.47, 1.05, D},    {"4 in. diam.", 4.5, nullptr, 27.54, 8.1, 1.37, D},
    {"5 in. diam.", 5.563, nullptr, 38.55, 11.3, 1.72, D},  {"6 in. diam.", 6.625, nullptr, 53.16, 15.6, 2.06, D},
    {"3 x 3 x 1/4", 0, "3 x 3", 8.81, 2.59, 1.1, T},        {"4 x 4 x 1/4", 0, "4 x 4", 12.21, 3.59, 1.51, T},
    {"4 x 4 x 3/8", 0, "4 x 4", 17.27, 5.08, 1.45, T},      {"4 x 4 x 1/2", 0, "4 x 4", 21.63, 6.36, 1.39, T},
    {"5 x 5 x 1/4", 0, "5 x 5", 15.62, 4.59, 1.92, T},      {"5 x 5 x 3/8", 0, "5 x 5", 22.37, 6.58, 1.86, T},
    {"5 x 5 x 1/2", 0, "5 x 5", 28.43, 8.36, 1.8, T},       {"6 x 6 x 1/4", 0, "6 x 6", 19.02, 5.59, 2.33, T},
    {"6 x 6 x 3/8", 0, "6 x 6", 27.48, 8.08, 2.27, T},      {"6 x 6 x 1/2", 0, "6 x 6", 35.24, 10.4, 2.21, T},
    {"8 x 8 x 1/4", 0, "8 x 8", 25.82, 7.59, 3.15, T},      {"8 x 8 x 3/8", 0, "8 x 8", 37.69, 11.1, 3.09, T},
    {"8 x 8 x 1/2", 0, "8 x 8", 48.85, 14.4, 3.03, T},
};

TEST(SteelColumnTable, HoldsTheTwentySevenRowsWithPipeDiametersAsNumbersAndTubeSizesAsTexts)
{
    // The table starts value-initialized and is filled once; every check below reads it by index 0
    // to 26.
    state::SteelColumnTable table{};
    FillSteelColumnTable(table);
    for (int r = 0; r < 27; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const Row& want = kRows[r];
        // Each cell is a variant. std::get throws if the cell holds another type, so a diameter
        // stored as text, or a tube size stored as a number, fails the test.
        const auto& row = table[static_cast<std::size_t>(r)];
        EXPECT_EQ(std::get<std::string>(row[0]), want.name);
        if (want.tube_size == nullptr)
            EXPECT_EQ(std::get<double>(row[1]), want.od);
        else
            EXPECT_EQ(std::get<std::string>(row[1]), want.tube_size);
        // These are exact comparisons of doubles, so the table must store the same literals as
        // kRows.
        EXPECT_EQ(std::get<double>(row[2]), want.weight);
        EXPECT_EQ(std::get<double>(row[3]), want.area);
        EXPECT_EQ(std::get<double>(row[4]), want.radius);
        EXPECT_EQ(std::get<std::string>(row[5]), want.grade);
    }
}

TEST(SteelColumnTable, FamiliesFollowTheRowIndex)
{
    struct Case {
        int row;
        int first, last;
        float fy, cc;
    };
    // Each case is the first or last row of its family. Rows 4 and 5, for example, straddle the
    // S/X boundary, so an off-by-one in FamilyOfRow lands a row in the wrong range. Every pipe
    // family expects Fy 36 and Cc 126.1; tubes expect 46 and 111.5.
    for (const Case c : {Case{0, 0, 4, 36, 126.1f}, Case{4, 0, 4, 36, 126.1f}, Case{5, 5, 9, 36, 126.1f},
                         Case{9, 5, 9, 36, 126.1f}, Case{10, 10, 13, 36, 126.1f}, Case{13, 10, 13, 36, 126.1f},
                         Case{14, 14, 26, 46, 111.5f}, Case{26, 14, 26, 46, 111.5f}}) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        const SteelColumnFamily& f = FamilyOfRow(c.row);
        EXPECT_EQ(f.first_row, c.first);
        EXPECT_EQ(f.last_row, c.last);
        // fy and cc are floats compared exactly, so the family must hold the same float literals,
        // such as 126.1f.
        EXPECT_EQ(f.fy, c.fy);
        EXPECT_EQ(f.cc, c.cc);
    }
}

}  // namespace
}  // namespace kelvorin::columns
