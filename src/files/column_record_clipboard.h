#pragma once
// "&Copy to Clipboard" of the column data records: the record as lines of
// tab-separated label captions, built in pieces so that a piece whose
// labels cannot be read is left out with its error message while the
// others are copied.

#include <string>
#include <vector>

#include "state/app.h"

namespace kelvorin::files {

// A record's lines, each a list of cells; a cell is the caption of one
// label, of two labels joined ("Label15+Label21": a value and its unit), or
// empty ("").
using ClipboardLines = std::vector<std::vector<const char*>>;

// Where a piece begins: its first line and cell (1-based line, 0-based
// cell). The separator after a cell, and the line feed after a line's last
// cell, belong to that cell's piece.
struct PieceStart {
    int line;
    std::size_t cell;
};

struct ColumnClipboard {
    const char* form;
    const ClipboardLines* lines;
    std::vector<PieceStart> pieces;  // the first starts at line 1, cell 0
    const char* error;               // "Error copying to wood column clipboard."
    const char* copied;              // the information box's text
};

// The 28 lines of the wood column data record.
const ClipboardLines& WoodColumnClipboardLines();
const ColumnClipboard& WoodColumnClipboard();

// The 24 lines of the steel column data record: the wood record's first
// 19, then the check table.
const ClipboardLines& SteelColumnClipboardLines();
const ColumnClipboard& SteelColumnClipboard();

// The text of the record's form, piece by piece; each piece that fails
// shows the record's error message and is left out.
std::string ColumnClipboardText(state::App& app, const ColumnClipboard& copy);

// Builds the text, puts it on the clipboard and tells the user; a failed
// clipboard shows the error message and no information box. False when
// the clipboard refused the text.
bool CopyColumnRecordToClipboard(state::App& app, const ColumnClipboard& copy);
bool CopyWoodColumnToClipboard(state::App& app);
bool CopySteelColumnToClipboard(state::App& app);

}  // namespace kelvorin::files
