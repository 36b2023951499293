#include "files/tessivane_restore.h"

#include <algorithm>
#include <array>

#include "forms/utf8.h"
#include "notch/notch_calculation.h"
#include "notch/notch_kinds.h"
#include "notch/notch_member_lists.h"

namespace kelvorin::files {
namespace {

using R = TessivaneRecord;

constexpr const char* kToolForm = "FormTessivane";

struct TextField {
    const char* control;
    std::string R::*text;
};

// The entry boxes the record keeps, in the order of the record.
constexpr std::array<TextField, 13> kEntries{{
    {"DateTV", &R::date_text},
    {"ProjectNameTV", &R::project_name_text},
    {"DescriptionTV", &R::description_text},
    {"LocationTV", &R::location_text},
    {"MaxVtextbox", &R::max_v_text},
    {"breadthtextbox", &R::breadth_text},
    {"depthtextbox", &R::depth_text},
    {"Fvtextbox", &R::fv_text},
    {"rdTextbox", &R::rafter_depth_text},
    {"tTextbox", &R::support_breadth_text},
    {"rpTextbox", &R::pitch_text},
    {"eTextbox", &R::setback_text},
    {"dnTextbox", &R::notch_depth_text},
}};

// The result labels whose captions the record keeps; never read back.
constexpr std::array<TextField, 7> kResults{{
    {"AnLabel", &R::an_text},
    {"MinSpanLabel", &R::min_span_text},
    {"AngleLabel", &R::angle_text},
    {"AdjFvLabel", &R::adj_fv_text},
    {"CriticalfvLabel", &R::critical_fv_text},
    {"RatioFvLabel", &R::ratio_fv_text},
    {"ShearStatusLabel", &R::shear_status_text},
}};

bool Within(std::int16_t position, std::int16_t count) { return position >= -1 && position < count; }

// The position of the text among the list's items. A pick-only list
// takes no other text, an empty one included.
std::optional<std::int16_t> PositionOfText(const forms::Control& list, const std::string& text)
{
    const auto& items = list.List();
    const auto found = std::find(items.begin(), items.end(), text);
    if (found == items.end()) return std::nullopt;
    return static_cast<std::int16_t>(found - items.begin());
}

bool IsCheckValue(std::int16_t value) { return value == 0 || value == 1; }

// The lists as the member type's handler leaves them: it refills the notch
// types and the species for its member type; with no member type chosen
// they stay as they are.
std::int16_t NotchTypeCount(forms::Form& f, std::int16_t member)
{
    if (member == -1) return f.Ctl("NotchListBox").ListCount();
    return member == static_cast<std::int16_t>(notch::MemberType::SawnRound) ? std::int16_t{1} : std::int16_t{3};
}

std::int16_t SpeciesCount(const state::App& app, std::int16_t member)
{
    const bool glulam = member == -1 ? app.notch.glulam_flag == -1 : member == static_cast<std::int16_t>(notch::MemberType::GlulamRectangular);
    const std::size_t count = glulam ? notch::GlulamCombinations().size() : notch::SawnSpecies(0).size();
    return static_cast<std::int16_t>(count);
}

bool TextsFitTheirBoxes(forms::Form& f, const R& r)
{
    return std::all_of(kEntries.begin(), kEntries.end(), [&](const TextField& entry) {
        const std::int32_t maxLength = f.Ctl(entry.control).MaxLength();
        return maxLength == 0 || forms::utf8::Length(r.*entry.text) <= maxLength;
    });
}

void SetPitchEntryMode(state::App& app, forms::Form& f, std::int16_t flag)
{
    const bool degrees = flag == 1;
    app.notch.degrees_flag = degrees ? std::int16_t{-1} : std::int16_t{0};
    f.Ctl("RPtoDegreeCmd").SetCaption(degrees ? "in Degrees <>" : "to 12 Pitch <>");
}

}  // namespace

TessivaneRecord TessivaneRecordFromForm(state::App& app)
{
    forms::Form& f = app.form(kToolForm);
    R r;
    r.marker = kTessivaneMarker;
    for (const TextField& entry : kEntries) r.*entry.text = f.Ctl(entry.control).Text();
    for (const TextField& result : kResults) r.*result.text = f.Ctl(result.control).Caption();
    r.member_type_index = f.Ctl("MemberListBox").ListIndex();
    r.species_index = f.Ctl("SpecieCombo").ListIndex();
    r.notch_type_index = f.Ctl("NotchListBox").ListIndex();
    r.nds_year_text = f.Ctl("NDSyearList").Text();
    r.wet_use_value = f.Ctl("WetUseCheckbox").Value();
    r.no_split_value = f.Ctl("NoSplitCheckbox").Value();
    r.duration_text = f.Ctl("DurListbox").Text();
    r.pitch_in_degrees_flag = app.notch.degrees_flag == -1 ? std::int16_t{1} : std::int16_t{0};
    return r;
}

bool TessivaneRecordFits(state::App& app, const TessivaneRecord& r)
{
    forms::Form& f = app.form(kToolForm);
    const std::int16_t member = r.member_type_index;
    return Within(member, f.Ctl("MemberListBox").ListCount()) &&
           Within(r.species_index, SpeciesCount(app, member)) &&
           Within(r.notch_type_index, NotchTypeCount(f, member)) &&
           PositionOfText(f.Ctl("NDSyearList"), r.nds_year_text) &&
           PositionOfText(f.Ctl("DurListbox"), r.duration_text) && IsCheckValue(r.wet_use_value) &&
           IsCheckValue(r.no_split_value) && TextsFitTheirBoxes(f, r);
}

void RestoreTessivaneRecord(state::App& app, const TessivaneRecord& r)
{
    forms::Form& f = app.form(kToolForm);
    // The entry check judges the focused box, not the box a step sets: with
    // the focus in the member type list, as when a user chooses a member,
    // it leaves the boxes the restore and its handlers rewrite alone.
    app.forms().SetFocus(f.Ctl("MemberListBox"));
    // The order is the behaviour: the member type empties the boxes that
    // depend on it, the breadth refills the species list, the edition
    // empties Fv, and the dn tool's boxes recompute e and dn, each before
    // the record's own value is set.
    f.Ctl("DateTV").SetText(r.date_text);
    f.Ctl("ProjectNameTV").SetText(r.project_name_text);
    f.Ctl("DescriptionTV").SetText(r.description_text);
    f.Ctl("LocationTV").SetText(r.location_text);
    f.Ctl("MemberListBox").SetListIndex(r.member_type_index);
    f.Ctl("MaxVtextbox").SetText(r.max_v_text);
    f.Ctl("breadthtextbox").SetText(r.breadth_text);
    f.Ctl("depthtextbox").SetText(r.depth_text);
    f.Ctl("SpecieCombo").SetListIndex(r.species_index);
    f.Ctl("NDSyearList").SetListIndex(*PositionOfText(f.Ctl("NDSyearList"), r.nds_year_text));
    f.Ctl("Fvtextbox").SetText(r.fv_text);
    f.Ctl("WetUseCheckbox").SetValue(r.wet_use_value);
    f.Ctl("NoSplitCheckbox").SetValue(r.no_split_value);
    f.Ctl("DurListbox").SetListIndex(*PositionOfText(f.Ctl("DurListbox"), r.duration_text));
    f.Ctl("NotchListBox").SetListIndex(r.notch_type_index);
    f.Ctl("rdTextbox").SetText(r.rafter_depth_text);
    f.Ctl("tTextbox").SetText(r.support_breadth_text);
    SetPitchEntryMode(app, f, r.pitch_in_degrees_flag);
    f.Ctl("rpTextbox").SetText(r.pitch_text);
    f.Ctl("eTextbox").SetText(r.setback_text);
    f.Ctl("dnTextbox").SetText(r.notch_depth_text);
    // The results shown come from a calculation of the inputs before.
    notch::ClearNotchResults(app);
}

}  // namespace kelvorin::files
