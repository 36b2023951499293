// The manual's topic on entering loads and the basic load terms.

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {

// Writes entries 14 to 17: the topic on entering loads, followed by the start of the list of load
// terms.
void WriteLoads(state::ManualText& manual)
{
    // Sets the input rules the later entries rely on: loads in pounds and no comma separators. For
    // that reason the worked examples in entries 15 to 17 give their inputs as plain numbers such
    // as 2400.
    manual[14] = ManualLines(
        "DATA ENTRY OF LOADS AND LOAD LOCATIONS\n"
        "\n"
        "A diagram of load entry opens from the small gray buttons next to the Simple Span, Overhanging and Hip & "
        "Valley buttons. It shows where each load box of the criteria form lies on the beam.\n"
        "\n"
        "Clicking a load's letter clears that load. Double-clicking inside a group's rectangle clears the whole "
        "group.\n"
        "\n"
        "There are three kinds of total load (DL + LL), each with an optional live load: point, partial uniform and "
        "uniform. Overhang loads go in the blue boxes only, and only with the Overhanging type chosen. Enter all "
        "loads in pounds, not kips, and type them without comma separators: 1,500 pounds is entered as 1500.\n"
        "\n"
        "UNIFORM LOAD\n"
        "\n"
        "The uniform load is entered in pounds per lineal foot and acts over the whole span. On an overhanging beam "
        "it lies on the backspan only, from R1 to R2.\n"
        "\n");
    // The overhang uniform load described here is the partial uniform load that entry 5 says may
    // serve as a uniform load on the overhang. Decimal feet divide the inch part by 12: 3 / 12 =
    // 0.25, and in the post example 6 / 12 = 0.5, giving 4.5.
    manual[15] = ManualLines(
        "To load the overhang of an overhanging beam uniformly, enter the load as a partial uniform load that starts "
        "at 0 (at R2) and ends at the end of the overhang.\n"
        "\n"
        "To find the uniform load from an area load, multiply the load in PSF by the tributary width in feet. "
        "Example: floor joists span 14 feet to each side of the beam, so the beam carries 7 + 7 = 14 feet of floor. "
        "With 40 PSF live and 10 PSF dead load, enter 50 x 14 = 700 PLF as the total load and 40 x 14 = 560 PLF as "
        "the live load.\n"
        "\n"
        "POINT LOADS\n"
        "\n"
        "Up to six point loads may be entered. Give each one's distance from the left support R1 in decimal feet: 3 "
        "feet 3 inches is entered as 3.25.\n"
        "\n"
        "On an overhanging beam, the point loads of the overhang are located by their distance from R2.\n"
        "\n"
        "Example: a post 4 feet 6 inches from R1 brings down 2,400 pounds, 1,600 of them live load. Enter 2400 as "
        "its total load, 1600 as its live load and 4.5 as its distance.\n"
        "\n");
    // Partial uniform loads are located from R1, with 0 at R1 and the span at R2, whereas the
    // overhang point loads in entry 15 are measured from R2. The hip and valley steps use the
    // tab-indented numbered layout of the book list in entry 4.
    manual[16] = ManualLines(
        "PARTIAL UNIFORM LOADS\n"
        "\n"
        "Up to five partial uniform loads may be entered, in PLF, each with its start and its end. Enter 0 for a "
        "load that starts at R1, and the span for a load that ends at R2. Example: a wall of 300 PLF from 2 feet to "
        "8 feet is entered as 300, start 2, end 8.\n"
        "\n"
        "UNIFORMLY INCREASING LOAD\n"
        "\n"
        "Hip and valley members carry a load that grows uniformly along the span, from zero at R1 to its peak at R2. "
        "The hips and valleys box takes the contributing areas, marked with an x, the tributary lengths and the load "
        "in PSF, and one further uniform load in PLF. Its auto-calc computes the horizontal span for you. Follow the "
        "panel's steps:\n"
        "\n"
        "\t1.\tEnter the tributary lengths in feet and select the areas that load the beam.\n"
        "\t2.\tEnter the PSF load on the roof.\n"
        "\t3.\tOptionally, add a normal uniform load.\n"
        "\n"
        "Then press the panel's OK. It computes the total weight of the increasing load and fills the uniform load "
        "boxes; \"OK Calculate\" becomes available only after this.\n"
        "\n"
        "TOTAL AND LIVE LOAD TERMS\n"
        "\n"
        "TL\tTotal load: the live load plus the dead load.\n"
        "LL\tLive load, in its usual sense.\n");
    // Completes the TL, LL and DL term list begun at the end of entry 16, then gives the
    // self-weight rule. In its example, 5.125 x 12 = 61.5 square inches, divided by 144 gives
    // 0.427 square feet, and 35 x 0.427 = 14.95, shown rounded to 15 PLF.
    manual[17] = ManualLines(
        "DL\tDead load, in its usual sense.\n"
        "\n"
        "Enter the dead load of the floor, roof or wall construction that the beam carries; its own weight is added "
        "for you, as below.\n"
        "\n"
        "The weight of the beam is added automatically, at 35 pounds per cubic foot for sawn and glued-laminated "
        "members (19% moisture content); some LVL beams weigh 45 pounds per cubic foot. Example: a 5-1/8 x 12 "
        "glued-laminated beam has a section of 5.125 x 12 / 144 = 0.427 square feet and weighs 35 x 0.427 = 15 PLF. "
        "To leave the beam's own weight out, tick the \"Neglect beam self-weight\" check box.\n"
        "\n");
}

}  // namespace kelvorin::shell::manual
