// The manual's topic on the flow of a beam calculation, form by form.

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {

// Writes entries 38 to 41, the run the flow topic joins in order with nothing between. Each entry
// therefore ends in a blank line to keep the joined paragraphs apart.
void WriteFlow(state::ManualText& manual)
{
    // Covers the criteria form and the branches to the custom values and steel selection forms;
    // the selection form's part begins in entry 39.
    manual[38] = ManualLines(
        "CALCULATION FLOW   Understanding Kelvorin\n"
        "\n"
        "A beam passes through three forms before it becomes a data record. Knowing what each form computes helps "
        "you read the results and find the cause when a size does not pass.\n"
        "\n"
        "CRITERIA FORM1\n"
        "\n"
        "When you press \"OK Calculate\" on the criteria form, the program computes the reactions and the maximum "
        "moment. From the required section modulus it picks candidates from the size table for two species, and "
        "glued-laminated beams in two grades. Each candidate is tested for shear and deflection. This is the preview "
        "you see when the selection form opens.\n"
        "\n"
        "For custom values and SCL products the custom values form opens in place of the selection form, and for "
        "steel the steel selection form. Each of them tests the size you choose and leads to the same kind of "
        "report.\n"
        "\n");
    // The list of what the calculation leaves out is tab-indented, one item per line, like the
    // manual's other lists.
    manual[39] = ManualLines(
        "SELECTION FORM2\n"
        "\n"
        "When you test a size, the program adds the beam weight to the moment. It adjusts Fb, E, Fv and Fc for "
        "duration, repetitive use, size and wet use, and reduces the required shear as the code allows. It computes "
        "the total and live deflections on the backspan and the overhang. Then it repeats all of this for the next "
        "smaller depth, so that you learn when a shallower beam would also do.\n"
        "\n"
        "Not included in the calculation:\n"
        "\n"
        "\ttemperature\n"
        "\tfire retardant\n"
        "\tpitch adjustment for snow loads\n"
        "\tnegative loads, such as uplift\n"
        "\tlive load reductions for floor beams supporting more than 150 square feet\n"
        "\n"
        "Account for these by hand where they apply.\n"
        "\n");
    // Has no heading of its own because it continues the selection form's part begun in entry 39.
    manual[40] = ManualLines(
        "Lateral support follows NDS 4.4.1. When the compression edge of the beam is not braced along its length, "
        "enter the unbraced length Lu on the criteria form: it brings in the stability factor CL. Lu is the distance "
        "between the points where the compression edge is held sideways, for example by joists framing into the "
        "beam. On an overhanging beam the overhang has an unbraced length of its own.\n"
        "\n");
    // The last entry of this topic; entry 42 begins the NDS topic, so nothing follows it on
    // screen.
    manual[41] = ManualLines(
        "REPORT FORM3\n"
        "\n"
        "The report shows the required and the proposed section, shear and deflection, with the percentage of "
        "compliance of each.\n"
        "\n"
        "When a sawn beam fails in shear only, NDS 97 mode suggests \"no splits\" and Ch raised from 1.0 to 2.0; the "
        "data record notes it. The factor was dropped in NDS 2001.\n"
        "\n"
        "You are told when the next smaller depth also passes. The plus and minus buttons change the breadth and the "
        "depth and test again. OK leads to the data record (form 4).\n"
        "\n"
        "Each check of the report shows whether it passes or fails. The member tested and its status, OK or Fail, "
        "also show on the criteria form. On the data record the beam is printed, copied to the clipboard or saved; "
        "F4, or the Goto menu of the criteria form, returns to it later.\n"
        "\n");
}

}  // namespace kelvorin::shell::manual
