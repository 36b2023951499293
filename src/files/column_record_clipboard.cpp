/*
 * Builds clipboard text from a column data record form. A fixed table of label names is read in
 * pieces, each cell becoming the captions of its labels, with cells joined by tabs and lines by
 * line feeds. The table is the wood one, or a steel one that shares the wood's first 19 lines. The
 * tables and their ColumnClipboard descriptions are function statics built on first use.
 * ColumnClipboardText runs each piece from its start to the next piece's start; a piece that names
 * a label the form lacks is dropped with the error box, while the other pieces still go in.
 */
#include "files/column_record_clipboard.h"

#include <optional>
#include <string_view>

#include "files/record_clipboard.h"

namespace kelvorin::files {
namespace {

// Each inner list is one line. An empty list still yields a line feed, and '+' joins captions with
// nothing between them.
ClipboardLines MakeWoodLines()
{
    return {
        {"Label1"},
        {"Label2"},
        {},
        {"Label8"},
        {},
        {"Label3"},
        {"Label4"},
        {"Label5"},
        {"Label6", "", "Label7"},
        {},
        {"Label9", "Label10"},
        {"Label11", "Label59"},
        {"", "Label12"},
        {},
        {"Label13", "Label14", "Label15+Label21", "Label26", "Label29+Label62", "Label63", "Label71"},
        {"", "Label16", "Label17+Label22", "Label28", "Label60+Label64", "Label72", "Label75"},
        {"", "Label18", "Label19+Label24", "Label31", "Label61+Label65", "Label73", "Label76"},
        {"", "Label20", "Label23+Label25", "Label27", "Label30", "Label74", "Label77"},
        {},
        {"Label32", "", "Label85", "Label86"},
        {"", "", "", "", "", "", "Label46", "Label47"},
        {"", "", "", "", "", "Label45", "Label48", "Label49"},
        {"", "", "Label35", "Label37", "Label44", "Label53", "Label54", "Label55"},
        {"", "Label33", "Label36", "Label38", "Label81", "Label56", "Label67"},
        {"", "Label34", "Label39", "Label50", "Label82", "Label57", "Label68"},
        {"", "Label42", "Label40", "Label51", "Label83", "Label58", "Label69", "Label70"},
        {"", "Label43", "Label41", "Label52", "Label84", "Label79", "Label80"},
        {"Label66"},
    };
}

ClipboardLines MakeSteelLines()
{
    ClipboardLines lines = MakeWoodLines();
    lines.resize(19);  // the header and data rows are the same in both
    lines.push_back({"", "", "Label35", "Label37", "Label44"});
    lines.push_back({"Label32", "Label33", "Label36", "Label50", "Label81"});
    lines.push_back({"", "Label34", "Label39", "Label38", "Label82"});
    lines.push_back({"", "Label42", "Label40", "Label51", "Label83"});
    lines.push_back({"", "Label43", "Label41", "Label52", "Label84"});
    return lines;
}

constexpr const char* kCopiedTail =
    "\n\nBe sure to paste data into your word processing or spreadsheet application before saving another column "
    "to the clipboard.\nFor instructions see Help.";

// A cell's text; nothing when the form has no such label.
std::optional<std::string> Cell(forms::Form& form, std::string_view cell)
{
    // An empty cell skips the loop and gives an empty string, not a failure; one missing label
    // fails the whole cell. Captions "12" and "ft" make "Label15+Label21" read "12ft".
    std::string text;
    while (!cell.empty()) {
        const std::size_t plus = cell.find('+');
        const forms::Control* label = form.Find(cell.substr(0, plus));
        if (label == nullptr) return std::nullopt;
        text += label->Caption();
        cell = plus == std::string_view::npos ? std::string_view() : cell.substr(plus + 1);
    }
    return text;
}

// True when (line, cell) lies strictly before a. Piece stops at the first position where this is
// false, so `to` itself opens the next piece.
bool Before(const PieceStart& a, int line, std::size_t cell)
{
    return line < a.line || (line == a.line && cell < a.cell);
}

// The cells from `from` up to (not including) `to`, with their separators.
std::optional<std::string> Piece(forms::Form& form, const ClipboardLines& lines, PieceStart from, PieceStart to)
{
    std::string text;
    const int count = static_cast<int>(lines.size());
    for (int n = from.line; n <= count; ++n) {
        const auto& cells = lines[static_cast<std::size_t>(n - 1)];
        const std::size_t first = n == from.line ? from.cell : 0;
        // An empty line gets one pass at cell 0, so it still adds its line feed and can serve as a
        // piece boundary.
        for (std::size_t i = first; i < std::max<std::size_t>(cells.size(), 1); ++i) {
            if (!Before(to, n, i)) return text;
            if (i < cells.size()) {
                const std::optional<std::string> cell = Cell(form, cells[i]);
                // One missing label discards everything gathered so far for this piece.
                if (!cell) return std::nullopt;
                text += *cell;
            }
            // A tab follows every cell but a line's last, which gets a line feed except on the
            // final line, so the text has no trailing line feed. For example, {"Label6", "",
            // "Label7"} gives caption, tab, tab, caption, line feed.
            const bool lastCell = i + 1 >= cells.size();
            if (!lastCell) text += '\t';
            else if (n < count) text += '\n';
        }
    }
    return text;
}

}  // namespace

const ClipboardLines& WoodColumnClipboardLines()
{
    static const ClipboardLines lines = MakeWoodLines();
    return lines;
}

const ColumnClipboard& WoodColumnClipboard()
{
    // Declared before copy, whose copied pointer is this string's c_str(), so that pointer stays
    // valid for the life of the program.
    static const std::string copied = std::string("Your Wood Column data record has been saved to the Windows Clipboard.") +
                                      kCopiedTail;
    static const ColumnClipboard copy{"Form19",
                                      &WoodColumnClipboardLines(),
                                      {{1, 0}, {12, 0}, {16, 1}, {24, 2}},
                                      "Error copying to wood column clipboard.",
                                      copied.c_str()};
    return copy;
}

const ClipboardLines& SteelColumnClipboardLines()
{
    static const ClipboardLines lines = MakeSteelLines();
    return lines;
}

const ColumnClipboard& SteelColumnClipboard()
{
    static const std::string copied =
        std::string("Your Steel Column data record has been saved to the Windows Clipboard.") + kCopiedTail;
    static const ColumnClipboard copy{"Form23",
                                      &SteelColumnClipboardLines(),
                                      {{1, 0}, {12, 0}, {16, 1}, {23, 3}},
                                      "Error copying to steel column clipboard.",
                                      copied.c_str()};
    return copy;
}

std::string ColumnClipboardText(state::App& app, const ColumnClipboard& copy)
{
    forms::Form& form = app.form(copy.form);
    std::string text;
    for (std::size_t k = 0; k < copy.pieces.size(); ++k) {
        // The last piece runs to the line after the last.
        const PieceStart next =
            k + 1 < copy.pieces.size() ? copy.pieces[k + 1] : PieceStart{static_cast<int>(copy.lines->size()) + 1, 0};
        // For the last piece, `next` lies past every line, so Before never stops it and Piece ends
        // at the end of the table.
        const std::optional<std::string> piece = Piece(form, *copy.lines, copy.pieces[k], next);
        if (piece) {
            text += *piece;
        } else {
            // Shown once per failed piece, so one copy can show it several times; the returned
            // text keeps the pieces that worked.
            app.platform().ShowMessage(copy.error, platform::MsgIcon::Exclamation);
        }
    }
    return text;
}

bool CopyColumnRecordToClipboard(state::App& app, const ColumnClipboard& copy)
{
    return PutRecordOnClipboard(app, ColumnClipboardText(app, copy), copy.error, copy.copied);
}

bool CopyWoodColumnToClipboard(state::App& app) { return CopyColumnRecordToClipboard(app, WoodColumnClipboard()); }

bool CopySteelColumnToClipboard(state::App& app) { return CopyColumnRecordToClipboard(app, SteelColumnClipboard()); }

}  // namespace kelvorin::files
