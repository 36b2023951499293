/*
 * Places the report notes on a printed record. NotesBelowRecord decides whether they print below
 * the record. PrintNotes then picks a place by record kind and prints an italic, underlined
 * "Notes" heading with seven lines a fixed step apart. Beam records take the stored note lines.
 * Other kinds read the notes form's boxes, which NotesFormLines fills from the stored lines only
 * when the form was not loaded before.
 */
#include "records/notes_lines.h"

namespace kelvorin::records {
namespace {

using state::RecordKind;

struct NotesPlace {
    double headingX;
    double top;
    double linesX;
};

constexpr NotesPlace kBelowBeam{275, 9975, 1500};
constexpr NotesPlace kBelowColumn{300, 7775, 1000};
constexpr NotesPlace kBelowStud{300, 11775, 1000};
constexpr double kLineStep = 250;

}  // namespace

std::array<std::string, 7> NotesFormLines(state::App& app)
{
    const bool wasLoaded = app.forms().IsLoaded("Form21");
    forms::Form& notes = app.form("Form21");
    std::array<std::string, 7> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        forms::Control& box = notes.Ctl("Text" + std::to_string(i + 1));
        // A form that was already loaded keeps whatever its boxes hold, even if it differs from
        // the stored lines.
        if (!wasLoaded) box.SetText(app.notes.note_lines[i]);
        lines[i] = box.Text();
    }
    return lines;
}

bool NotesBelowRecord(state::App& app, RecordKind kind)
{
    // Nothing prints anywhere unless print_notes_flag is -1.
    if (app.notes.print_notes_flag != -1) return false;
    if (kind != RecordKind::Beam) return true;
    // A calculated beam carries its notes on the load diagram; without the
    // diagram they go below the record as for a beam from a file.
    return app.session.data_record_from_file_flag == -1 || app.form("Form7").Ctl("LoadDiagram").Value() == 0;
}

bool PrintNotes(state::App& app, RecordKind kind)
{
    if (!NotesBelowRecord(app, kind)) return true;
    const NotesPlace place = kind == RecordKind::Beam ? kBelowBeam : kind == RecordKind::Stud ? kBelowStud : kBelowColumn;
    const std::array<std::string, 7> lines =
        kind == RecordKind::Beam ? app.notes.note_lines : NotesFormLines(app);
    platform::Printer& printer = app.platform().printer();
    printer.SetBold(false);
    printer.SetCurrentX(place.headingX);
    printer.SetCurrentY(place.top);
    printer.SetItalic(true);
    printer.SetUnderline(true);
    // A failed print returns at once, leaving the remaining lines unprinted.
    if (!printer.Print("Notes")) return false;
    printer.SetItalic(false);
    printer.SetUnderline(false);
    printer.SetBold(false);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        printer.SetCurrentX(place.linesX);
        // For example, a beam's third line (k = 2) prints at 9975 + 500 = 10475.
        printer.SetCurrentY(place.top + kLineStep * static_cast<double>(k));
        if (!printer.Print(lines[k])) return false;
    }
    return true;
}

}  // namespace kelvorin::records
