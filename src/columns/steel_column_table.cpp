/*
 * Builds the steel column table from two constant lists, pipes then tubes, and reads its cells.
 * The row order fixes the family ranges: rows 0–4 standard, 5–9 extra strong, 10–13 double extra
 * strong (no 3-1/2 in.), and 14–26 tubes. A pipe row stores its outside diameter as a number and a
 * tube row stores its outside size as text, so CellNumber and CellText read that cell differently
 * by family.
 */
#include "columns/steel_column_table.h"

#include <array>

namespace kelvorin::columns {
namespace {

constexpr const char* kStandard = "Standard Wt. Pipe A501 or A53 Grade B";
constexpr const char* kExtraStrong = "Extra Strong Pipe A501 or A53 Grade B";
constexpr const char* kDoubleExtraStrong = "Dbl Extra Strong Pipe A501 or A53 Grade B";
constexpr const char* kTube = "Structural Tube ASTM A500 Grade B";

struct PipeRow {
    const char* name;
    double outside_diameter;  // in.
    double weight;            // lb/ft
    double area;              // in²
    double radius;            // in.
    const char* grade;
};

struct TubeRow {
    const char* name;
    const char* outside_size;
    double weight;
    double area;
    double radius;
};

constexpr std::array<PipeRow, 14> kPipes{{
    {"3 in. diam.", 3.5, 7.58, 2.23, 1.16, kStandard},
    {"3-1/2 in. diam.", 4.0, 9.11, 2.68, 1.34, kStandard},
    {"4 in. diam.", 4.5, 10.79, 3.17, 1.51, kStandard},
    {"5 in. diam.", 5.563, 14.62, 4.3, 1.88, kStandard},
    {"6 in. diam.", 6.625, 18.97, 5.58, 2.25, kStandard},
    {"3 in. diam.", 3.5, 10.25, 3.02, 1.14, kExtraStrong},
    {"3-1/2 in. diam.", 4.0, 12.5, 3.68, 1.31, kExtraStrong},
    {"4 in. diam.", 4.5, 14.98, 4.41, 1.48, kExtraStrong},
    {"5 in. diam.", 5.563, 20.78, 6.11, 1.84, kExtraStrong},
    {"6 in. diam.", 6.625, 28.57, 8.4, 2.19, kExtraStrong},
    {"3 in. diam.", 3.5, 18.58, 5.47, 1.05, kDoubleExtraStrong},
    {"4 in. diam.", 4.5, 27.54, 8.1, 1.37, kDoubleExtraStrong},
    {"5 in. diam.", 5.563, 38.55, 11.3, 1.72, kDoubleExtraStrong},
    {"6 in. diam.", 6.625, 53.16, 15.6, 2.06, kDoubleExtraStrong},
}};

constexpr std::array<TubeRow, 13> kTubes{{
    {"3 x 3 x 1/4", "3 x 3", 8.81, 2.59, 1.1},
    {"4 x 4 x 1/4", "4 x 4", 12.21, 3.59, 1.51},
    {"4 x 4 x 3/8", "4 x 4", 17.27, 5.08, 1.45},
    {"4 x 4 x 1/2", "4 x 4", 21.63, 6.36, 1.39},
    {"5 x 5 x 1/4", "5 x 5", 15.62, 4.59, 1.92},
    {"5 x 5 x 3/8", "5 x 5", 22.37, 6.58, 1.86},
    {"5 x 5 x 1/2", "5 x 5", 28.43, 8.36, 1.8},
    {"6 x 6 x 1/4", "6 x 6", 19.02, 5.59, 2.33},
    {"6 x 6 x 3/8", "6 x 6", 27.48, 8.08, 2.27},
    {"6 x 6 x 1/2", "6 x 6", 35.24, 10.4, 2.21},
    {"8 x 8 x 1/4", "8 x 8", 25.82, 7.59, 3.15},
    {"8 x 8 x 3/8", "8 x 8", 37.69, 11.1, 3.09},
    {"8 x 8 x 1/2", "8 x 8", 48.85, 14.4, 3.03},
}};

// A static empty string, so CellText can return a reference to it when a cell holds no text.
const std::string kNoText;

}  // namespace

const SteelColumnFamily& FamilyOfRow(int row)
{
    // Only last_row is tested, in ascending order. Row 7 fails the first test and passes the
    // second, giving extra strong. A negative row gives standard pipes, and any row above 13 gives
    // tubes.
    if (row <= kStandardPipes.last_row) return kStandardPipes;
    if (row <= kExtraStrongPipes.last_row) return kExtraStrongPipes;
    if (row <= kDoubleExtraStrongPipes.last_row) return kDoubleExtraStrongPipes;
    return kSquareTubes;
}

void FillSteelColumnTable(state::SteelColumnTable& table)
{
    std::size_t row = 0;
    // row runs on across both loops, so the first tube lands at 14, right after the 14 pipes, and
    // the last at 26.
    for (const PipeRow& p : kPipes)
        table[row++] = {std::string(p.name), p.outside_diameter, p.weight, p.area, p.radius, std::string(p.grade)};
    for (const TubeRow& t : kTubes)
        table[row++] = {std::string(t.name), std::string(t.outside_size), t.weight, t.area, t.radius,
                        std::string(kTube)};
}

double CellNumber(const state::SteelColumnCell& cell)
{
    // std::get_if yields null when the variant holds the other type, so a text cell reads as 0.
    const double* number = std::get_if<double>(&cell);
    return number != nullptr ? *number : 0.0;
}

const std::string& CellText(const state::SteelColumnCell& cell)
{
    const std::string* text = std::get_if<std::string>(&cell);
    return text != nullptr ? *text : kNoText;
}

}  // namespace kelvorin::columns
