/*
 * Builds the clipboard text of Form6's beam data record. MakeLines fixes 43 lines of label names.
 * CaptionReader turns each line into tab-separated captions, and a line fails as a whole when any
 * of its labels is missing. BeamRecordClipboardText reads the lines in nine pieces, so a missing
 * label drops only its own piece. CopyBeamRecordToClipboard passes the joined text to
 * PutRecordOnClipboard.
 */
#include "files/beam_record_clipboard.h"

#include <array>

#include "files/record_clipboard.h"

namespace kelvorin::files {
namespace {

constexpr const char* kPsiLabel = "Label59";
constexpr const char* kPsi = " (psi)";
constexpr const char* kCopyError = "Error copying to clipboard.";
constexpr const char* kCopied =
    "Your Beam Data Record has been saved to the Windows Clipboard.\n\n"
    "Be sure to paste data into your word processing or spreadsheet application before saving another beam to "
    "the clipboard.\nFor instructions see Help.";

std::vector<std::vector<const char*>> MakeLines()
{
    std::vector<std::vector<const char*>> lines{
        {"Label132"},
        {"Label133Missing"},
        {},
        {"Label1"},
        {"Label2"},
        {"Label3"},
        {"Label4"},
        {"Label169"},
        {},
        {"Label171", "Label5", "", "", "Label173", "Label174"},
        {},
        {"Label139", "Label6"},
        {"Label60", "Label71", "Label133", "Label134", "Label135", "Label136", "Label137"},
        {"Label138", "Label12", "Label61", "Label51", "Label64", "Label53", "Label145"},
        {"", "Label142", "Label143", "Label52", "Label62", "Label144", "Label63"},
        {"", "Label56", "Label67", "Label55", "Label66", "Label130", "Label131"},
        {"", "Label54", "Label65", "Label39", "Label168", "Label140", "Label141"},
        {"", "Label57", "Label68", "Label43", "Label45", "Label146", "Label147"},
        {"", "Label58", "Label69", "Label44", "Label107", "Label148", "Label149"},
        {"Label108", "Label9", "Label10", "Label11", "Label110", "Label156", "Label161"},
        {"Label8", "Label14", "Label16", "Label18", "Label106", "Label157", "Label162"},
        {"Label7", "Label13", "Label15", "Label17", "Label109", "Label158", "Label163"},
        {"Label150", "Label111", "Label112", "Label113", "Label114", "Label159", "Label164"},
        {"Label151", "Label152", "Label153", "Label154", "Label155", "Label160", "Label165"},
        {"", "", "Label19", "Label20", "Label21", kPsiLabel},
        {"Label50", "Label23", "Label25", "Label27", "Label29", "Label167"},
        {"", "Label22", "Label24", "Label26", "Label28", "Label70"},
        {"Label30", "Label31", "Label35"},
        {"", "Label32", "Label36", "Label40"},
        {"", "Label33", "Label37"},
        {"", "Label47", "", "Label41", "Label48"},
        {"", "Label34", "Label38", "Label42", "Label46", "Label49", "Label177"},
        {"", "Label188", "Label190", "Label192"},
        {"", "Label189", "Label191", "Label193"},
        {"", "Label187", "", "Label194"},
        {"Label166", "Label72", "Label73", "Label117", "Label118", "Label170"},
        {"Label115", "Label77", "Label78", "Label116", "Label74", "Label75", "Label76"},
    };
    // Point load k and partial load k, k = 1 to 5; point load 6 alone.
    static std::array<std::array<std::string, 7>, 6> names;
    // The names array is static, so the c_str pointers pushed into lines stay valid after
    // MakeLines returns. The static in BeamClipboardLines ensures MakeLines runs only once.
    for (int k = 1; k <= 6; ++k) {
        auto& row = names[static_cast<std::size_t>(k - 1)];
        // Example: k = 1 gives Label119, Label79, Label85, Label125, Label91, Label96 and
        // Label101. For k = 6 only the first three are kept: Label124, Label84 and Label90.
        const std::array<int, 7> numbers{118 + k, 78 + k, 84 + k, 124 + k, 90 + k, 95 + k, 100 + k};
        for (std::size_t i = 0; i < numbers.size(); ++i) row[i] = "Label" + std::to_string(numbers[i]);
        std::vector<const char*> line;
        for (std::size_t i = 0; i < (k == 6 ? 3U : 7U); ++i) line.push_back(row[i].c_str());
        lines.push_back(line);
    }
    return lines;
}

// Reading a caption fails when the form has no such label.
struct CaptionReader {
    forms::Form& form;

    std::optional<std::string> Cell(const char* name) const
    {
        // An empty name is an empty cell and is never looked up.
        if (*name == '\0') return std::string();
        const forms::Control* label = form.Find(name);
        if (label == nullptr) return std::nullopt;
        std::string caption = label->Caption();
        // The name is compared by text, so any "Label59" cell gets the suffix.
        if (std::string_view(name) == kPsiLabel) caption += kPsi;
        return caption;
    }

    // The cells from `first` on, tab-separated.
    std::optional<std::string> Line(const std::vector<const char*>& cells, std::size_t first = 0) const
    {
        std::string text;
        for (std::size_t i = first; i < cells.size(); ++i) {
            const std::optional<std::string> cell = Cell(cells[i]);
            if (!cell) return std::nullopt;
            // Tabs go only between cells. An empty cell shows as two tabs side by side, and an
            // empty line gives an empty string.
            if (i > first) text += '\t';
            text += *cell;
        }
        return text;
    }

    // Lines first to last (1-based), each ended by a line feed unless it is
    // the record's last line.
    std::optional<std::string> Lines(int first, int last) const
    {
        const auto& lines = BeamClipboardLines();
        std::string text;
        for (int n = first; n <= last; ++n) {
            const std::optional<std::string> line = Line(lines[static_cast<std::size_t>(n - 1)]);
            if (!line) return std::nullopt;
            text += *line;
            // Example: Lines(40, 43) ends without a line feed, since 43 is the last line. Every
            // other range ends with one.
            if (n < static_cast<int>(lines.size())) text += '\n';
        }
        return text;
    }
};

constexpr int kPsiLine = 25;

}  // namespace

const std::vector<std::vector<const char*>>& BeamClipboardLines()
{
    static const std::vector<std::vector<const char*>> lines = MakeLines();
    return lines;
}

std::string BeamRecordClipboardText(state::App& app)
{
    const CaptionReader read{app.form("Form6")};
    const auto& lines = BeamClipboardLines();
    // The nine pieces: a piece that fails is left out, the others stay.
    std::array<std::optional<std::string>, 9> pieces{
        read.Lines(1, 11),
        read.Lines(12, 13),
        read.Lines(14, 19),
        read.Lines(20, 24),
        read.Line(lines[kPsiLine - 1], 2),
        read.Lines(28, 35),
        read.Lines(36, 37),
        read.Lines(38, 39),
        read.Lines(40, 43),
    };
    if (pieces[3]) *pieces[3] += "\t\t";  // the empty cells that open line 25
    if (pieces[4]) {
        const std::optional<std::string> rest = read.Lines(26, 27);
        pieces[4] = rest ? std::optional<std::string>(*pieces[4] + "\n" + *rest) : std::nullopt;
    }
    std::string text;
    for (const std::optional<std::string>& piece : pieces) {
        if (piece) {
            text += *piece;
        } else {
            // Each failed piece shows its own message. The remaining pieces are still joined and
            // returned.
            app.platform().ShowMessage(kCopyError, platform::MsgIcon::Exclamation);
        }
    }
    return text;
}

bool CopyBeamRecordToClipboard(state::App& app)
{
    // The text is built, with any per-piece messages shown, before the clipboard is touched.
    return PutRecordOnClipboard(app, BeamRecordClipboardText(app), kCopyError, kCopied);
}

}  // namespace kelvorin::files
