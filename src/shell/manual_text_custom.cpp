// The manual's topic on custom design values and structural composite
// lumber. Entry 11 ends in the middle of the sentence on entering E; entry
// 12 finishes it.

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {

// Writes entries 11 to 13, which the custom values topic joins in order with nothing between them,
// so a sentence may run across two entries.
void WriteCustomValues(state::ManualText& manual)
{
    // Ends on "(1,800,000 is " with its trailing space, because entry 12 starts with "entered" and
    // the join adds no space.
    manual[11] = ManualLines(
        "CUSTOM BEAMS and STRUCTURAL COMPOSITE LUMBER\n"
        "\n"
        "When the species you need is not in the built-in groupings, or your supplier publishes its own design "
        "values, test the beam with custom values. Choose \"Custom Values\" in the species selection of the criteria "
        "form, then enter the loads as usual.\n"
        "\n"
        "The custom values form groups the sizes by breadth:\n"
        "\n"
        "\t2x\n"
        "\tmultiple 2x\n"
        "\t4x dimension lumber\n"
        "\t5x+ timbers\n"
        "\tGLB\n"
        "\tGLB headers\n"
        "\n"
        "Round beams go under 5x+ timbers and are adjusted by the round form factor. MEL and MSR lumber may be "
        "tested for the 2x and 4x breadths; it is not modified by the size factor.\n"
        "\n"
        "You enter four design values: Fb, Fv, E and Fc perpendicular to grain. E is entered as E / 1,000,000 "
        "(1,800,000 is ");
    // Starts in lowercase because it finishes entry 11's sentence. Its example follows the rule E
    // / 1,000,000: 1,600,000 / 1,000,000 = 1.6.
    manual[12] = ManualLines(
        "entered as 1.8). The other three values are entered in psi. Example: for an E of 1,600,000 psi enter 1.6, "
        "and for an Fb of 1,350 psi enter 1350.\n"
        "\n"
        "A set of custom values can be kept for later work. Type a name and grade in the Species and Grade box "
        "first, then save: the values go to a file with the extension .VAL, and opening that file from the custom "
        "values form's file menu brings them back. Keep one file for each product or grade, named so that you can "
        "find it again.\n"
        "\n");
    // Ends in a blank line like 11 and 12. No other topic joins entry 13, so its text is the last
    // this topic shows.
    manual[13] = ManualLines(
        "The Species and Grade box also documents the values on the printout, so fill it in even when you do not "
        "save them.\n"
        "\n"
        "CALCULATE lists the acceptable depths on buttons, or shows a message when none fits. The breadth and depth "
        "boxes may be edited even then: type the size you have in mind and press OK or Enter to test the custom "
        "beam.\n"
        "\n"
        "LVL, PSL and LSL products are tested like custom values. Their values change from time to time, and it is "
        "up to you to keep them current with the manufacturer's literature. The save-as-default button keeps the "
        "values you entered, and the product saved last comes first the next time.\n"
        "\n");
}

}  // namespace kelvorin::shell::manual
