/*
 * Saves and restores the stud panel on Form18 as a stud column record. Saving visits every layout
 * field that ControlOfStudField maps to a control and stores its text, check value or list
 * position. Loading decodes the chosen record and refuses it when StudRecordFault finds a value
 * the panel cannot take. It then sets the controls group by group in kRestoreGroups order, letting
 * each control's own rules fire before later ones are set, with FieldOfControl leading each
 * control back to its field.
 */
#include "files/stud_column_file.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "files/notes_question.h"

namespace kelvorin::files {
namespace {

constexpr const char* kLoadedText =
    "The stud column data you have loaded may printed by selecting the Report Button.";

// The order the controls are set in: each after the controls whose rules
// write into it (WindB and WindC copy into BegB, BegC and EndC; the species
// fills Fb, Fc and E; the spacing and RepWindStud set the check boxes).
const std::array<std::initializer_list<std::string_view>, 10> kRestoreGroups{{
    {"ColumnProj", "ColumnDescription", "columnID"},
    {"AxialPLFtextbox", "WindA", "WindB", "WindC"},
    {"BegA", "BegB", "BegC", "EndA", "EndB", "EndC"},
    {"WindStudHt"},
    {"BreadthCombo", "DepthCombo"},
    {"WindStudSpacing"},
    {"WindStudCombo"},
    {"WindStudFb", "WindStudFc", "WindStudE"},
    {"AxialPointTextbox", "AxialDurTextbox", "DurWindTextbox"},
    {"RepWindStud", "RepIBCCheck"},
}};

// Scans the layout through ControlOfStudField, so "WindB" finds the WindLoadBText field; a control
// with no field throws, so every name in kRestoreGroups needs an entry in kControls.
const StudColumnField& FieldOfControl(std::string_view control)
{
    for (const StudColumnField& field : StudColumnLayout())
        if (ControlOfStudField(field.name) == control) return field;
    throw std::logic_error("no stud record field for " + std::string(control));
}

// Only the exact texts "0" and "1" pass; "" or " 1" fail.
bool IsCheckDigit(const std::string& text) { return text == "0" || text == "1"; }

// Accepts -1 up to ListCount - 1: a list of 5 items takes -1 to 4.
bool ListHas(forms::Control& list, std::int16_t index) { return index >= -1 && index < list.ListCount(); }

// One control set from its field: a text box or the species list by text
// (the list's choice then runs, as picking the item would), a size list by
// position, a check box by value.
void Restore(forms::Control& control, StudColumnRecord& record, const StudColumnField& field)
{
    if (const auto* text = std::get_if<std::string StudColumnRecord::*>(&field.member)) {
        const std::string& value = record.**text;
        // A check box gets 1 only from the text "1"; any other text clears it.
        if (control.Kind() == forms::ControlKind::CheckBox) {
            control.SetValue(static_cast<std::int16_t>(value == "1" ? 1 : 0));
        } else {
            control.SetText(value);
            // Only a combo box set by text, the species list, gets the click; the size lists are
            // index fields and go through SetListIndex without one.
            if (control.Kind() == forms::ControlKind::ComboBox) control.RaiseClick();
        }
    } else if (const auto* index = std::get_if<std::int16_t StudColumnRecord::*>(&field.member)) {
        control.SetListIndex(record.**index);
    }
}

}  // namespace

StudColumnRecord StudColumnRecordFromPanel(state::App& app, std::vector<std::string> noteLines)
{
    forms::Form& form = app.form("Form18");
    StudColumnRecord record;
    record.marker = kStudColumnMarker;
    for (const StudColumnField& field : StudColumnLayout()) {
        const std::string_view name = ControlOfStudField(field.name);
        // Marker and NoteLines have no control and are skipped here; the marker is set above and
        // the notes below.
        if (name.empty()) continue;
        forms::Control& control = form.Ctl(name);
        if (const auto* text = std::get_if<std::string StudColumnRecord::*>(&field.member)) {
            // A check box is stored as its value in text, such as "1", which is what IsCheckDigit
            // later accepts.
            record.**text = control.Kind() == forms::ControlKind::CheckBox ? std::to_string(control.Value())
                                                                           : control.Text();
        } else if (const auto* index = std::get_if<std::int16_t StudColumnRecord::*>(&field.member)) {
            record.**index = control.ListIndex();
        }
    }
    record.note_lines = std::move(noteLines);
    return record;
}

SaveResult SaveStudColumnRecord(state::App& app)
{
    // The notes question comes before the file dialog; cancelling either returns Cancelled with
    // nothing written.
    std::optional<std::vector<std::string>> notes = NotesToStore(app, kStudNotesQuestion);
    if (!notes) return SaveResult::Cancelled;
    const RecordKind& kind = StudColumnKind();
    const std::optional<std::string> path = ChooseFileToSave(app, kind);
    if (!path) return SaveResult::Cancelled;
    const StudColumnRecord record = StudColumnRecordFromPanel(app, std::move(*notes));
    if (!WriteRecordFile(app, kind, *path, EncodeRecord(record, StudColumnLayout()))) return SaveResult::Failed;
    app.platform().ShowMessage(SavedText("The Stud Column Record has been saved as", "   ", *path));
    return SaveResult::Saved;
}

std::optional<std::string> StudRecordFault(state::App& app, const StudColumnRecord& record)
{
    forms::Form& form = app.form("Form18");
    // Checks run in this order, and the first failure names its field.
    if (!IsCheckDigit(record.repetitive)) return "RepetitiveValue";
    if (!IsCheckDigit(record.ibc_repetitive)) return "IbcRepetitiveValue";
    if (!ListHas(form.Ctl("BreadthCombo"), record.breadth_index)) return "BreadthIndex";
    if (!ListHas(form.Ctl("DepthCombo"), record.depth_index)) return "DepthIndex";
    return std::nullopt;
}

ReadOutcome OpenStudColumnRecord(state::App& app)
{
    const RecordKind& kind = StudColumnKind();
    RecordRead read = ChooseAndReadRecord(app, kind);
    if (read.outcome != ReadOutcome::Loaded) return read.outcome;
    StudColumnRecord record = DecodeRecord(std::move(*read.reader), StudColumnLayout());
    // Refused here before any control or note line changes; the fault's name is not shown.
    if (StudRecordFault(app, record)) {
        ShowLoadFailure(app, kind);
        return ReadOutcome::Refused;
    }
    forms::Form& form = app.form("Form18");
    for (const auto& group : kRestoreGroups)
        for (std::string_view control : group) Restore(form.Ctl(control), record, FieldOfControl(control));
    for (std::size_t i = 0; i < app.notes.note_lines.size(); ++i) app.notes.note_lines[i] = record.note_lines[i];
    app.platform().ShowMessage(kLoadedText);
    return ReadOutcome::Loaded;
}

}  // namespace kelvorin::files
