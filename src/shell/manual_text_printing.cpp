// The manual's topics on printing beam reports and on defaults and saving.
// Entries 63 and 64, the quick print of saved criteria files, end both.

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {
namespace {

// Writes entry 18 and entry 62. The two are far apart in the table, but both cover the print font,
// and entry 62 repeats the rule that the font be no wider than Arial.
void WritePrinting(state::ManualText& manual)
{
    // The notes paragraph promises seven lines of 85 characters. The notes form sizes its boxes by
    // state::kNoteLineCount and state::kNoteLineLength, so these figures have to be kept equal to
    // those constants by hand.
    manual[18] = ManualLines(
        "PRINTING\n"
        "\n"
        "A finished beam is printed from its data record. The data record's print button opens a form where you may "
        "give an optional heading of two lines, centered at the top of the page, together with your initials and the "
        "date.\n"
        "\n"
        "The heading stays until the program ends, unless you save it as a default; it then comes back each time "
        "Kelvorin starts.\n"
        "\n"
        "The printer's own resolution is used, and the paper is printed in portrait. The output is in 9 point Arial. "
        "Another font may be chosen from the fonts menu, as long as it is no wider than Arial.\n"
        "\n"
        "Notes about the loads or the design can go with the printout: the Add Notes button takes up to seven note "
        "lines of up to 85 characters each, printed under the heading \"Notes\" when you ask for them.\n"
        "\n"
        "The data record can also be copied to the clipboard as text, its values separated by tabs, ready to paste "
        "into a word processor or a spreadsheet.\n"
        "\n");
    // Entry 62 gives the reason for the width rule: a font wider than Arial crowds the columns of
    // the data record.
    manual[62] = ManualLines(
        "Setting the print font to Arial: the print font is set under Options, Set Defaults. Choose Arial (or "
        "another font no wider than Arial) from the list, then press the save-new-defaults button to keep it for the "
        "next sessions. A wider font would crowd the columns of the data record.\n"
        "\n");
}

// Writes entries 19, 20 and 21 in table order, one paragraph group each.
void WriteDefaultsAndSaving(state::ManualText& manual)
{
    // Entry 19 describes the New command as restart_defaults.cpp carries it out. The reminder
    // title matches GoOnWithoutSaving, and the kept project name, material group, in-grade option
    // and deflection limits match KeptCriteria, so a change to either side calls for the other.
    manual[19] = ManualLines(
        "SETTING DEFAULTS and SAVING YOUR WORK\n"
        "\n"
        "Kelvorin remembers two kinds of things for you: the settings you use on every beam, which you keep as "
        "defaults, and the work on one beam, which you save to a file of its own. Both are described below.\n"
        "\n"
        "Before a new beam is started, \"New\" in the criteria form's File menu reminds you to save your work (SAVE "
        "YOUR WORK REMINDER). Answer Yes to stay and save. Answer No to start the next beam: the criteria form "
        "returns to its defaults and keeps the project name, the material group, the in-grade option and the "
        "deflection limits. When notes exist, you are asked whether to keep them for the next beam.\n"
        "\n");
    // Entry 20 lists the defaults form's settings as tab-indented rows. It then gives the four
    // pairs of uniform loads and the rule that the PSF and PLF buttons cycle them only into an
    // empty box.
    manual[20] = ManualLines(
        "DEFAULT SETTINGS\n"
        "\n"
        "The defaults form opens from Options, Defaults on the criteria form. It keeps:\n"
        "\n"
        "\ta two-line printout header and your initials\n"
        "\tyour favorite species group\n"
        "\tthe NDS edition\n"
        "\tthe printout font (Arial recommended)\n"
        "\t600 DPI printing\n"
        "\tcentered forms\n"
        "\tthe return to the same default printer\n"
        "\n"
        "It also keeps four pairs of common live and total uniform loads. On the criteria form they are cycled by "
        "clicking the PSF and PLF buttons next to the uniform load boxes, only while the box is empty. The letter A "
        "beside the boxes clears them, so that the cycle can start again.\n"
        "\n"
        "The defaults are kept in the file Kelvorin2025.ini in the program folder. When it is missing, Kelvorin "
        "starts with NDS 2018 and centered forms. The NDS edition buttons take effect at once; the other settings "
        "are kept for the next sessions when you save them.\n"
        "\n");
    // Entry 21 pairs each file extension with its contents, separated by a tab. It quotes the
    // criteria form's menu commands and shortcut keys, so renaming a command means editing it
    // here.
    manual[21] = ManualLines(
        "SAVING YOUR WORK\n"
        "\n"
        "Beam criteria, data records and custom values are saved and loaded from the file menu of the form where "
        "they were saved. A loaded data record is text only: it prints without the load diagram. A criteria file "
        "also keeps the report heading and the notes of its beam.\n"
        "\n"
        "The files carry these extensions:\n"
        "\n"
        "\t*.CRI\tbeam criteria\n"
        "\t*.VAL\tcustom values\n"
        "\t*.COL\twood column records\n"
        "\t*.SCO\tsteel column records\n"
        "\t*.CPV\tcolumn post values\n"
        "\t*.DAT\tbeam data records\n"
        "\n"
        "On the criteria form the File menu holds \"Save Criteria...\" (Ctrl+S), \"Load Criteria...\" (Ctrl+L), "
        "\"Load and Print...\" (Ctrl+P) and \"Load DataRecord...\" (Ctrl+R). To copy, move or delete these files, "
        "open Explorer from the menu of the report header form.\n"
        "\n"
        "Leaving Kelvorin saves nothing: save the criteria of every beam you may want again.\n"
        "\n");
}

// Writes entries 63 and 64, which together describe printing straight from a saved criteria file.
void WriteQuickPrint(state::ManualText& manual)
{
    manual[63] = ManualLines(
        "NEW QUICK PRINT FEATURE for SAVED CRITERIA FILES (only post 2007 files)\n"
        "\n"
        "A criteria file saved by version 2007 or later can be printed without stepping through the forms. On the "
        "criteria form, open the file menu and choose its load-and-print command, \"Load and Print...\" (Ctrl+P), "
        "then pick the criteria file.\n"
        "\n");
    // Entry 64 continues the topic that entry 63 heads: entry 63 carries the title and the
    // command, and entry 64 tells what happens after the file is picked.
    manual[64] = ManualLines(
        "The beam is recalculated from the saved criteria and the print dialog opens; the printout includes the load "
        "diagram. Older files print through their saved data record instead.\n"
        "\n"
        "Quick print is the fastest way to reprint a beam designed earlier, or to print a series of beams one after "
        "the other: each criteria file brings its own loads, span, species and options.\n"
        "\n");
}

}  // namespace

// Each helper assigns its own entries and none are shared, so the order of the three calls does
// not change the table; the calls follow the order of the topic.
void WritePrintingAndDefaults(state::ManualText& manual)
{
    WritePrinting(manual);
    WriteDefaultsAndSaving(manual);
    WriteQuickPrint(manual);
}

}  // namespace kelvorin::shell::manual
