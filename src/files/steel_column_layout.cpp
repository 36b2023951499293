/*
 * Describes the steel column record's bytes and its file kind for the shared record code. The
 * layout table is built once on first use and returned by reference. The kind gathers the file
 * filter, the dialog titles, the record length, the one accepted marker, and the texts for a wrong
 * file, a failed load and an unsaved record.
 */
#include "files/steel_column_layout.h"

namespace kelvorin::files {
namespace {

using R = SteelColumnRecord;

// Fields are packed with no gaps, each offset being the previous offset plus its length:
// Label3Text at 2 with 35 bytes puts Label4Text at 37, and NoteLines at 561 with 595 bytes ends at
// 1156, kSteelColumnRecordLength.
std::vector<SteelColumnField> MakeLayout()
{
    return {
        {"Marker", 0, 2, 1, &R::marker},
        {"Label3Text", 2, 35, 1, &R::label3},
        {"Label4Text", 37, 30, 1, &R::label4},
        {"Label5Text", 67, 25, 1, &R::label5},
        {"Label6Text", 92, 25, 1, &R::label6},
        {"Label7Text", 117, 16, 1, &R::label7},
        {"Label10Text", 133, 110, 1, &R::label10},
        {"Label12Text", 243, 85, 1, &R::label12},
        {"Label59Text", 328, 85, 1, &R::label59},
        {"Label15Text", 413, 10, 1, &R::label15},
        {"Label17Text", 423, 6, 1, &R::label17},
        {"Label19Text", 429, 6, 1, &R::label19},
        {"Label23Text", 435, 6, 1, &R::label23},
        {"Label29Text", 441, 6, 1, &R::label29},
        {"Label30Text", 447, 6, 1, &R::label30},
        {"Label36Text", 453, 6, 1, &R::label36},
        {"Label38Text", 459, 6, 1, &R::label38},
        {"Label39Text", 465, 6, 1, &R::label39},
        {"Label40Text", 471, 6, 1, &R::label40},
        {"Label41Text", 477, 6, 1, &R::label41},
        {"Label50Text", 483, 6, 1, &R::label50},
        {"Label51Text", 489, 6, 1, &R::label51},
        {"Label52Text", 495, 6, 1, &R::label52},
        {"Label60Text", 501, 6, 1, &R::label60},
        {"Label61Text", 507, 6, 1, &R::label61},
        {"Label71Text", 513, 6, 1, &R::label71},
        {"Label75Text", 519, 6, 1, &R::label75},
        {"Label76Text", 525, 6, 1, &R::label76},
        {"Label77Text", 531, 6, 1, &R::label77},
        {"Label81Text", 537, 6, 1, &R::label81},
        {"Label82Text", 543, 6, 1, &R::label82},
        {"Label83Text", 549, 6, 1, &R::label83},
        {"Label84Text", 555, 6, 1, &R::label84},
        {"NoteLines", 561, 595, 7, &R::note_lines},
    };
}

// Lines are broken with \r; the text lists the other record kinds' extensions.
constexpr const char* kWrongSteelColumnFile =
    "The file you have selected does not contain a Kelvorin Steel Column Record.  Please check to see if you "
    "selected the appropriate file.\r\r"
    "Steel Column Records have a default extension of *.SCO\r\r"
    "Wood Column Records have a default extension of *.COL\r\r"
    "Custom Value files have an extension of *.VAL\r"
    "Beam Data Records have an extension of *.DAT\r"
    "Criteria files have an extension of *.CRI";

}  // namespace

const std::vector<SteelColumnField>& SteelColumnLayout()
{
    // A function-local static, so MakeLayout runs on the first call only and every caller shares
    // the table.
    static const std::vector<SteelColumnField> layout = MakeLayout();
    return layout;
}

const RecordKind& SteelColumnKind()
{
    static const RecordKind kind{"*.SCo",
                                 "Open Steel Column Record",
                                 "Save Steel Column Record As",
                                 kSteelColumnRecordLength,
                                 {kSteelColumnMarker},
                                 kWrongSteelColumnFile,
                                 "The steel column could not be loaded.",
                                 platform::MsgIcon::Exclamation,
                                 "The Steel Column Record was Not saved to a file."};
    return kind;
}

}  // namespace kelvorin::files
