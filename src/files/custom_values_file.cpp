/*
 * Saves and loads the custom values form (Form2) as a fixed-length record described by a layout
 * table. A record kind supplies the file pattern, dialog titles, length, marker and failure texts.
 * Saving is refused while the criteria form's material is SCL; otherwise it picks a path, checks
 * the four value boxes and encodes the record. Loading decodes the record, rejects non-finite
 * numbers, and rejects a file without 2x or 4x while the 6x group is disabled. It then switches
 * the criteria material to custom values when a group is set, fills the groups before the values,
 * sets MEL and MSR last, and ends with a courtesy alert naming the NDS edition in force.
 */
#include "files/custom_values_file.h"

#include <algorithm>
#include <array>

#include "numbers/number_format.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvorin::files {
namespace {

using R = state::CustomValuesRecord;
using state::Nds;

// These are indexes into Form1's group option array and species list: 7 is the SCL material and 8
// is custom values.
constexpr std::int16_t kSclGroup = 7;
constexpr std::int16_t kCustomGroup = 8;

constexpr const char* kSclRefusal =
    "Please use the Save Default button to save SCL values. Use 'File, Save Values' for solid lumber and "
    "glu-lams only.";
constexpr const char* kSixByRefusal =
    "Criteria chosen in Form 1 is inappropriate for 6x members. Repetitive use does not apply to 6x beams.  "
    "Please select a different breadth group or change the repetitive use modifier on the Criteria Form 1.";
constexpr const char* kWrongValuesFile =
    "The selected file does not contain Kelvorin Custom Values.  Please check to see if you selected the "
    "appropriate file.\r\r"
    "Custom Value files have an extension of *.VAL\r\r"
    "Beam Criteria files have a default extension of *.CRI\r"
    "Column Data Records have an extension of *.COL\r"
    "Beam Data Records have the default extension of *.DAT\r\r"
    "You may have saved the file you are looking for under another filename or file type.";

std::int16_t Flag(const forms::Control& control) { return control.IsChecked() ? std::int16_t{-1} : std::int16_t{0}; }

// A value box as a Single: it must hold a number ("." its decimal point).
std::optional<float> BoxValue(const forms::Control& box)
{
    // Unlike the criteria writer, empty text gets no shortcut to 0 here; it goes to IsNumeric like
    // any other text.
    if (!numbers::IsNumeric(box.Text())) return std::nullopt;
    return numbers::ToSingleChecked(numbers::ReadNumber(box.Text()));
}

std::optional<R> RecordFromForm(state::App& app)
{
    forms::Form& f = app.form("Form2");
    R r;
    r.marker = state::kCustomValuesMarker;
    // Member pointers pair each box with its field. The first box that fails returns nothing, and
    // the boxes after it are not read.
    const std::array<std::pair<const char*, float R::*>, 4> values{
        {{"Text1", &R::fb}, {"Text2", &R::fv}, {"Text3", &R::fc_perp}, {"Text4", &R::e}}};
    for (const auto& [box, member] : values) {
        const std::optional<float> value = BoxValue(f.Ctl(box));
        if (!value) return std::nullopt;
        r.*member = *value;
    }
    r.species_grade_text = f.Ctl("Text5").Text();
    r.dimension2x_flag = Flag(f.Ctl("Wid2x"));
    r.dimension4x_flag = Flag(f.Ctl("Wid4x"));
    r.timber6x_flag = Flag(f.Ctl("Wid6x"));
    r.glulam_flag = Flag(f.Ctl("WidGLB"));
    r.glulam_header_flag = Flag(f.Ctl("WidGLBHDR"));
    r.southern_pine_flag = Flag(f.Ctl("CustomIngradeSP"));
    r.round_flag = Flag(f.Ctl("Roundoption"));
    // MEL and MSR come from the app's design value state, not from Form2's check boxes.
    r.mel_flag = app.design_values.mel_lumber_flag;
    r.msr_flag = app.design_values.msr_lumber_flag;
    return r;
}

// "#": a whole number, rounded; 0 gives an empty box.
std::string WholeText(float value) { return numbers::FormatNumber(value, "#"); }

// Tick for -1, clear for 0; any other stored value leaves the check.
void SetLumberCheck(forms::Control& check, std::int16_t flag)
{
    // The check box takes 1 for ticked, while the record stores -1.
    if (flag == -1) check.SetValue(std::int16_t{1});
    else if (flag == 0) check.SetValue(std::int16_t{0});
}

// Only the five breadth groups count; the round shape flag does not.
bool AnyGroup(const R& r)
{
    return r.dimension2x_flag != 0 || r.dimension4x_flag != 0 || r.timber6x_flag != 0 || r.glulam_flag != 0 ||
           r.glulam_header_flag != 0;
}

// The criteria form's material becomes custom values. Its rule clears the
// member selection and, when the material changes, unloads the custom
// values form: that happens before the form is filled, and a form that was
// on the screen is shown again.
void ChooseCustomMaterial(state::App& app)
{
    // Visibility is taken before the material changes, since that change may unload Form2.
    const bool shown = app.forms().IsLoaded("Form2") && app.form("Form2").Visible();
    forms::Form& criteria = app.form("Form1");
    // Both the group option and the species list move to index 8, custom values.
    criteria.Ctl("group", kCustomGroup).SetValue(true);
    criteria.Ctl("Combo1").SetListIndex(kCustomGroup);
    // The form is shown again only if it was visible before and no longer is; app.form loads it
    // again hidden, and then it is shown.
    if (shown && !(app.forms().IsLoaded("Form2") && app.form("Form2").Visible())) app.form("Form2").Show();
}

// Steps 4, 6 and 7: the breadth groups and the shape; with a group, the
// custom values frame in place of the SCL one.
void TakeGroups(forms::Form& f, const R& r)
{
    f.Ctl("Wid2x").SetValue(r.dimension2x_flag != 0);
    f.Ctl("Wid4x").SetValue(r.dimension4x_flag != 0);
    f.Ctl("Wid6x").SetValue(r.timber6x_flag != 0);
    f.Ctl("Roundoption").SetValue(r.round_flag != 0);
    f.Ctl("WidGLB").SetValue(r.glulam_flag != 0);
    f.Ctl("WidGLBHDR").SetValue(r.glulam_header_flag != 0);
    // With no group set, the frames and the LVL labels and buttons keep whatever state they had.
    if (!AnyGroup(r)) return;
    f.Ctl("Frame3D4").SetVisible(false);
    f.Ctl("Frame3D2").SetVisible(true);
    for (std::int16_t i = 0; i < 5; ++i) {
        f.Ctl("LVLab", i).SetCaption("");
        f.Ctl("LVLbut", i).SetVisible(false);
    }
}

// Steps 8 to 10: the values, the Southern Pine check, then the MEL and MSR
// checks, last because the group and Southern Pine rules clear them.
void TakeValues(state::App& app, forms::Form& f, const R& r)
{
    // These boxes show whole numbers, so an fb of 1350.4 shows "1350".
    f.Ctl("Text1").SetText(WholeText(r.fb));
    f.Ctl("Text2").SetText(WholeText(r.fv));
    f.Ctl("Text3").SetText(WholeText(r.fc_perp));
    f.Ctl("Text4").SetText(ModulusText(r.e));
    f.Ctl("Text5").SetText(r.species_grade_text);
    f.Ctl("CustomIngradeSP").SetValue(r.southern_pine_flag != 0 ? std::int16_t{1} : std::int16_t{0});
    // For MEL and then MSR, the design value state is set before its check box.
    app.design_values.mel_lumber_flag = r.mel_flag;
    SetLumberCheck(f.Ctl("MELCheckbox"), r.mel_flag);
    app.design_values.msr_lumber_flag = r.msr_flag;
    SetLumberCheck(f.Ctl("MSRCheckbox"), r.msr_flag);
}

// Pairs an edition with the question that opens its alert.
struct Alert {
    Nds edition;
    const char* question;
};

}  // namespace

const std::vector<CustomValuesField>& CustomValuesLayout()
{
    // Each entry gives a name, byte offset, width, count and member. The flags take 2 bytes, the
    // Singles 4 and the species text 30, and the fields run without gaps from 0 to 66.
    static const std::vector<CustomValuesField> layout{
        {"Marker", 0, 2, 1, &R::marker},
        {"Fb", 2, 4, 1, &R::fb},
        {"Fv", 6, 4, 1, &R::fv},
        {"FcPerp", 10, 4, 1, &R::fc_perp},
        {"E", 14, 4, 1, &R::e},
        {"SpeciesGradeText", 18, 30, 1, &R::species_grade_text},
        {"SouthernPineFlag", 48, 2, 1, &R::southern_pine_flag},
        {"Dimension2xFlag", 50, 2, 1, &R::dimension2x_flag},
        {"Dimension4xFlag", 52, 2, 1, &R::dimension4x_flag},
        {"Timber6xFlag", 54, 2, 1, &R::timber6x_flag},
        {"GlulamFlag", 56, 2, 1, &R::glulam_flag},
        {"GlulamHeaderFlag", 58, 2, 1, &R::glulam_header_flag},
        {"RoundFlag", 60, 2, 1, &R::round_flag},
        {"MsrFlag", 62, 2, 1, &R::msr_flag},
        {"MelFlag", 64, 2, 1, &R::mel_flag},
    };
    return layout;
}

const RecordKind& CustomValuesKind()
{
    static const RecordKind kind{"*.Val",
                                 "Open Custom Value File",
                                 "Save Custom Values As",
                                 state::kCustomValuesRecordLength,
                                 {state::kCustomValuesMarker},
                                 kWrongValuesFile,
                                 "The Custom Values could not be loaded.",
                                 platform::MsgIcon::Exclamation,
                                 "Custom Values were Not saved to a file."};
    return kind;
}

std::string ModulusText(float e)
{
    const std::string oneDecimal = numbers::FormatNumber(e, "#.0");
    // The one-decimal text is read back through ReadNumber and ToSingle, and it is kept only on an
    // exact match with e.
    if (numbers::ToSingle(numbers::ReadNumber(oneDecimal)) == e) return oneDecimal;
    return numbers::SingleText(e);
}

std::string CourtesyAlert(const state::NdsEdition& nds)
{
    // With no edition in force the alert asks about NDS 2001.
    static constexpr std::array<Alert, 7> kAlerts{{
        {Nds::E1997, "Courtesy Alert:      Are you loading NDS 1997 VALUES?"},
        {Nds::E2001, "Courtesy Alert:   Are you loading NDS 2001 VALUES?"},
        {Nds::E2012, "Courtesy Alert:   Are you loading NDS 2012 VALUES?"},
        {Nds::E2015, "Courtesy Alert:   Are you loading NDS 2015 VALUES?"},
        {Nds::E2024, "Courtesy Alert:   Are you loading NDS 2024 VALUES?"},
        {Nds::E2018, "Courtesy Alert:   Are you loading NDS 2018 VALUES?"},
        {Nds::E2005, "Courtesy Alert:   Are you loading NDS 2005 VALUES?"},
    }};
    // The table is searched by edition, so its order does not matter. The result is dereferenced
    // without an end check, so named must be one of the seven editions listed.
    const Nds named = nds.NamedInCaptions();
    const Alert& alert = *std::find_if(kAlerts.begin(), kAlerts.end(),
                                       [named](const Alert& candidate) { return candidate.edition == named; });
    // The same year goes into both places in the message.
    const std::string year = std::to_string(state::NdsYear(alert.edition));
    return std::string(alert.question) + "\r\rKelvorin is currently set to calculate using NDS " + year +
           " procedures.\r\rIF these are NOT NDS " + year +
           " values, either revise these values or change the correct NDS Version.\r\rTo change the NDS version:\r"
           "Return to form 1, on the menu bar select Options, select Set defaults, change the NDS version, select "
           "Save Defaults, and return to this form and re-load the values.";
}

SaveResult SaveCustomValues(state::App& app)
{
    // A nonzero value on group option 7 means the SCL material is chosen.
    if (app.form("Form1").Ctl("group", kSclGroup).Value() != 0) {
        app.platform().ShowMessage(kSclRefusal);
        return SaveResult::Refused;
    }
    const RecordKind& kind = CustomValuesKind();
    // The path comes first, so a cancel reads nothing from the form.
    const std::optional<std::string> path = ChooseFileToSave(app, kind);
    if (!path) return SaveResult::Cancelled;
    const std::optional<R> record = RecordFromForm(app);
    if (!record) {
        ShowSaveFailure(app, kind);
        return SaveResult::Failed;
    }
    if (!WriteRecordFile(app, kind, *path, EncodeRecord(*record, CustomValuesLayout()))) return SaveResult::Failed;
    app.platform().ShowMessage(SavedText("Custom values saved to disk as", "    ", *path));
    return SaveResult::Saved;
}

ReadOutcome OpenCustomValues(state::App& app)
{
    const RecordKind& kind = CustomValuesKind();
    RecordRead read = ChooseAndReadRecord(app, kind);
    // Any outcome other than Loaded is passed back unchanged.
    if (read.outcome != ReadOutcome::Loaded) return read.outcome;
    const R r = DecodeRecord(std::move(*read.reader), CustomValuesLayout());
    // The predicate accepts every field, so all of the Singles must be finite.
    if (!SinglesFinite(r, CustomValuesLayout(), [](const CustomValuesField&) { return true; })) {
        ShowLoadFailure(app, kind);
        return ReadOutcome::Failed;
    }
    // Without 2x or 4x the file needs the 6x groups, which repetitive use
    // has disabled: refused before anything is set.
    if (r.dimension2x_flag == 0 && r.dimension4x_flag == 0 && !app.form("Form2").Ctl("Wid6x").Enabled()) {
        app.platform().ShowMessage(kSixByRefusal, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                                   {.beep = true});
        return ReadOutcome::Refused;
    }
    // With no group in the file, the criteria material is left as it was.
    if (AnyGroup(r)) ChooseCustomMaterial(app);
    forms::Form& form = app.form("Form2");
    TakeGroups(form, r);
    TakeValues(app, form, r);
    // The alert is shown after every successful load, whatever edition the values came from.
    app.platform().ShowMessage(CourtesyAlert(app.nds), platform::MsgIcon::Question, platform::MsgButtons::Ok,
                               {.title = "Kelvorin Courtesy Alert"});
    return ReadOutcome::Loaded;
}

}  // namespace kelvorin::files
