// The manual's topic on the National Design Specification and the in-grade
// testing of dimension lumber.

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {

// Fills entries 42 to 44 of the manual table, with one ManualLines call each; every assignment
// replaces what the entry held, so running it twice leaves the same text.
void WriteNds(state::ManualText& manual)
{
    // Entry 42 names the editions that can be chosen. Entry 20's defaults list and the start-up
    // form's New Items message also speak of the editions, so a change of editions should reach
    // all three texts.
    manual[42] = ManualLines(
        "NATIONAL DESIGN SPECIFICATION® (NDS) 2005, 2012, 2015, 2018 and 2024\n"
        "\n"
        "Kelvorin designs wood members by the editions 2005, 2012, 2015, 2018 and 2024 of the NDS. Not every "
        "jurisdiction has adopted 2024: check which edition your building department enforces before you choose it. "
        "The edition is chosen under Options, Defaults (see Wood Modifiers and Adjustments). The revised Southern "
        "Pine values required after June 1st, 2013 are used.\n"
        "\n"
        "IN-GRADE TESTING\n"
        "\n"
        "The design values of dimension lumber, 2 to 4 inches in breadth, come from the in-grade testing program. "
        "Its results regrouped the species into six groups instead of ten, and the values are published as reference "
        "values.\n"
        "\n");
    // Entry 43 holds the advice on reference and adjusted Fb values and the three effects of the
    // in-grade program, each in a tab-indented numbered row.
    manual[43] = ManualLines(
        "When you specify a member, or check one specified by others, state whether an Fb value is a reference or an "
        "adjusted value: an Fb value must be specified as one or the other, since the two differ by every adjustment "
        "factor that applies.\n"
        "\n"
        "GENERAL IMPACT ON LUMBER VALUES AND USE\n"
        "\n"
        "Compared with the values before the in-grade program, three general effects stand out:\n"
        "\n"
        "\t1.\tHigher bending values for 2x4 and 2x6 in the higher grades.\n"
        "\t2.\tHigher compression parallel to grain.\n"
        "\t3.\tLower bending values for deeper members.\n"
        "\n");
    // Entry 44 closes the topic with a pointer to the full specification and, like the others,
    // ends in a blank line.
    manual[44] = ManualLines(
        "The full reference is the NATIONAL DESIGN SPECIFICATION® for Wood Construction, published by the American "
        "Forest & Paper Association. Keep the edition you design with, together with its design values, beside this "
        "manual.\n"
        "\n");
}

}  // namespace kelvorin::shell::manual
