/*
 * Saves and loads Form18's custom wood post values as a *.CPV record: a marker, an Integer Fc, a
 * Single E and the species-and-grade text. Saving first refuses an incomplete entry. It then asks
 * for a path and keeps the dialog's default extension in the session. The boxes are converted only
 * after that, so a bad number shows the save error and nothing is written. Loading reuses the kept
 * extension, accepts only the custom post marker and refuses a non-finite E. Only then does it
 * write the three boxes.
 */
#include "files/column_post_values_file.h"

#include <cmath>
#include <optional>

#include "files/custom_values_file.h"
#include "files/record_file.h"
#include "numbers/number_reading.h"
#include "numbers/rounding.h"

namespace kelvorin::files {
namespace {

using R = state::CustomPostRecord;

constexpr const char* kCustomRefusal =
    "Please document your custom species and grade by replacing the word 'Custom' in the species list box.";
constexpr const char* kNoFc = "Please document your custom species Fc with a value.";
constexpr const char* kNoE = "Please document your custom species E with a value.";
constexpr const char* kNoSpecies = "Please document your custom species and grade in the species list box.";
constexpr const char* kSaveError = "User cancelled or Error in saving custom post values to hard drive.";
constexpr const char* kLoadError = "User cancelled or Error loading custom post values.";
constexpr const char* kWrongFile =
    "Cannot load the selected values. Please verify you are loading Custom Wood Post values with the *.CPV "
    "extension";

// A box that must hold one number; a number past the type's range fails.
std::optional<std::int16_t> IntegerOf(const std::string& text)
{
    if (!numbers::IsNumeric(text)) return std::nullopt;
    // ReadNumber is reached only after IsNumeric accepts the text.
    return numbers::ToInteger(numbers::ReadNumber(text));
}

std::optional<float> SingleOf(const std::string& text)
{
    if (!numbers::IsNumeric(text)) return std::nullopt;
    return numbers::ToSingleChecked(numbers::ReadNumber(text));
}

// The first refusal of an incomplete entry, shown with the focus in its
// box; true when the entry may be saved.
bool EntryComplete(state::App& app, forms::Form& form18)
{
    forms::Control& species = form18.Ctl("ColSpeciesCombo");
    // The exact text "Custom" is refused before any empty-box check, and the focus is not moved.
    if (species.Text() == "Custom") {
        app.platform().ShowMessage(kCustomRefusal);
        return false;
    }
    // Checked in the order Fc, E, species. Only the first empty box is reported and focused.
    for (const auto& [box, message] : {std::pair{"cFcText", kNoFc}, std::pair{"cEtext", kNoE},
                                       std::pair{"ColSpeciesCombo", kNoSpecies}}) {
        forms::Control& control = form18.Ctl(box);
        if (!control.Text().empty()) continue;
        app.platform().ShowMessage(message);
        control.SetFocus();
        return false;
    }
    return true;
}

std::optional<R> RecordFromForm(forms::Form& form18)
{
    const std::optional<std::int16_t> fc = IntegerOf(form18.Ctl("cFcText").Text());
    const std::optional<float> e = SingleOf(form18.Ctl("cEtext").Text());
    if (!fc || !e) return std::nullopt;
    // Both numbers must convert. The species text is taken as it stands, for a field of
    // kCustomPostSpeciesLength bytes.
    return R{state::kCustomPostMarker, *fc, *e, form18.Ctl("ColSpeciesCombo").Text()};
}

void ShowWrongFile(state::App& app) { app.platform().ShowMessage(kWrongFile); }

}  // namespace

const std::vector<CustomPostField>& CustomPostLayout()
{
    // The fields are contiguous: a 2-byte marker, a 2-byte Fc at 2, a 4-byte E at 4 and the text
    // from 8.
    static const std::vector<CustomPostField> layout{
        {"Marker", 0, 2, 1, &R::marker},
        {"Fc", 2, 2, 1, &R::fc},
        {"E", 4, 4, 1, &R::e},
        {"SpeciesGradeText", 8, state::kCustomPostSpeciesLength, 1, &R::species_grade_text},
    };
    return layout;
}

const RecordKind& CustomPostKind()
{
    // Only kCustomPostMarker is accepted when reading.
    static const RecordKind kind{"*.CPV",  "Open Custom Post Value File", "Save Custom Values As",
                                 state::kCustomPostRecordLength,
                                 {state::kCustomPostMarker},
                                 kWrongFile, kLoadError, platform::MsgIcon::None, kSaveError};
    return kind;
}

SaveResult SaveColumnPostValues(state::App& app)
{
    forms::Form& form18 = app.form("Form18");
    if (!EntryComplete(app, form18)) return SaveResult::Refused;
    const platform::FileDialogRequest request = SaveRequest(CustomPostKind());
    // Kept for OpenColumnPostValues, which uses it as its own dialog's default extension.
    app.session.file_dialog_default_extension = request.defaultExtension;
    const std::optional<std::string> path = app.platform().SaveFileDialog(request);
    if (!path) {
        app.platform().ShowMessage(kSaveError);
        return SaveResult::Cancelled;
    }
    // The boxes are converted after the dialog: a text that is no Integer
    // or Single (the steel "36,000") fails there, and nothing is written.
    const std::optional<R> record = RecordFromForm(form18);
    // A failed conversion and a write that does not return Saved show the same message.
    if (!record || SaveRecordFile(app.platform(), *path, EncodeRecord(*record, CustomPostLayout())) !=
                       SaveOutcome::Saved) {
        app.platform().ShowMessage(kSaveError);
        return SaveResult::Failed;
    }
    app.platform().ShowMessage(SavedText("Custom post values saved to disk as", "    ", *path));
    return SaveResult::Saved;
}

ReadOutcome OpenColumnPostValues(state::App& app)
{
    const RecordKind& kind = CustomPostKind();
    // The reader sets no default extension: the last writer's stays.
    platform::FileDialogRequest request = OpenRequest(kind);
    request.defaultExtension = app.session.file_dialog_default_extension;
    const std::optional<std::string> path = app.platform().OpenFileDialog(request);
    if (!path) {
        app.platform().ShowMessage(kLoadError);
        return ReadOutcome::Cancelled;
    }
    // Unreadable is reported as a load error. Any other outcome that is not Ok counts as a wrong
    // file.
    LoadResult loaded = LoadRecordFile(app.platform(), *path, kind.length, kind.accepted_markers);
    if (loaded.outcome == LoadOutcome::Unreadable) {
        app.platform().ShowMessage(kLoadError);
        return ReadOutcome::Failed;
    }
    // A missing file, a short one and a foreign marker hold no post values.
    if (loaded.outcome != LoadOutcome::Ok) {
        ShowWrongFile(app);
        return ReadOutcome::WrongFile;
    }
    const R r = DecodeRecord(std::move(*loaded.reader), CustomPostLayout());
    // A decoded E that is NaN or infinite is treated as a foreign file, and no box is changed.
    if (!std::isfinite(r.e)) {
        ShowWrongFile(app);
        return ReadOutcome::WrongFile;
    }
    forms::Form& form18 = app.form("Form18");
    // The boxes are written only after every check has passed, so a refused file leaves the form
    // as it was.
    form18.Ctl("cFcText").SetText(std::to_string(r.fc));
    form18.Ctl("cEtext").SetText(ModulusText(r.e));
    form18.Ctl("ColSpeciesCombo").SetText(r.species_grade_text);
    return ReadOutcome::Loaded;
}

}  // namespace kelvorin::files
