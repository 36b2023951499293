// The manual's topic on steel beam design. Entry 59 ends in the middle of
// the sentence on stiffeners; entry 60 finishes it.

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {
namespace {

// Writes entries 58 to 60: the design rules, the size ranges and the limits of the check. The
// three entries read as one continuous topic.
void WriteSteelBeams(state::ManualText& manual)
{
    // Entry 58 states the allowable stresses: 0.40Fy for shear, and 0.66Fy or 0.60Fy for bending,
    // depending on the unbraced length. Entry 61 defines Lc and Lu through the same two stresses,
    // so the texts must change together.
    manual[58] = ManualLines(
        "STEEL BEAMS\n"
        "\n"
        "Steel beams are designed by the AISC 9th edition, allowable stress design, for strong-axis bending, shear, "
        "deflection, lateral support, web crippling and web yielding. To design one, choose steel in the material "
        "list of the criteria form, enter the loads as for a wood beam and press \"OK Calculate\": the steel "
        "selection form opens on the shapes.\n"
        "\n"
        "By default W, S, C and PL shapes are of 36 ksi steel and tubes of 46 ksi steel. The 50 ksi check box "
        "switches all shapes to 50 ksi.\n"
        "\n"
        "Shear is taken by the web only, at most 0.40Fy (AISC F-F4), computed as V / (d x tw).\n"
        "\n"
        "Unbraced lengths are accepted up to Lu only. W and S shapes take Fb = 0.66Fy below Lc and 0.60Fy between Lc "
        "and Lu. Channels are designed to Lu only. Tubes, all with a depth under 6 times their width, need bracing "
        "at the ends only.\n"
        "\n");
    // Entry 59 ends with "stiffeners " and its trailing space, because entry 60 starts with "are
    // needed" and has no leading space; dropping the space would run the two words together.
    manual[59] = ManualLines(
        "STEEL SIZES\n"
        "\n"
        "The \"Database\" button lists every size. The steel selection form offers the shapes family by family: W, "
        "S, C, MC, tubes and plates. In short:\n"
        "\n"
        "\tW\t4x13 to 36x230\n"
        "\tS\t3x5.7 to 24x121\n"
        "\tC and MC\tabout 3x3.5 to 18x58\n"
        "\ttubes\t4x2x1/4 to 20x8x5/16, in thicknesses 1/4, 3/8, 1/2 and 5/16\n"
        "\tflitch plates\tsingle and double, 3 to 19-1/2 deep and 1/4 to 1 inch thick\n"
        "\n"
        "SPECIAL DESIGN CONSIDERATIONS\n"
        "\n"
        "Web crippling and web yielding are checked at the end reactions and at the point loads. The data record "
        "lists the required bearing lengths. Provide them at the supports and under the loads; otherwise stiffeners ");
    // The items not evaluated are tab-indented rows, followed by the reminder to check them by
    // hand.
    manual[60] = ManualLines(
        "are needed (AISC K1-8). The minimum bearing length at concentrated loads is k.\n"
        "\n"
        "Lateral stability at the bearings and at the ends of overhangs is the designer's responsibility.\n"
        "\n"
        "Not evaluated:\n"
        "\n"
        "\tweak-axis loading\n"
        "\tcombined or unsymmetrical forces\n"
        "\ttorsion\n"
        "\tponding\n"
        "\tlocal flange bending (AISC K1-2)\n"
        "\n"
        "Check these by hand where they may govern.\n"
        "\n");
}

// Writes entry 61 alone: the abbreviations and the note on bearing plates.
void WriteSteelTerms(state::ManualText& manual)
{
    // Each term row is a tab, the symbol, a tab and its meaning, the same layout as the size rows
    // of entry 59.
    manual[61] = ManualLines(
        "STEEL ABBREVIATIONS and TERMS\n"
        "\n"
        "\tFy\tthe yield stress of the steel, in ksi\n"
        "\tLc\tthe largest unbraced length for Fb = 0.66Fy\n"
        "\tLu\tthe largest unbraced length for Fb = 0.60Fy\n"
        "\tN\tthe bearing length, given on the data record for each support and point load\n"
        "\ttw\tthe thickness of the web\n"
        "\ttf\tthe thickness of the flange\n"
        "\n"
        "BEARING PLATE DESIGN\n"
        "\n"
        "Bearing plates are not designed by Kelvorin; design them by hand, following the AISC manual, chapter "
        "2-141.\n"
        "\n");
}

}  // namespace

// Writes entries 58 to 61. The two helpers touch separate entries, so their order does not change
// the result.
void WriteSteel(state::ManualText& manual)
{
    WriteSteelBeams(manual);
    WriteSteelTerms(manual);
}

}  // namespace kelvorin::shell::manual
