#include "files/criteria_reader.h"

#include <array>
#include <utility>

#include "criteria/accepted_criteria.h"
#include "criteria/unbalanced_loads.h"
#include "files/criteria_layout.h"
#include "files/form_texts.h"
#include "numbers/number_text.h"

namespace kelvorin::files {
namespace {

using state::CriteriaRecord;
using state::Nds;

constexpr std::int16_t kMaterialCount = 10;
constexpr std::int16_t kSclPosition = 7;
constexpr std::int16_t kSteelPosition = 9;
constexpr float kEnteredZeroStart = 0.0001F;

std::string Text(float value) { return numbers::SingleText(value); }
std::string TextOrEmpty(float value) { return value == 0 ? std::string() : Text(value); }
bool On(std::int16_t flag) { return flag != 0; }
std::int16_t CheckValue(bool on) { return on ? std::int16_t{1} : std::int16_t{0}; }

// The editions in the order the edition message tests them.
struct NamedEdition {
    Nds edition;
    std::int16_t CriteriaRecord::*flag;
};
constexpr std::array<NamedEdition, 7> kMessageOrder{{{Nds::E2024, &CriteriaRecord::nds2024_flag},
                                                     {Nds::E2018, &CriteriaRecord::nds2018_flag},
                                                     {Nds::E2015, &CriteriaRecord::nds2015_flag},
                                                     {Nds::E2012, &CriteriaRecord::nds2012_flag},
                                                     {Nds::E2005, &CriteriaRecord::nds2005_flag},
                                                     {Nds::E2001, &CriteriaRecord::nds2001_flag},
                                                     {Nds::E1997, &CriteriaRecord::nds1997_flag}}};

// Everything the load will take, checked before anything changes.
bool Acceptable(const CriteriaRecord& r)
{
    if (r.species_group_index < 0 || r.species_group_index >= kMaterialCount) return false;
    return SinglesFinite(r, CriteriaLayout(), [&r](const CriteriaField& f) { return VersionTakes(r.marker, f); });
}

// Clears the suppress-reset switch on every way out.
class SuppressedReset {
public:
    explicit SuppressedReset(state::App& app) : app_(app) { app_.session.suppress_criteria_reset = -1; }
    ~SuppressedReset() { app_.session.suppress_criteria_reset = 0; }
    SuppressedReset(const SuppressedReset&) = delete;
    SuppressedReset& operator=(const SuppressedReset&) = delete;
    void End() { app_.session.suppress_criteria_reset = 0; }

private:
    state::App& app_;
};

// Steps 4 to 9: heading, identification, duration, deflection limits, then
// the material list, whose rule sets the checks that depend on it.
void TakeHeadingAndMaterial(state::App& app, forms::Form& f, const CriteriaRecord& r)
{
    forms::Form& header = app.form("Form7");
    SetTextOf(header, "Heading1", r.heading_line1);
    SetTextOf(header, "Heading2", r.heading_line2);
    SetTextOf(header, "Initialbox", r.preparer_initials);
    f.Ctl("Proj").SetText(r.project_text);
    f.Ctl("Descrip").SetText(r.description_text);
    f.Ctl("ID").SetText(r.beam_id_text);
    f.Ctl("Dur").SetText(Text(r.load_duration_factor));
    f.Ctl("Dur").SetText(r.load_duration_factor == 1 ? std::string("1.00") : TextOrEmpty(r.load_duration_factor));
    f.Ctl("MaxDefl").SetText(r.total_deflection_limit == 0 ? "" : std::to_string(r.total_deflection_limit));
    f.Ctl("LMaxDefl").SetText(r.live_deflection_limit == 0 ? "" : std::to_string(r.live_deflection_limit));
    f.Ctl("Combo1").SetListIndex(r.species_group_index);
    f.Ctl("INGRADE").SetValue(CheckValue(On(r.in_grade_flag)));
}

// The pitch, then its option, whose rule empties the pitch when it is off.
void TakePitch(forms::Form& f, const CriteriaRecord& r)
{
    f.Ctl("Pitchtext").SetText(TextOrEmpty(r.roof_pitch));
    f.Ctl("Roofbutton").SetValue(CheckValue(On(r.roof_pitch_adjust_flag)));
}

// Steps 10 to 17: the span type first, since its rule empties the load
// boxes; then the hips-and-valleys boxes, span, uniform load, pitch,
// unbraced length and steel types.
void TakeSpanTypeAndBoxes(forms::Form& f, const CriteriaRecord& r)
{
    if (r.simple_span_flag == -1) f.Ctl("SimpleSpanbutton").SetValue(true);
    else if (r.overhang_flag == -1) f.Ctl("OHbutton").SetValue(true);
    else if (r.hip_valley_flag == -1) f.Ctl("IncButton").SetValue(true);
    f.Ctl("Trib1").SetText(TextOrEmpty(r.tributary1));
    f.Ctl("Trib2").SetText(TextOrEmpty(r.tributary2));
    f.Ctl("IncTL").SetText(TextOrEmpty(r.hip_valley_total_load));
    f.Ctl("IncLL").SetText(TextOrEmpty(r.hip_valley_live_load));
    f.Ctl("IncUnifTL").SetText(TextOrEmpty(r.hip_valley_uniform_total));
    f.Ctl("IncUnifLL").SetText(TextOrEmpty(r.hip_valley_uniform_live));
    for (std::int16_t i = 0; i < 4; ++i)
        f.Ctl("Areas", i).SetValue(CheckValue(r.hip_valley_area_flags[static_cast<std::size_t>(i)] == -1));
    f.Ctl("Span").SetText(Text(r.span_length));
    f.Ctl("UNIF").SetText(TextOrEmpty(r.uniform_total_load));
    f.Ctl("LUNIF").SetText(TextOrEmpty(r.uniform_live_load));
    TakePitch(f, r);
    f.Ctl("UBLtext").SetText(Text(r.unbraced_length));
    const std::array<std::pair<const char*, std::int16_t>, 7> steel{{{"WFbutton", r.steel_w_flag},
                                                                     {"SFbutton", r.steel_s_flag},
                                                                     {"CFbutton", r.steel_c_flag},
                                                                     {"TUbutton", r.steel_tube_flag},
                                                                     {"PLbutton", r.steel_plate_flag},
                                                                     {"MCbutton", r.steel_mc_flag},
                                                                     {"DblPLbutton", r.steel_double_plate_flag}}};
    for (const auto& [name, flag] : steel) f.Ctl(name).SetValue(On(flag));
}

// Steps 18 to 21: multiple spans, whose rule empties the loads again and
// ends with the material's rule, which clears a steel beam's pitch option;
// then the pitch again and every load.
void TakeMultipleSpansAndLoads(forms::Form& f, const CriteriaRecord& r)
{
    if (r.multi_span_flag == -1) {
        f.Ctl("Multibutton").SetValue(true);
        f.Ctl(r.two_span_flag == -1 ? "TwoSpan" : "ThreeSpan").SetValue(true);
        TakePitch(f, r);
    }
    f.Ctl("UNIF").SetText(TextOrEmpty(r.uniform_total_load));
    f.Ctl("LUNIF").SetText(TextOrEmpty(r.uniform_live_load));
    for (std::int16_t i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        f.Ctl("PT", i).SetText(TextOrEmpty(r.point_total_loads[k]));
        f.Ctl("LPT", i).SetText(TextOrEmpty(r.point_live_loads[k]));
        f.Ctl("DIS", i).SetText(TextOrEmpty(r.point_load_distances[k]));
    }
    for (std::int16_t i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        f.Ctl("PAR", i).SetText(TextOrEmpty(r.partial_total_loads[k]));
        f.Ctl("LPAR", i).SetText(TextOrEmpty(r.partial_live_loads[k]));
        const float start = r.partial_load_starts[k];
        f.Ctl("BEGP", i).SetText(start == kEnteredZeroStart ? std::string("0") : TextOrEmpty(start));
        f.Ctl("ENDP", i).SetText(TextOrEmpty(r.partial_load_ends[k]));
    }
}

// Steps 22 and 23: repetitive use selects no spacing, then the stored
// spacing is selected.
void TakeRepetitiveUseAndSpacing(forms::Form& f, const CriteriaRecord& r)
{
    f.Ctl("Wet").SetValue(CheckValue(On(r.wet_use_flag)));
    f.Ctl("Rep").SetValue(CheckValue(On(r.repetitive_flag)));
    if (!f.Ctl("Rep").IsChecked()) return;
    const char* option = "Ctr0";
    if (r.spacing16_flag == -1) option = "Ctr16";
    else if (r.spacing19_flag == -1) option = "Ctr19";
    else if (r.spacing24_flag == -1) option = "ctr24";
    else if (r.spacing12_flag == -1) option = "Ctr12";
    f.Ctl(option).SetValue(true);
}

// The edition flags through the one setter: the first edition the file
// names (in the message's order) is the only one in force; none named
// leaves none.
void TakeEditions(state::App& app, const CriteriaRecord& r)
{
    for (const NamedEdition& named : kMessageOrder) {
        if (r.*named.flag == -1) {
            app.nds.SetFlag(named.edition, -1);
            return;
        }
    }
    for (Nds edition : state::kAllNds) app.nds.SetFlag(edition, 0);
}

// Step 24, files of version -12 and later.
void TakeVersion12Part(state::App& app, forms::Form& f, const CriteriaRecord& r, SuppressedReset& suppressed)
{
    f.Ctl("Incised").SetValue(CheckValue(On(r.incised_flag)));
    // Through the one setter: a file flagged 1997 makes 1997 the only
    // edition in force; one that is not clears the 1997 flag alone.
    app.nds.SetFlag(Nds::E1997, r.nds1997_flag == -1 ? std::int16_t{-1} : std::int16_t{0});
    if (f.Ctl("OHbutton").Value() != 0) f.Ctl("CantUBLtext").SetText(Text(r.overhang_unbraced_length));
    app.selection.selected_member_text = r.selected_member_text;
    app.selection.selection_status_text = r.selection_status_text;
    app.selection.saved_selection_date = r.selection_date;
    suppressed.End();
    f.Ctl("ksi50").SetValue(CheckValue(On(r.steel50ksi_flag)));
}

// Step 25, files of version -13 and later.
void TakeVersion13Part(state::App& app, forms::Form& f, const CriteriaRecord& r)
{
    for (std::size_t i = 0; i < app.notes.note_lines.size(); ++i) app.notes.note_lines[i] = r.note_lines[i];
    TakeEditions(app, r);
    const std::int16_t material = f.Ctl("Combo1").ListIndex();
    if (material == kSclPosition || material == kSteelPosition) {
        f.Ctl("Incised").SetVisible(false);
    } else if (app.session.load_and_print_flag != -1) {
        app.platform().ShowMessage(EditionMessage(r), platform::MsgIcon::Information);
    }
}

// Step 26, files of version -2007: the stored self-weight choice is the
// last assignment, so it wins over what repetitive use set.
void TakeVersion2007Part(state::App& app, forms::Form& f, const CriteriaRecord& r)
{
    app.selection.selected_breadth_text = r.selected_breadth_text;
    app.selection.selected_depth_text = r.selected_depth_text;
    app.selection.selected_species_text = r.selected_species_text;
    app.selection.selected_steel_text = r.selected_steel_text;
    f.Ctl("NoWeight").SetValue(CheckValue(On(r.no_self_weight_flag)));
}

}  // namespace

std::string EditionMessage(const CriteriaRecord& r)
{
    for (const NamedEdition& named : kMessageOrder) {
        if (r.*named.flag == -1)
            return "This criteria was saved under NDS " + std::to_string(state::NdsYear(named.edition)) +
                   " standards.";
    }
    bool allZero = true;
    for (const NamedEdition& named : kMessageOrder) allZero = allZero && r.*named.flag == 0;
    return allZero ? "This criteria was saved under NDS 2001 or earlier standards. NDS Edition unknown."
                   : "NDS standards are undetermined.";
}

ReadOutcome OpenBeamCriteria(state::App& app)
{
    const RecordKind& kind = CriteriaKind();
    RecordRead read = ChooseAndReadRecord(app, kind);
    if (read.outcome != ReadOutcome::Loaded) return read.outcome;
    const CriteriaRecord r = DecodeRecord(std::move(*read.reader), CriteriaLayout());
    if (!Acceptable(r)) {
        ShowLoadFailure(app, kind);
        return ReadOutcome::Failed;
    }

    // The order is the behaviour: a rule that resets a control runs
    // before that control is filled.
    SuppressedReset suppressed(app);
    criteria::MarkCriteriaChanged(app);
    forms::Form& f = app.form("Form1");
    TakeHeadingAndMaterial(app, f, r);
    // Choosing the span type already chosen runs nothing, so a removed
    // unbalanced load would otherwise stand over the file's loads.
    criteria::PutUnbalanceButtonsToRest(f);
    TakeSpanTypeAndBoxes(f, r);
    TakeMultipleSpansAndLoads(f, r);
    TakeRepetitiveUseAndSpacing(f, r);
    if (r.marker != kCriteriaVersion11) TakeVersion12Part(app, f, r, suppressed);
    if (r.marker == kCriteriaVersion13 || r.marker == state::kCriteriaMarker) TakeVersion13Part(app, f, r);
    if (r.marker == state::kCriteriaMarker) TakeVersion2007Part(app, f, r);
    app.criteria_record = r;
    return ReadOutcome::Loaded;
}

}  // namespace kelvorin::files
