// The manual's topic on wood species, grades and sizes. The glued-laminated
// size table runs over from entry 23 into entry 24.

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {

// Fills entries 22 to 24. Entry 23 ends on the first glued-laminated size row, and entry 24 begins
// with the next row.
void WriteSpecies(state::ManualText& manual)
{
    // The text presents these tab-indented names as the criteria form's button abbreviations, so a
    // renamed grouping button needs this list changed as well.
    manual[22] = ManualLines(
        "SPECIES, GRADES and SIZES\n"
        "\n"
        "IN-GRADE SPECIES GROUPINGS\n"
        "\n"
        "The species are offered in groupings, each in grades 1 and 2, with the design values of the NDS edition in "
        "force. The criteria form's buttons name them by these abbreviations:\n"
        "\n"
        "\tHem Fir / DF-Larch\n"
        "\tSPF / SPF So.\n"
        "\tEast Species\n"
        "\tCedar / West Wood\n"
        "\tRed Oak / White Oak\n"
        "\tDF So. / DF No.\n"
        "\tSouthern Pine\n"
        "\n"
        "GLU-LAMINATED BEAMS\n"
        "\n"
        "Douglas fir glued-laminated beams come with every grouping except Southern Pine, which has Southern Pine "
        "glued-laminated combinations instead. Both are offered in the grades 24F and 16F.\n"
        "\n");
    // Entry 23 ends with a single line break rather than a blank line, so the SP/SP and header
    // rows that open entry 24 read as the same table.
    manual[23] = ManualLines(
        "Simple span and overhanging beams need different compression laminations. You do not choose them: Kelvorin "
        "picks the combination automatically from the span type.\n"
        "\n"
        "BEAM SIZES for Solid Sawn Lumber\n"
        "\n"
        "\t2x and 3x, 2x up to (4) 2x, and 4x: depths 4 to 14 inches by 2 inches\n"
        "\t6x up to 14x: depths 6 to 16 inches by 2 inches\n"
        "\tround members: 5 to 36 inches in diameter\n"
        "\n"
        "Sizes are named by their nominal dimensions; the calculations use the net (dressed) sizes of the size "
        "tables.\n"
        "\n"
        "Non-standard timbers, 5x to 12x in half inches and 5 to 20 inches deep, are tested through the custom "
        "values form.\n"
        "\n"
        "Glued-laminated sizes, in inches:\n"
        "\n"
        "\tDF/DF:\twidths 3-1/8 to 10-3/4, depths 6 to 30, laminations 1-1/2\n");
    // Entry 24's rows keep the tab layout of the DF/DF row: name, colon and tab, then widths,
    // depths and lamination thickness. They come before the paragraph on testing other sizes
    // through the custom values form.
    manual[24] = ManualLines(
        "\tSP/SP:\twidths 3-1/8 to 10-1/2, depths 9-5/8 to 30-1/4, laminations 1-3/8\n"
        "\tGLB headers:\twidths 3-1/2, 5-1/2 and 7-1/4, depths 6 to 18, laminations 1-1/2\n"
        "\n"
        "Other glued-laminated sizes may be tested with your own values through the custom values form, under GLB or "
        "GLB headers.\n"
        "\n");
}

}  // namespace kelvorin::shell::manual
