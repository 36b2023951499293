/*
 * Saves and loads steel column records through the labels of Form23. Saving asks for the notes,
 * then for a path, and only then copies each label caption into a SteelColumnRecord and encodes
 * it. Loading decodes the chosen file, writes each text back as the same label's caption, copies
 * the note lines and sets the two printing flags. ForEachLabelField supplies the label name and
 * the record text in both directions.
 */
#include "files/steel_column_file.h"

#include "files/notes_question.h"
#include "files/record_label_fields.h"

namespace kelvorin::files {
namespace {

constexpr const char* kLoadedAsText =
    "The steel column data you have loaded is text and the values are not active.  You may print the report as "
    "is, but to edit values you need to re-enter the column criteria in form 1.";

}  // namespace

SteelColumnRecord SteelColumnRecordFromForm(state::App& app, std::vector<std::string> noteLines)
{
    forms::Form& form = app.form("Form23");
    SteelColumnRecord record;
    record.marker = kSteelColumnMarker;
    ForEachLabelField(record, SteelColumnLayout(),
                      [&](const std::string& label, std::string& text) { text = form.Ctl(label).Caption(); });
    record.note_lines = std::move(noteLines);
    return record;
}

SaveResult SaveSteelColumnRecord(state::App& app)
{
    // A refusal here returns before any file dialog opens.
    std::optional<std::vector<std::string>> notes = NotesToStore(app, kColumnNotesQuestion);
    if (!notes) return SaveResult::Cancelled;
    const RecordKind& kind = SteelColumnKind();
    const std::optional<std::string> path = ChooseFileToSave(app, kind);
    if (!path) return SaveResult::Cancelled;
    const SteelColumnRecord record = SteelColumnRecordFromForm(app, std::move(*notes));
    if (!WriteRecordFile(app, kind, *path, EncodeRecord(record, SteelColumnLayout()))) return SaveResult::Failed;
    app.platform().ShowMessage(SavedText("The Steel Column Record has been saved as", "   ", *path));
    return SaveResult::Saved;
}

ReadOutcome OpenSteelColumnRecord(state::App& app)
{
    RecordRead read = ChooseAndReadRecord(app, SteelColumnKind());
    // A refused or cancelled file returns before Form23, the notes or the flags change.
    if (read.outcome != ReadOutcome::Loaded) return read.outcome;
    SteelColumnRecord record = DecodeRecord(std::move(*read.reader), SteelColumnLayout());
    forms::Form& form = app.form("Form23");
    ForEachLabelField(record, SteelColumnLayout(),
                      [&](const std::string& label, std::string& text) { form.Ctl(label).SetCaption(text); });
    // Copies app.notes' count of lines by position from the decoded lines, which the layout gives
    // seven entries.
    for (std::size_t i = 0; i < app.notes.note_lines.size(); ++i) app.notes.note_lines[i] = record.note_lines[i];
    app.printing.steel_column_from_file_flag = -1;
    app.printing.steel_column_record_on_form = true;
    app.platform().ShowMessage(kLoadedAsText);
    return ReadOutcome::Loaded;
}

}  // namespace kelvorin::files
