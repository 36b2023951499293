// The manual's topic on the user's adjustments of a wood beam: span,
// duration of load, deflection limits, NDS edition, wet use, repetitive use
// and spacing. Entry 35, between them, belongs to the columns topic.

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {
namespace {

// Writes entries 29 and 30: the topic heading, the span rule and the duration of load factors.
void WriteSpanAndDuration(state::ManualText& manual)
{
    // In the span example, half of 3 inches at each end adds 3 inches, or 0.25 foot, to the 12
    // feet face to face, giving 12.25. The duration of load entry is a factor, so its neutral
    // value is 1.0, which is why the text stresses "not zero".
    manual[29] = ManualLines(
        "USER ADJUSTMENTS\n"
        "\n"
        "The entries of the criteria form that modify the design of a wood beam are explained below.\n"
        "\n"
        "SPAN\n"
        "\n"
        "Enter the span in decimal feet: 12 feet 3 inches is entered as 12.25. For sloping rafters, enter the span "
        "measured horizontally.\n"
        "\n"
        "The span includes the bearing. For simple spans, take the distance face to face of the supports plus half "
        "the required bearing at each end. For continuous beams, take the distance center to center of the "
        "bearings.\n"
        "\n"
        "Example: a beam rests on two walls 12 feet apart face to face and needs 3 inches of bearing at each end. "
        "Half the bearing at each end adds 1-1/2 + 1-1/2 = 3 inches, so the span is 12.25 feet.\n"
        "\n"
        "DURATION OF LOAD\n"
        "\n"
        "The default is 1.0 (not zero). Enter an increase as a factor: an increase of 15% is entered as 1.15.\n"
        "\n");
    // The percentages map to the factors the user types: 15% to 1.15, 25% to 1.25, 33-1/3% to
    // about 1.333 and 100% to 2.0. The long-term case is entered directly as 0.90.
    manual[30] = ManualLines(
        "The duration of load adjustments are:\n"
        "\n"
        "(i)\t0.90 for loads that stay for more than 10 years at full stress.\n"
        "\n"
        "(ii)\tIncreases for loads of short duration:\n"
        "\t15%\tfor two months (snow)\n"
        "\t25%\tfor seven days (roof loads)\n"
        "\t33-1/3%\tfor wind or earthquake\n"
        "\t100%\tfor impact\n"
        "\n"
        "Example: a roof beam designed for snow load takes 1.15.\n"
        "\n"
        "(iii)\tThe increases are not cumulative. Duration of load adjustments do not apply to Fc perpendicular to "
        "grain or to E.\n"
        "\n");
}

// Writes entries 31 and 32: the deflection limits, then the notes on dead load and on stricter
// limits.
void WriteDeflection(state::ManualText& manual)
{
    // In the limit table, single limits take two tabs and the double limit takes one. In the
    // example, 16 feet is 192 inches and 192 / 360 = 0.533, shown as 0.53. The 3-foot overhang is
    // doubled to 72 inches before 72 / 240 = 0.30.
    manual[31] = ManualLines(
        "MAXIMUM DEFLECTION LIMITS\n"
        "\n"
        "Deflection limits are entered as ratios of span to deflection, both in inches. Camber for glued-laminated "
        "beams is recommended at 1-1/2 times the dead load deflection. The limits for an overhang are based on twice "
        "the overhang length.\n"
        "\n"
        "MAX ALLOWABLE DEFLECTION\n"
        "\n"
        "\tL / 360 live, L / 240 total\troof members supporting plaster, and floor members\n"
        "\tL / 240\t\tceilings of other materials\n"
        "\tL / 240\t\troofs of slope 3:12 or less\n"
        "\tL / 180\t\troofs of slope 3:12 or more\n"
        "\tL / 180\t\tindustrial buildings without appearance needs\n"
        "\n"
        "Example: a floor beam of 16 feet spans 192 inches. L / 360 allows 192 / 360 = 0.53 inch of live load "
        "deflection, and L / 240 allows 192 / 240 = 0.80 inch of total load deflection. An overhang of 3 feet is "
        "judged on twice its length, 72 inches: at L / 240 it may deflect 0.30 inch.\n"
        "\n");
    // For the 16-foot beam of entry 31, the stricter L/480 limit would allow 192 / 480 = 0.40
    // inch.
    manual[32] = ManualLines(
        "Note: the dead load of seasoned lumber below 16% moisture may be reduced to 50% by hand before it is "
        "entered. When you do so, say so in the notes of the printout, so that a reviewer can follow the deflection "
        "check. Since version 2007, a dead load increase of 1.5 to 2.0 for creep applies.\n"
        "\n"
        "For long floor joists in quality work, limits of L/480 to L/960 may be chosen.\n"
        "\n");
}

// Writes entries 33, 34, 36 and 37 and skips 35. An assignment to 35 here would collide with the
// columns topic's text in that entry.
void WriteEditionAndUse(state::ManualText& manual)
{
    manual[33] = ManualLines(
        "NDS EDITION: the NDS edition (2005, 2012, 2015, 2018, 2024) is chosen under Options, Defaults. Use the "
        "edition adopted by the code in force in your jurisdiction, and calculate again any beam designed under "
        "another edition. Wood sizing with values before 2012 is no longer offered.\n"
        "\n");
    // The Cm factors named here are the Cm row of the glossary, entry 25, and the incising note
    // matches that entry's Ci row.
    manual[34] = ManualLines(
        "WET USE check box\n"
        "\n"
        "Tick Wet Use when the member's moisture content in service will be above 19% for sawn lumber, or above 16% "
        "for glued-laminated members. Wet use reduces the design values by the wet service factors Cm. Leave it "
        "clear for members that stay dry in service.\n"
        "\n"
        "The incised factor applies to incised pressure-treated wood; tick it for such members only.\n"
        "\n");
    // The 15% increase is the glossary's Cr factor, 1.15 on Fb. The example gives one member that
    // passes the thickness, spacing and sheathing tests and two that fail, one on thickness and
    // one on material.
    manual[36] = ManualLines(
        "REPETITIVE USE checkbox\n"
        "\n"
        "Repetitive use raises Fb by 15%. It applies to joists and rafters not over 4 inches thick, spaced at most "
        "24 inches apart, at least three of them, joined by sheathing. It does not apply to glued-laminated or 6x "
        "members.\n"
        "\n"
        "Example: 2x10 floor joists 16 inches on center, sheathed with plywood, qualify for repetitive use; a 6x12 "
        "beam, or a glued-laminated beam, does not.\n"
        "\n");
    // Each factor is the spacing divided by 12 inches: 16 / 12 = 1.3333, 19.2 / 12 = 1.6 and 24 /
    // 12 = 2. In the example, 40 x 1.3333 = 53.3 and 50 x 1.3333 = 66.7 PLF.
    manual[37] = ManualLines(
        "REP SPACING\n"
        "\n"
        "Loads are entered per foot, that is for members 12 inches on center. When the members are spaced wider, "
        "choose the spacing and Kelvorin multiplies all loads:\n"
        "\n"
        "\t16 inches\tby 1.3333\n"
        "\t19.2 inches\tby 1.6\n"
        "\t24 inches\tby 2\n"
        "\n"
        "Returning to the criteria form sets the loads back to 12 inches on center.\n"
        "\n"
        "Example: floor joists 16 inches on center carry 40 PSF live and 10 PSF dead load. Enter 40 PLF live and 50 "
        "PLF total, the loads on one foot of floor, and choose 16 inches: the joist is designed for 40 x 1.3333 = "
        "53.3 PLF live and 50 x 1.3333 = 66.7 PLF total.\n"
        "\n");
}

}  // namespace

// Fills entries 29 to 34, 36 and 37. The three helpers write separate entries, so the order of
// these calls does not change the result.
void WriteModifiers(state::ManualText& manual)
{
    WriteSpanAndDuration(manual);
    WriteDeflection(manual);
    WriteEditionAndUse(manual);
}

}  // namespace kelvorin::shell::manual
