/*
 * Defines the wood column record file: a fixed table of fields, built once, and the record kind
 * that the shared file code takes its dialog texts, record length, accepted marker and messages
 * from.
 */
#include "files/wood_column_layout.h"

namespace kelvorin::files {
namespace {

using R = WoodColumnRecord;

// A plain function, so that the static in WoodColumnLayout runs it just once.
std::vector<WoodColumnField> MakeLayout()
{
    // The fields are packed end to end, each offset being the previous offset plus its width (2 +
    // 35 = 37, 37 + 30 = 67, and so on), so widening one field means moving every later offset.
    // The run of 6-byte fields from 527 ends at 719, and the note lines take 595 bytes from 919,
    // ending at 1514.
    return {
        {"Marker", 0, 2, 1, &R::marker},
        {"Label3Text", 2, 35, 1, &R::label3},
        {"Label4Text", 37, 30, 1, &R::label4},
        {"Label5Text", 67, 25, 1, &R::label5},
        {"Label6Text", 92, 25, 1, &R::label6},
        {"Label7Text", 117, 16, 1, &R::label7},
        {"Label12Text", 133, 110, 1, &R::label12},
        {"Label66Text", 243, 115, 1, &R::label66},
        {"Label86Text", 358, 14, 1, &R::label86},
        {"Label10Text", 372, 60, 1, &R::label10},
        {"Label59Text", 432, 85, 1, &R::label59},
        {"Label15Text", 517, 10, 1, &R::label15},
        {"Label17Text", 527, 6, 1, &R::label17},
        {"Label19Text", 533, 6, 1, &R::label19},
        {"Label23Text", 539, 6, 1, &R::label23},
        {"Label29Text", 545, 6, 1, &R::label29},
        {"Label30Text", 551, 6, 1, &R::label30},
        {"Label36Text", 557, 6, 1, &R::label36},
        {"Label38Text", 563, 6, 1, &R::label38},
        {"Label39Text", 569, 6, 1, &R::label39},
        {"Label40Text", 575, 6, 1, &R::label40},
        {"Label41Text", 581, 6, 1, &R::label41},
        {"Label48Text", 587, 6, 1, &R::label48},
        {"Label49Text", 593, 6, 1, &R::label49},
        {"Label50Text", 599, 6, 1, &R::label50},
        {"Label51Text", 605, 6, 1, &R::label51},
        {"Label52Text", 611, 6, 1, &R::label52},
        {"Label54Text", 617, 6, 1, &R::label54},
        {"Label55Text", 623, 6, 1, &R::label55},
        {"Label60Text", 629, 6, 1, &R::label60},
        {"Label61Text", 635, 6, 1, &R::label61},
        {"Label67Text", 641, 6, 1, &R::label67},
        {"Label68Text", 647, 6, 1, &R::label68},
        {"Label69Text", 653, 6, 1, &R::label69},
        {"Label70Text", 659, 6, 1, &R::label70},
        {"Label71Text", 665, 6, 1, &R::label71},
        {"Label75Text", 671, 6, 1, &R::label75},
        {"Label76Text", 677, 6, 1, &R::label76},
        {"Label77Text", 683, 6, 1, &R::label77},
        {"Label80Text", 689, 6, 1, &R::label80},
        {"Label81Text", 695, 6, 1, &R::label81},
        {"Label82Text", 701, 6, 1, &R::label82},
        {"Label83Text", 707, 6, 1, &R::label83},
        {"Label84Text", 713, 6, 1, &R::label84},
        {"SheathNoteText", 719, 125, 1, &R::sheath_note},
        {"SheathNote2Text", 844, 75, 1, &R::sheath_note2},
        {"NoteLines", 919, 595, 7, &R::note_lines},
    };
}

// Message text for a file that is not a column record; it lists the other record extensions to
// help the user pick the right file.
constexpr const char* kWrongColumnFile =
    "The file you have selected does not contain a Kelvorin Column Record.  Please check to see if you selected "
    "the appropriate file.\r\r"
    "Column Records have a default extension of *.COL\r\r"
    "Custom Value files have an extension of *.VAL\r"
    "Beam Data Records have an extension of *.DAT\r"
    "Criteria files have an extension of *.CRI";

}  // namespace

const std::vector<WoodColumnField>& WoodColumnLayout()
{
    // Built on first use and kept for the program's life, so callers may hold the returned
    // reference.
    static const std::vector<WoodColumnField> layout = MakeLayout();
    return layout;
}

const RecordKind& WoodColumnKind()
{
    // Holds the file pattern, the open and save titles, the record length, one accepted marker and
    // the texts shown when a file is refused, not loaded or not saved.
    static const RecordKind kind{"*.Col",
                                 "Open Column Record",
                                 "Save Column Record As",
                                 kWoodColumnRecordLength,
                                 {kWoodColumnMarker},
                                 kWrongColumnFile,
                                 "The column could not be loaded.",
                                 platform::MsgIcon::Exclamation,
                                 "The Column Record was Not saved to a file."};
    return kind;
}

}  // namespace kelvorin::files
