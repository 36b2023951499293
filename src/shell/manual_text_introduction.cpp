// The manual's opening topics: the recommended books, the overview and the
// navigation between forms.

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {
namespace {

// Writes only entry 4, the list of reference books. The helpers in this anonymous namespace can be
// reached only through WriteIntroduction.
void WriteBooks(state::ManualText& manual)
{
    // Each book is a numbered line, with its publisher and any note on tab-indented lines below
    // it. The curly apostrophe and the registered sign are the topic's only non-ASCII characters.
    // ManualLines changes nothing but '\n', so they reach the entry as whatever bytes the
    // compiler's execution character set gives them.
    manual[4] = ManualLines(
        "RECOMMENDED BOOKS FOR KELVORIN USERS:\n"
        "\n"
        "Kelvorin does the arithmetic of beam and column design, but the design itself rests on the codes and "
        "handbooks below. Keep them at hand when you review a design, look up a provision the program refers to, or "
        "check a value it reports.\n"
        "\n"
        "1.\tINTERNATIONAL BUILDING CODE (IBC), or INTERNATIONAL RESIDENTIAL CODE (IRC), current edition\n"
        "\t(or Code in force in user’s jurisdiction)\n"
        "\tInternational Code Council\n"
        "\n"
        "2.\tSIMPLIFIED ENGINEERING FOR ARCHITECTS AND BUILDERS\n"
        "\tWiley & Sons\n"
        "\n"
        "3.\tNATIONAL DESIGN SPECIFICATION ®, Design Values For Wood Construction\n"
        "\t(or your local Wood Products Association Design Manual)\n"
        "\tAmerican Forest & Paper Association\n"
        "\n"
        "4.\tMANUAL OF STEEL CONSTRUCTION\n"
        "\tAmerican Institute of Steel Construction, Inc.\n"
        "\n"
        "Order the edition that matches the code your design must meet, directly from the publisher or through a "
        "technical bookseller.\n"
        "\n");
}

// Writes entries 5 to 8, one topic split over four consecutive strings. The heading appears only
// in entry 5, so the later entries read as its continuation.
void WriteOverview(state::ManualText& manual)
{
    // These load counts (six point and five partial uniform loads on a simple span) are the same
    // limits stated in the loads topic, entries 15 and 16, and a change to one must be carried to
    // the other. The overhanging counts add up to the same totals: 4 + 2 = 6 point loads and 3 + 2
    // = 5 partial uniform loads.
    manual[5] = ManualLines(
        "OVERVIEW\n"
        "\n"
        "Kelvorin designs simple span beams and beams overhanging one support. Live loads are checked together with "
        "total loads for deflection, and a dozen total and live loads can be evaluated on one beam.\n"
        "\n"
        "Wood members may be sawn lumber and timbers, rectangular or round, glued-laminated beams and headers, or "
        "structural composite lumber. Steel members may be wide-flange, standard and channel shapes, rectangular "
        "tubes, and single or double flitch plates. Every finished design ends in a data record: a one-page summary "
        "that you print, copy to the clipboard or save to a file.\n"
        "\n"
        "CRITERIA FORM 1\n"
        "\n"
        "Every beam starts on Criteria Form 1, and the loads a beam can carry depend on the span type chosen there:\n"
        "\n"
        "Simple span beam:\n"
        "\t1 uniform, 6 point and 5 partial uniform loads.\n"
        "\n"
        "Overhanging beam:\n"
        "\ton the backspan 1 uniform, 4 point and 3 partial uniform loads;\n"
        "\ton the overhang 2 point and 2 partial uniform loads, one of which may serve as a uniform load on the "
        "overhang.\n"
        "\n"
        "Hips and valleys:\n"
        "\t1 uniformly increasing load on a simple span plus one normal uniform load.\n"
        "\n");
    // Covers the species and grade paragraphs. The favorite species group mentioned here is kept
    // under the defaults of the Options menu listed in entry 9.
    manual[6] = ManualLines(
        "A dozen species groupings give fifty-two species in No.1 and No.2 grades, with the values of the most "
        "recent NDS of the American Wood Council; earlier NDS editions may be chosen.\n"
        "\n"
        "Custom species values may be entered for 2x, multiple 2x, 4x and 6x+ sawn lumber, for glued-laminated beams "
        "and for glued-laminated headers (an industrial grade with exact breadths of 3-1/2 and 5-1/2 inches).\n"
        "\n"
        "Glued-laminated beams come in two species groupings with four grades each, two of them for overhanging "
        "beams.\n"
        "\n"
        "The species grouping is chosen in the species selection of the criteria form. If you work mostly with one "
        "grouping, keep it as your favorite species group in the defaults, and each new beam starts with it.\n"
        "\n");
    // Follows the button order of a session: "OK Calculate" on the criteria form, then the form
    // chosen by material, then "OK Test" on the selection form, which leads to the report. Button
    // names are written in escaped double quotes, as are the other button and menu names in these
    // topics.
    manual[7] = ManualLines(
        "All loads and adjustments are entered on one form: the loads themselves, the duration of load, the total "
        "and live deflection limits, wet use, repetitive use and joist spacing.\n"
        "\n"
        "When the criteria are complete, press \"OK Calculate\". The program checks the entries and, when one is "
        "missing or out of range, tells you which box to correct. It then computes the beam and opens the next form "
        "for the material chosen: the selection form for the wood species groupings, the custom values form for "
        "custom values and SCL products, or the steel selection form for steel.\n"
        "\n"
        "SELECTION FORM2\n"
        "\n"
        "The selection form previews the beam candidates before a breadth or depth is chosen. It then tests the size "
        "you pick by its button, or a size you type in. \"OK Test\" runs the full check of that size and opens the "
        "report.\n"
        "\n"
        "REPORT FORM3\n"
        "\n"
        "The final report gives the total and live load reactions, the moment, the reduced maximum V, the minimum "
        "bearing area, the dead load deflection (glued-laminated beams) and the projected total and live deflections "
        "on the backspan and the overhang.\n"
        "\n");
    // Entry 8 holds only the closing paragraph of the overview.
    manual[8] = ManualLines(
        "Beside each result the report shows the base, adjusted and modifier values, so that you can follow how "
        "every value used in the check was reached.\n"
        "\n");
}

// Writes entries 9 and 10: keys and menus first, then leaving the manual and leaving the program.
void WriteNavigation(state::ManualText& manual)
{
    // The F1 to F4 list and the menu list are plain text. Nothing here ties them to the program's
    // key handling or menus, so they must be edited by hand when those change.
    manual[9] = ManualLines(
        "NAVIGATION IN Kelvorin\n"
        "\n"
        "WITHIN A FORM\n"
        "\n"
        "Move from box to box with the mouse or the TAB key. Menu commands also have access keys: hold ALT and press "
        "the underlined letter.\n"
        "\n"
        "BETWEEN FORMS\n"
        "\n"
        "Use the \"GOTO\" menu, or the keys:\n"
        "\n"
        "\tF1\tForm 1, the criteria form\n"
        "\tF2\tForm 2, the selection form\n"
        "\tF3\tForm 3, the report form\n"
        "\tF4\tthe data record\n"
        "\n"
        "The OK buttons step you through a beam calculation, one form after the other. The titles are numbered in "
        "the same order: CRITERIA FORM 1, SELECTION FORM 2, REPORT FORM 3, and the data record is form 4.\n"
        "\n"
        "A form you step away from keeps its entries. To try another load or another span, go back to the criteria "
        "form, change the box and press \"OK Calculate\" again.\n"
        "\n"
        "The criteria form's menus hold the commands of a beam session: \"File\" (new beam, save and load criteria, "
        "load and print, load a data record, the file manager, exit), \"Goto\", \"Calculator\", \"Options\" (the "
        "defaults), \"Columns\", \"Notches\", \"Help\" and \"Exit\".\n"
        "\n");
    // Describes the instant help buttons, the three ways out of the manual ("Exit Help", "Print
    // Screen" and "Back to Contents Table") and the exit prompt, whose question is given in
    // quotes.
    manual[10] = ManualLines(
        "BETWEEN APPLICATIONS\n"
        "\n"
        "Press ALT + TAB to switch between Kelvorin and your other programs.\n"
        "\n"
        "INSTANT HELP\n"
        "\n"
        "The small, gray, raised squares next to items on the forms show a short help text, a diagram or a "
        "definition of that item. Click one whenever you are unsure what a box expects.\n"
        "\n"
        "LEAVING HELP\n"
        "\n"
        "\"Exit Help\", on the menu bar or in the \"File\" menu, closes the manual and brings back the form from "
        "which you opened it, with its entries as you left them. \"Print Screen\" in the \"File\" menu prints the "
        "manual's window as it shows on the screen, and \"Back to Contents Table\" returns to the list of topics.\n"
        "\n"
        "LEAVING KELVORIN\n"
        "\n"
        "The exit commands and the close box of the main forms ask \"Do you wish to exit Kelvorin?\". OK ends the "
        "program at once, without saving; Cancel keeps the form open. Save the criteria of a beam you may need again "
        "before you leave.\n"
        "\n");
}

}  // namespace

// Fills entries 4 to 10 of the manual table. Each of the three helpers writes its own entries and
// none are shared, so the order of these calls does not change the result.
void WriteIntroduction(state::ManualText& manual)
{
    WriteBooks(manual);
    WriteOverview(manual);
    WriteNavigation(manual);
}

}  // namespace kelvorin::shell::manual
