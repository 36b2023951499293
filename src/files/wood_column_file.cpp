/*
 * Saves and loads wood column records through the record form Form19, whose label captions make up
 * the record. Saving asks the notes question first, then for the path, then copies the captions
 * and writes them in the wood column layout. Loading goes through the shared record reader, sets
 * every caption, rebuilds one row title, copies the note lines and sets the report's from-file
 * flags.
 */
#include "files/wood_column_file.h"

#include "columns/wood_column_record_conditions.h"
#include "files/notes_question.h"
#include "files/record_label_fields.h"

namespace kelvorin::files {
namespace {

constexpr const char* kLoadedAsText =
    "The column data you have loaded is text and the values are not active.  You may print the report as is, but "
    "to edit values you need to re-enter the column criteria in form 1.";

}  // namespace

WoodColumnRecord WoodColumnRecordFromForm(state::App& app, std::vector<std::string> noteLines)
{
    forms::Form& form = app.form("Form19");
    WoodColumnRecord record;
    record.marker = kWoodColumnMarker;
    // ForEachLabelField pairs each text field of the layout with a control name; the captions are
    // copied as they stand.
    ForEachLabelField(record, WoodColumnLayout(), [&](const std::string& label, std::string& text) { text = form.Ctl(label).Caption(); });
    record.note_lines = std::move(noteLines);
    return record;
}

SaveResult SaveColumnRecord(state::App& app)
{
    std::optional<std::vector<std::string>> notes = NotesToStore(app, kColumnNotesQuestion);
    // Declining the notes question ends the save before any file dialog opens.
    if (!notes) return SaveResult::Cancelled;
    const RecordKind& kind = WoodColumnKind();
    const std::optional<std::string> path = ChooseFileToSave(app, kind);
    if (!path) return SaveResult::Cancelled;
    const WoodColumnRecord record = WoodColumnRecordFromForm(app, std::move(*notes));
    if (!WriteRecordFile(app, kind, *path, EncodeRecord(record, WoodColumnLayout()))) return SaveResult::Failed;
    app.platform().ShowMessage(SavedText("The Column Record has been saved as", "   ", *path));
    return SaveResult::Saved;
}

ReadOutcome OpenColumnRecord(state::App& app)
{
    RecordRead read = ChooseAndReadRecord(app, WoodColumnKind());
    // Any refusal returns here, before a label, note line or flag is changed.
    if (read.outcome != ReadOutcome::Loaded) return read.outcome;
    WoodColumnRecord record = DecodeRecord(std::move(*read.reader), WoodColumnLayout());
    forms::Form& form = app.form("Form19");
    ForEachLabelField(record, WoodColumnLayout(), [&](const std::string& label, std::string& text) { form.Ctl(label).SetCaption(text); });
    // The file keeps no title of the wet use and incising row: the
    // conditions it keeps give it, as they give it when the record is filled.
    form.Ctl("Label58").SetCaption(columns::WetUseRowTitle(columns::ConditionsOfSecondLine(record.label12)));
    for (std::size_t i = 0; i < app.notes.note_lines.size(); ++i) app.notes.note_lines[i] = record.note_lines[i];
    // Both flags are set only after every caption is in place, marking the report on the form as
    // loaded from a file.
    app.printing.wood_column_from_file_flag = -1;
    app.printing.wood_column_record_on_form = true;
    app.platform().ShowMessage(kLoadedAsText);
    return ReadOutcome::Loaded;
}

}  // namespace kelvorin::files
