// The manual's topic on wood and steel columns: entry 35, then 55 to 57.

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {
namespace {

// Entry 35 belongs to the columns topic, which joins it ahead of 55 to 57. The modifiers topic
// runs 29 to 34 and then 36 to 37, so it leaves 35 out.
void WriteWoodColumns(state::ManualText& manual)
{
    // The worked example's figures: 8 feet is 96 inches, and 96 / 3.5 = 27.43, shown as 27.4,
    // which is under the limit of 50.
    manual[35] = ManualLines(
        "COLUMN DESIGN\n"
        "\n"
        "The column forms open from the Columns menu of the criteria form, and \"Exit Columns\" brings you back to "
        "it. A column ends in a data record of its own, printed and saved like a beam's.\n"
        "\n"
        "Wood columns are designed under NDS 05, 12, 15, 18 and 2024. They may be solid, from 2x4 to 10x10, or built "
        "up of nailed or bolted 2x members, up to 5 of them. Eccentric, tapered or glued columns are not designed.\n"
        "\n"
        "The effective length is le = unbraced length x Ke, with Ke from NDS appendix G, Table G1; Ke is 1.0 in most "
        "residential cases. The slenderness ratio le/d may be at most 50. The column stability factor Cp follows NDS "
        "equation 3.7-1.\n"
        "\n"
        "Example: a 4x4 post, 3-1/2 inches thick, with an unbraced height of 8 feet and Ke = 1.0 has le/d = 96 / 3.5 "
        "= 27.4, well within the limit of 50.\n"
        "\n"
        "Built-up columns use the factor Kf (NDS 15.3):\n"
        "\n"
        "\t0.6\tnailed\n"
        "\t0.75\tbolted\n"
        "\t1.0\tallowed when the column is sheathed on one side over the full height\n"
        "\n");
    // Entry 55 follows 35 directly in the joined text, with nothing between them, so 35 ends in a
    // blank line to set this table apart.
    manual[55] = ManualLines(
        "Symbols and abbreviations\n"
        "\n"
        "\tle\t= unbraced length x Ke, the effective length\n"
        "\tKe\tthe buckling length coefficient (NDS appendix G)\n"
        "\tle/d\tthe slenderness ratio, at most 50\n"
        "\tCp\tthe column stability factor (NDS equation 3.7-1)\n"
        "\tKf\tthe built-up column factor (NDS 15.3)\n"
        "\tFcE\t= KcE x E adjusted / (le/d)²\n"
        "\tKcE\t= 0.3 for visually graded and machine evaluated lumber\n"
        "\tc\t= 0.8 for sawn lumber\n"
        "\tCF, Cd, Cm\tas in beam design\n"
        "\td1 (or d2)\tthe unbraced height, in feet\n"
        "\n");
}

// Entries 56 and 57 come after 55 in the same joined text, so each of them also ends in a blank
// line.
void WriteSteelColumns(state::ManualText& manual)
{
    manual[56] = ManualLines(
        "STEEL COLUMN DESIGN\n"
        "\n"
        "Steel columns carry a concentric axial load only. All the shapes offered are symmetric, so one unbraced "
        "height D1 is entered. Wet use and duration of load are disabled, Fy and E are preset, and custom steel "
        "columns cannot be entered. Enter the axial load in pounds and the unbraced height in feet.\n"
        "\n"
        "The slenderness ratio Kl/r may be at most 200. The allowable load is P = A x Fa, with Fa from AISC E-E2 and "
        "Cc.\n"
        "\n");
    // Entry 57 closes the columns topic's text; the steel beam topic starts separately at entry
    // 58.
    manual[57] = ManualLines(
        "STEEL COLUMN SIZES\n"
        "\n"
        "Round unfilled pipe of A36 steel (ASTM A501 or A53, type E or S, grade B), in standard, extra strong and "
        "double-extra strong weights, 3 to 6 inches nominal.\n"
        "\n"
        "Square structural tubing of A46 steel (ASTM A500 grade B), from 3x3 to 8x8, with walls of 1/4, 3/8 and 1/2 "
        "inch.\n"
        "\n"
        "Pipe is named by its nominal diameter and weight; tubing by its outside dimensions and its wall thickness.\n"
        "\n");
}

}  // namespace

// The two writers set separate entries, 35 and 55 against 56 and 57, so their order does not
// change the result.
void WriteColumns(state::ManualText& manual)
{
    WriteWoodColumns(manual);
    WriteSteelColumns(manual);
}

}  // namespace kelvorin::shell::manual
