/*
 * Saves and loads the beam data record file. Saving first asks for a path. It then builds a record
 * from Form7's three header boxes, Form6's captions, the app's note lines and a steel flag,
 * encodes it with BeamDataLayout and writes it. The app's beam_data_record is replaced only after
 * the write succeeds. Loading decodes the chosen file, puts its texts into Form6 and the notes,
 * and marks the session's data record as coming from a file. That mark then decides which steel
 * flag a later save stores.
 */
#include "files/beam_data_file.h"

#include "files/beam_data_layout.h"
#include "files/form_texts.h"
#include "records/beam_record_material.h"

namespace kelvorin::files {
namespace {

using state::BeamDataRecord;

constexpr const char* kSavedNote =
    "Please Note: To reload this saved Data Record file you MUST have the Data Record Page open. You may "
    "calculate a fictious beam, if necessary, to get to the data record page. Select FILE from the menu bar, "
    "then select LOAD RECORD...";
constexpr const char* kSavedAttention =
    "ATTENTION: If you anticipate making changes to the loads or other criteria for this member in the future, "
    "SAVE this beam's CRITERIA (form 1).";

// The steel flag the record carries: a record loaded from a file keeps its
// own, a calculated one follows the last calculation.
std::int16_t SteelFlagToStore(const state::App& app)
{
    // Example: while data_record_from_file_flag is -1, a loaded record whose flag is -1 keeps -1,
    // whatever the last calculation set. Any value other than -1 is stored as 0, so the record
    // holds only -1 or 0.
    const std::int16_t flag = app.session.data_record_from_file_flag == -1 ? app.beam_data_record.steel_flag
                                                                          : app.session.steel_beam_flag;
    return flag == -1 ? std::int16_t{-1} : std::int16_t{0};
}

// An element with no value gives the empty string, so a missing text clears the caption instead of
// keeping the one shown before.
std::string Trimmed(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// Steps 5 to 9 of the load: the labels, the notes, the layout by the steel
// flag, the single captions and the stability rows.
void PutIntoForm(state::App& app, forms::Form& form, BeamDataRecord& r)
{
    for (const LabelRange& range : ReadLabels()) {
        // The LabelElement result is dereferenced without a check, so every number in ReadLabels
        // must have an element in the record.
        for (int n = range.first; n <= range.last; ++n) form.Ctl(LabelNameOf(n)).SetCaption(Trimmed(*LabelElement(r, n)));
    }
    form.Ctl("Label53").SetCaption(r.label53_text);
    // Find returns null when the form has no MnuBack. The item is disabled only when it exists.
    if (forms::Control* back = form.Find("MnuBack")) back->SetEnabled(false);
    // Copies as many lines as the app's notes hold, so the record's note_lines must be at least
    // that long.
    for (std::size_t i = 0; i < app.notes.note_lines.size(); ++i) app.notes.note_lines[i] = r.note_lines[i];
    const bool steel = r.steel_flag == -1;
    for (const char* name : {"Label32", "Label33", "Label47"}) form.Ctl(name).SetVisible(!steel);
    form.Ctl("Label176").SetVisible(steel);
    // The file keeps no caption of the bearing row nor the Fc column's
    // headings: the material its texts name gives them, as it gave them
    // when the record was filled.
    const records::RecordMaterial material = records::MaterialOfSavedRecord(steel, form.Ctl("Label6").Caption());
    form.Ctl("Label60").SetCaption(records::BearingCaption(material));
    records::ShowFcPerpHeadings(form, material);
    form.Ctl("Label175").SetCaption(r.label175_text);
    form.Ctl("Label177").SetCaption(r.label177_text);
    form.Ctl("Label176").SetCaption(r.label176_text);
    form.Ctl("Label187").SetCaption(r.label187_text);
    form.Ctl("Label133").SetCaption(r.label133_text);
    form.Ctl("Label12").SetCaption(r.label12_text.empty() ? std::string("Beam Span") : r.label12_text);
    // From here on, a save keeps the loaded record's steel flag (see SteelFlagToStore).
    app.session.data_record_from_file_flag = -1;
    // BeamDataKind also accepts the old marker. Rows 188 to 194 come from the file only for a
    // current-marker wood record. Otherwise they are blanked, so rows left over from an earlier
    // record never stay.
    const bool stabilityRows = r.marker == state::kBeamDataMarker && r.steel_flag == 0;
    for (int n = 188; n <= 194; ++n)
        form.Ctl(LabelNameOf(n)).SetCaption(stabilityRows ? Trimmed(*LabelElement(r, n)) : std::string());
}

}  // namespace

BeamDataRecord BeamDataRecordFromForms(state::App& app)
{
    BeamDataRecord r;
    r.marker = state::kBeamDataMarker;
    r.steel_flag = SteelFlagToStore(app);
    forms::Form& header = app.form("Form7");
    forms::Form& form = app.form("Form6");
    *LabelElement(r, 1) = TextOf(header, "Text1");
    *LabelElement(r, 2) = TextOf(header, "Text2");
    *LabelElement(r, 3) = TextOf(header, "Text3");
    for (const LabelRange& range : WrittenLabels()) {
        // Labels 1 to 3 come from the header form's boxes above. Starting at 4 keeps Form6's
        // Label1 to Label3 from overwriting them.
        for (int n = std::max(range.first, 4); n <= range.last; ++n)
            *LabelElement(r, n) = form.Ctl(LabelNameOf(n)).Caption();
    }
    r.label53_text = form.Ctl("Label53").Caption();
    for (std::size_t i = 0; i < r.note_lines.size(); ++i) r.note_lines[i] = app.notes.note_lines[i];
    r.label176_text = form.Ctl("Label176").Caption();
    r.label177_text = form.Ctl("Label177").Caption();
    r.label175_text = form.Ctl("Label175").Caption();
    r.label187_text = form.Ctl("Label187").Caption();
    r.label133_text = form.Ctl("Label133").Caption();
    r.label12_text = form.Ctl("Label12").Caption();
    return r;
}

SaveResult SaveDataRecord(state::App& app)
{
    const RecordKind& kind = BeamDataKind();
    const std::optional<std::string> path = ChooseFileToSave(app, kind);
    if (!path) return SaveResult::Cancelled;
    const BeamDataRecord record = BeamDataRecordFromForms(app);
    // The record is built only after a path is chosen, so a cancelled dialog reads no form. A
    // failed write leaves app.beam_data_record unchanged.
    if (!WriteRecordFile(app, kind, *path, EncodeRecord(record, BeamDataLayout()))) return SaveResult::Failed;
    app.beam_data_record = record;
    app.platform().ShowMessage("The Data Record has been saved as\r\r    " + *path + "\r\r" + kSavedNote + "\r\r" +
                               kSavedAttention);
    return SaveResult::Saved;
}

ReadOutcome OpenDataRecord(state::App& app)
{
    RecordRead read = ChooseAndReadRecord(app, BeamDataKind());
    // Cancelled, refused and failed reads return before decoding, so no label, note or flag
    // changes.
    if (read.outcome != ReadOutcome::Loaded) return read.outcome;
    BeamDataRecord record = DecodeRecord(std::move(*read.reader), BeamDataLayout());
    PutIntoForm(app, app.form("Form6"), record);
    // The record is stored only after PutIntoForm has put its texts on the form.
    app.beam_data_record = std::move(record);
    return ReadOutcome::Loaded;
}

}  // namespace kelvorin::files
