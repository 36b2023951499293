// The manual's glossary of wood abbreviations and symbols: 44 rows of
// symbol, abbreviation and description, eleven to an entry. The tabs set
// the columns at the help text box's second and fifth tab stops.

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {

// Fills entries 25 to 28 of the manual table, passing each string through ManualLines so that its
// line ends become CRLF pairs. The header row and the column captions appear only in entry 25, so
// entries 26 to 28 continue the same table without repeating them.
void WriteGlossary(state::ManualText& manual)
{
    // Each row is a symbol, tabs, an abbreviation, tabs and a description. A long symbol such as
    // the camber row takes one tab instead of two, and a long abbreviation takes two instead of
    // three, so that the next column still lands on its stop. A new row must copy that pattern,
    // and adding one here makes this entry one row longer than the others.
    manual[25] = ManualLines(
        "GLOSSARY - ABBREVIATIONS - SYMBOLS\n"
        "\n"
        "The reports and forms use these short forms. The symbol is what you see on the screen; the abbreviation "
        "column gives the words it stands for.\n"
        "\n"
        "SYMBOL\t\tABBREVIATION\t\tDESCRIPTION\n"
        "\n"
        "Act\t\tActual\t\t\tthe value for the member under test\n"
        "BS\t\tBackspan\t\t\tR1 to R2 of an overhanging beam\n"
        "Base\t\tBase value\t\t\tthe design value before any adjustment\n"
        "Bearing\t\tBearing area\t\t\tthe least bearing area at a support\n"
        "Camber (1-1/2 x DL)\tCamber\t\t\t1-1/2 times the dead load deflection\n"
        "Cd\t\tLoad duration factor\t\tthe adjustment for the duration of load\n"
        "CF\t\tSize factor\t\t\tthe size adjustment of sawn lumber\n"
        "Cf\t\tForm factor\t\t\tthe adjustment of round members\n"
        "Ci\t\tIncising factor\t\t\tfor incised pressure-treated wood\n"
        "Ch\t\tShear stress factor\t\tfor members without splits\n"
        "Cm\t\tWet service factor\t\tthe adjustment for wet use\n");
    // Uses the same row layout as entry 25, with no header. The E(mil) row gives its conversion as
    // a worked number, and both Fc rows fit their long names with fewer tabs.
    manual[26] = ManualLines(
        "Cr\t\tRepetitive member factor\t\tthe bending adjustment for repetitive use\n"
        "Cv\t\tGlulam volume factor\t\tthe size adjustment of glued-laminated Fb\n"
        "D\t\tDepth\t\t\tthe depth of the member, in inches\n"
        "Dis\t\tDistance\t\t\tthe distance of a load, in feet\n"
        "DL\t\tDead load\t\t\tthe weight of the construction\n"
        "E\t\tModulus of elasticity\t\tthe stiffness of the material, in psi\n"
        "E(mil)\t\tE in millions\t\t\tE / 1,000,000: 1.8 means 1,800,000 psi\n"
        "Fb\t\tBending\t\t\tthe design value in bending, in psi\n"
        "Fb adj\t\tAdjusted bending\t\tFb after every adjustment that applies\n"
        "Fc perpendicular\tCompression perpendicular to grain\tthe design value for bearing\n"
        "Fc parallel\t\tCompression parallel to grain\t\tthe design value for columns\n");
    // Covers rows Fv to OH. OH, like BS in entry 25, is defined against R1 and R2, and those are
    // defined in entry 28.
    manual[27] = ManualLines(
        "Fv\t\tShear\t\t\tthe design value in shear, in psi\n"
        "KD\t\tKiln dried\t\t\tlumber dried in a kiln\n"
        "L\t\tLength\t\t\tthe span, in feet\n"
        "LL\t\tLive load\t\t\tthe load of use and occupancy\n"
        "Lu\t\tUnbraced length\t\tthe length between lateral supports\n"
        "LVL\t\tLaminated veneer lumber\t\ta structural composite lumber product\n"
        "M\t\tMoment\t\t\tthe bending moment, in foot-pounds\n"
        "Max\t\tMaximum\t\t\tthe largest value\n"
        "MC\t\tMoisture content\t\tin percent\n"
        "Min\t\tMinimum\t\t\tthe least value\n"
        "OH\t\tOverhang\t\t\tthe part of the beam beyond R2\n");
    // Holds the last rows, P to WS. This is the only glossary entry that ends with a blank line,
    // and that line closes the table.
    manual[28] = ManualLines(
        "P\t\tPoint load\t\t\ta concentrated load, in pounds\n"
        "Par Unif\t\tPartial uniform load\t\ta uniform load on part of the span, PLF\n"
        "PLF\t\tPounds per lineal foot\t\tthe unit of uniform loads\n"
        "PSF\t\tPounds per square foot\t\tthe unit of area loads\n"
        "PSI\t\tPounds per square inch\t\tthe unit of stresses and design values\n"
        "R1\t\tReaction 1\t\t\tthe left support and its reaction\n"
        "R2\t\tReaction 2\t\t\tthe right support and its reaction\n"
        "S\t\tSection modulus\t\tin cubic inches\n"
        "TL\t\tTotal load\t\t\tthe live load plus the dead load\n"
        "V\t\tShear\t\t\tthe shear force, in pounds\n"
        "WS\t\tWet service\t\t\tuse above dry service moisture content\n"
        "\n");
}

}  // namespace kelvorin::shell::manual
