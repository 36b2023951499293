/*
 * Builds one beam criteria record from the criteria form (Form1), the report heading form (Form7),
 * the custom values form (Form2) and the app's selection, notes and NDS edition state, then writes
 * it to a file the user picks. SaveBeamCriteria refuses while loads are unbalanced and raises the
 * session's saving flag for the rest of its run. It asks for a path before reading any form, then
 * calls CriteriaRecordFromForms, which fills the record in a fixed order: loads, which can fail on
 * a bad number, then options, shared state and the custom part. Only after a good write does the
 * record become app.criteria_record and the saved spacing option get reselected.
 */
#include "files/criteria_writer.h"

#include "criteria/hips_valleys.h"
#include "files/criteria_layout.h"
#include "files/form_texts.h"
#include "numbers/calendar_time.h"
#include "numbers/number_reading.h"
#include "numbers/rounding.h"

namespace kelvorin::files {
namespace {

using state::CriteriaRecord;

constexpr const char* kUnbalancedRefusal =
    "Kelvorin cannot save criteria when loads are unbalanced.  Please restore the loads by clicking the "
    "RESTORE button below the point loads entry boxes and then save the criteria.";

// A number box as a Single: empty is 0, any other text must be a number
// (with "." as its decimal point, wherever the file is read).
struct Numbers {
    // Once cleared, nothing sets it back, so one check after all the reads is enough. A failing
    // box reads as 0 meanwhile, and later boxes are still read.
    bool ok = true;

    float Single(const forms::Control& box) { return Single(box.Text()); }

    // Empty text returns 0 and leaves ok alone. Text that IsNumeric rejects, or whose value
    // ToSingleChecked gives back as no value, clears ok.
    float Single(const std::string& text)
    {
        if (text.empty()) return 0;
        if (!numbers::IsNumeric(text)) {
            ok = false;
            return 0;
        }
        const std::optional<float> value = numbers::ToSingleChecked(numbers::ReadNumber(text));
        if (!value) ok = false;
        return value.value_or(0);
    }

    // This has the same rules as Single, except the number must come through ToInteger as an
    // int16. Only the deflection limits use it, so a limit it cannot hold fails the whole record.
    std::int16_t Integer(const forms::Control& box)
    {
        const std::string& text = box.Text();
        if (text.empty()) return 0;
        const std::optional<std::int16_t> value =
            numbers::IsNumeric(text) ? numbers::ToInteger(numbers::ReadNumber(text)) : std::nullopt;
        if (!value) ok = false;
        return value.value_or(0);
    }
};

// The leading number of a text, 0 when there is none.
float Leading(const forms::Control& box)
{
    // Unlike Numbers, there is no IsNumeric check and ok is never touched, so text with a number
    // in front, such as "12 ft", gives 12 instead of failing.
    return numbers::ToSingle(numbers::ReadNumber(box.Text()));
}

std::int16_t Flag(const forms::Control& control)
{
    // A ticked control is stored as -1 and a clear one as 0, the record's flag convention.
    return control.IsChecked() ? std::int16_t{-1} : std::int16_t{0};
}

// Every box goes through n, so a bad box does not stop the later reads. The caller tests n.ok once
// afterwards. The point loads use controls 0 to 5 and the partial loads use 0 to 4.
void TakeLoads(const state::App& app, forms::Form& form, CriteriaRecord& r, Numbers& n)
{
    r.span_length = n.Single(form.Ctl("Span"));
    r.load_duration_factor = n.Single(form.Ctl("Dur"));
    r.uniform_total_load = n.Single(form.Ctl("UNIF"));
    r.uniform_live_load = n.Single(form.Ctl("LUNIF"));
    for (std::int16_t i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.point_total_loads[k] = n.Single(form.Ctl("PT", i));
        r.point_live_loads[k] = n.Single(form.Ctl("LPT", i));
        r.point_load_distances[k] = n.Single(form.Ctl("DIS", i));
    }
    constexpr float kEnteredZeroStart = 0.0001F;  // tells an entered 0 from an empty box
    for (std::int16_t i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.partial_total_loads[k] = n.Single(form.Ctl("PAR", i));
        r.partial_live_loads[k] = n.Single(form.Ctl("LPAR", i));
        r.partial_load_ends[k] = n.Single(form.Ctl("ENDP", i));
        const forms::Control& start = form.Ctl("BEGP", i);
        const float value = n.Single(start);
        // Single turns both an empty box and a typed 0 into 0, so a typed 0 is stored as 0.0001.
        // For example, BEGP(2) "0" is stored as 0.0001, "" as 0 and "3" as 3.
        r.partial_load_starts[k] = !start.Text().empty() && value == 0 ? kEnteredZeroStart : value;
    }
    r.tributary1 = n.Single(form.Ctl("Trib1"));
    r.tributary2 = n.Single(form.Ctl("Trib2"));
    // The roof loads as typed, not as the calculator adjusted them for slope:
    // loading the file reruns the calculator.
    r.hip_valley_total_load = n.Single(criteria::RoofLoadTextToSave(app, form, "IncTL"));
    r.hip_valley_live_load = n.Single(form.Ctl("IncLL"));
    r.hip_valley_uniform_total = n.Single(criteria::RoofLoadTextToSave(app, form, "IncUnifTL"));
    r.hip_valley_uniform_live = n.Single(form.Ctl("IncUnifLL"));
    // Deflection limits are the only Integer fields, and the only ones besides the Singles that
    // can fail the record.
    r.total_deflection_limit = n.Integer(form.Ctl("MaxDefl"));
    r.live_deflection_limit = n.Integer(form.Ctl("LMaxDefl"));
    r.roof_pitch = Leading(form.Ctl("Pitchtext"));
    const std::string& unbraced = form.Ctl("UBLtext").Text();
    // The word "Any" is stored as 0. Any other text keeps its leading number, or 0 when it has
    // none.
    r.unbraced_length = unbraced == "Any" ? 0.0F : Leading(form.Ctl("UBLtext"));
    r.overhang_unbraced_length = Leading(form.Ctl("CantUBLtext"));
}

// Nothing here can fail. Each flag is -1 or 0 from its control, and the species group is the
// list's index.
void TakeOptions(forms::Form& form, CriteriaRecord& r)
{
    r.species_group_index = form.Ctl("Combo1").ListIndex();
    r.in_grade_flag = Flag(form.Ctl("INGRADE"));
    r.wet_use_flag = Flag(form.Ctl("Wet"));
    r.repetitive_flag = Flag(form.Ctl("Rep"));
    r.spacing16_flag = Flag(form.Ctl("Ctr16"));
    r.spacing19_flag = Flag(form.Ctl("Ctr19"));
    r.spacing24_flag = Flag(form.Ctl("ctr24"));
    // 12 in. counts only with repetitive use.
    r.spacing12_flag = r.repetitive_flag != 0 ? Flag(form.Ctl("Ctr12")) : std::int16_t{0};
    r.simple_span_flag = Flag(form.Ctl("SimpleSpanbutton"));
    r.multi_span_flag = Flag(form.Ctl("Multibutton"));
    r.two_span_flag = Flag(form.Ctl("TwoSpan"));
    r.overhang_flag = Flag(form.Ctl("OHbutton"));
    r.hip_valley_flag = Flag(form.Ctl("IncButton"));
    for (std::int16_t i = 0; i < 4; ++i) r.hip_valley_area_flags[static_cast<std::size_t>(i)] = Flag(form.Ctl("Areas", i));
    r.roof_pitch_adjust_flag = Flag(form.Ctl("Roofbutton"));
    r.steel_w_flag = Flag(form.Ctl("WFbutton"));
    r.steel_s_flag = Flag(form.Ctl("SFbutton"));
    r.steel_c_flag = Flag(form.Ctl("CFbutton"));
    r.steel_mc_flag = Flag(form.Ctl("MCbutton"));
    r.steel_tube_flag = Flag(form.Ctl("TUbutton"));
    r.steel_plate_flag = Flag(form.Ctl("PLbutton"));
    r.steel_double_plate_flag = Flag(form.Ctl("DblPLbutton"));
    r.incised_flag = Flag(form.Ctl("Incised"));
    r.steel50ksi_flag = Flag(form.Ctl("ksi50"));
    r.no_self_weight_flag = Flag(form.Ctl("NoWeight"));
}

void TakeSharedState(state::App& app, CriteriaRecord& r)
{
    forms::Form& header = app.form("Form7");
    r.heading_line1 = TextOf(header, "Heading1");
    r.heading_line2 = TextOf(header, "Heading2");
    r.preparer_initials = TextOf(header, "Initialbox");
    r.selection_date = TextOf(header, "Datebox");
    // Only the record gets today's date here; the empty date box on Form7 stays empty.
    if (r.selection_date.empty()) r.selection_date = numbers::FormatTime(app.platform().Now(), "m/dd/yy");
    r.selected_member_text = app.selection.selected_member_text;
    r.selection_status_text = app.selection.selection_status_text;
    r.selected_breadth_text = app.selection.selected_breadth_text;
    r.selected_depth_text = app.selection.selected_depth_text;
    r.selected_species_text = app.selection.selected_species_text;
    r.selected_steel_text = app.selection.selected_steel_text;
    // The count comes from the record's array, so app.notes must hold at least that many lines.
    for (std::size_t i = 0; i < r.note_lines.size(); ++i) r.note_lines[i] = app.notes.note_lines[i];
    using state::Nds;
    r.nds1997_flag = app.nds.Flag(Nds::E1997);
    r.nds2001_flag = app.nds.Flag(Nds::E2001);
    r.nds2005_flag = app.nds.Flag(Nds::E2005);
    r.nds2012_flag = app.nds.Flag(Nds::E2012);
    r.nds2015_flag = app.nds.Flag(Nds::E2015);
    r.nds2018_flag = app.nds.Flag(Nds::E2018);
    r.nds2024_flag = app.nds.Flag(Nds::E2024);
}

// The custom values form, loaded hidden when it never was. Its values are
// kept as typed (cut to their four characters on writing).
void TakeCustomPart(state::App& app, CriteriaRecord& r)
{
    forms::Form& custom = app.form("Form2");
    r.custom_product_text = TextOf(custom, "Combo1");
    r.custom_fb_text = TextOf(custom, "Text1");
    r.custom_fv_text = TextOf(custom, "Text2");
    r.custom_fc_perp_text = TextOf(custom, "Text3");
    r.custom_e_text = TextOf(custom, "Text4");
    r.custom_breadth_text = TextOf(custom, "Text6");
    r.custom_depth_text = TextOf(custom, "Text7");
    r.custom_name_text = TextOf(custom, "Text5");
    r.glulam_header_flag = Flag(custom.Ctl("WidGLBHDR"));
    r.glulam_flag = Flag(custom.Ctl("WidGLB"));
    r.southern_pine_lam_flag = Flag(custom.Ctl("SPG"));
    r.dimension2x_flag = Flag(custom.Ctl("Wid2x"));
    r.dimension4x_flag = Flag(custom.Ctl("Wid4x"));
    // MSR and MEL keep the check box's Value as it is, not mapped to -1/0 like the other flags.
    r.msr_value = custom.Ctl("MSRCheckbox").Value();
    r.mel_value = custom.Ctl("MELCheckbox").Value();
    r.timber6x_flag = Flag(custom.Ctl("Wid6x"));
    r.rectangular_flag = Flag(custom.Ctl("Rectoption"));
    r.round_flag = Flag(custom.Ctl("Roundoption"));
    r.round_diameter_text = TextOf(custom, "Diam");
}

// Loads count as balanced only while both buttons show these captions; any other caption on either
// refuses the save.
bool LoadsBalanced(forms::Form& form)
{
    return form.Ctl("UBSpan").Caption() == "Unbalance Span" && form.Ctl("UBOH").Caption() == "Unbalance OH";
}

// The spacing options as a good save leaves them: 16, 19.2 and 24 in.
// stay; 12 in. stays only with repetitive use; otherwise no spacing.
void SelectSavedSpacing(forms::Form& form, const CriteriaRecord& r)
{
    // Ctr0 means no spacing. The tests run 16, then 19.2, then 24, then 12 in., so with both the
    // 24 and 12 in. flags set, ctr24 is chosen.
    const char* option = "Ctr0";
    if (r.spacing16_flag != 0) option = "Ctr16";
    else if (r.spacing19_flag != 0) option = "Ctr19";
    else if (r.spacing24_flag != 0) option = "ctr24";
    else if (r.spacing12_flag != 0) option = "Ctr12";
    form.Ctl(option).SetValue(true);
}

// Clears the saving flag on every way out.
struct SavingFlag {
    state::App& app;
    // The flag goes to -1 when this is constructed, before the file dialog opens. A refusal that
    // comes earlier never raises it.
    explicit SavingFlag(state::App& a) : app(a) { app.session.criteria_saving_flag = -1; }
    ~SavingFlag() { app.session.criteria_saving_flag = 0; }
    SavingFlag(const SavingFlag&) = delete;
    SavingFlag& operator=(const SavingFlag&) = delete;
};

}  // namespace

// Loads are read first, and a bad number returns before Form7 or Form2 is touched. A failed build
// therefore never loads the custom values form.
std::optional<CriteriaRecord> CriteriaRecordFromForms(state::App& app)
{
    forms::Form& form = app.form("Form1");
    CriteriaRecord r;
    r.marker = state::kCriteriaMarker;
    r.project_text = form.Ctl("Proj").Text();
    r.description_text = form.Ctl("Descrip").Text();
    r.beam_id_text = form.Ctl("ID").Text();
    Numbers numbers;
    TakeLoads(app, form, r, numbers);
    if (!numbers.ok) return std::nullopt;
    TakeOptions(form, r);
    TakeSharedState(app, r);
    TakeCustomPart(app, r);
    return r;
}

SaveResult SaveBeamCriteria(state::App& app)
{
    forms::Form& form = app.form("Form1");
    if (!LoadsBalanced(form)) {
        app.platform().ShowMessage(kUnbalancedRefusal);
        return SaveResult::Refused;
    }
    const SavingFlag saving(app);
    const RecordKind& kind = CriteriaKind();
    // The path comes before the forms are read, so a cancel reads nothing.
    const std::optional<std::string> path = ChooseFileToSave(app, kind);
    if (!path) return SaveResult::Cancelled;
    const std::optional<CriteriaRecord> record = CriteriaRecordFromForms(app);
    if (!record) {
        ShowSaveFailure(app, kind);
        return SaveResult::Failed;
    }
    // When the write fails, app.criteria_record and the spacing options are left as they were.
    if (!WriteRecordFile(app, kind, *path, EncodeRecord(*record, CriteriaLayout()))) return SaveResult::Failed;
    app.criteria_record = *record;
    SelectSavedSpacing(form, *record);
    app.platform().ShowMessage(SavedText("Beam Criteria saved to disk as", "    ", *path));
    return SaveResult::Saved;
}

}  // namespace kelvorin::files
