// The handlers of the notch geometry: depth, edition, notch type, dn, e,
// the dn tool's boxes and the pitch mode.

#include "notch/notch_geometry.h"

#include <array>
#include <exception>
#include <string_view>

#include "forms/runtime.h"
#include "notch/notch_calculation.h"
#include "notch/notch_editions.h"
#include "notch/notch_entry_rules.h"
#include "notch/notch_kinds.h"
#include "notch/notch_member.h"
#include "notch/notch_member_lists.h"
#include "notch/notch_messages.h"
#include "notch/notch_size_entry.h"
#include "numbers/number_reading.h"

namespace kelvorin::notch {

namespace {

// Runs a handler's steps under its trap: a fault shows the handler's
// message and ends it.
template <typename Steps>
void Trapped(state::App& app, const char* message, Steps&& steps)
{
    // forms::ProgramEnd passes through so that ending the program is not shown as this handler's
    // error. Any other std::exception shows the message and skips the remaining steps.
    try {
        steps();
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        TellNotchError(app, message);
    }
}

void DepthChanged(state::App& app, forms::Form& form)
{
    // Clearing the results and checking the entry run outside the trap; only the recalculation
    // below is trapped.
    ClearNotchResults(app);
    forms::Control& depth = form.Ctl("depthtextbox");
    CheckSizeEntry(app, depth);
    // For a round member the depth is the diameter. It is copied into the breadth box, and the Fv
    // unit caption follows it.
    if (MemberTypeAt(form.Ctl("MemberListBox").ListIndex()) == MemberType::SawnRound) {
        const std::string diameter = depth.Text();  // the breadth's handler may not change it
        form.Ctl("breadthtextbox").SetText(diameter);
        form.Ctl("Label21").SetCaption(FvUnitCaption(false, numbers::ReadNumber(diameter)));
        // The wet-use caption is redrawn only while the box is ticked, because the breadth decides
        // CM.
        if (form.Ctl("WetUseCheckbox").Value() == 1) ShowWetUseCaption(form);
    }
    // The order matters. The minimum is set first, and the dn tool runs before ShowDnStatus so the
    // status judges the new minimum and any dn the tool writes.
    Trapped(app, "Error recalculating allowable minimum depth.", [&] {
        SetMinimumDepth(app, form);
        CalcDnFromRafterSeat(app, form);
        ShowDnStatus(app, form);
        // e is judged against 3d: a new depth judges it again.
        ShowSetbackStatus(form);
    });
}

void EditionChosen(state::App& app, forms::Form& form)
{
    Trapped(app, "Error NDS year recalculating allowable Dn (Depth of Notch).", [&] {
        forms::Control& species = form.Ctl("SpecieCombo");
        // The species position is saved before the combo is emptied, and it is restored
        // afterwards.
        app.notch.species_index = species.ListIndex();
        ClearNotchResults(app);
        // With no selection (-1), nds_year keeps its old value and the user is only told.
        if (const auto year = NdsYearAt(form.Ctl("NDSyearList").ListIndex())) {
            app.notch.nds_year = *year;
            // No offered edition has the no-splits shear factor.
            forms::Control& noSplit = form.Ctl("NoSplitCheckbox");
            noSplit.SetValue(std::int16_t{0});
            noSplit.SetEnabled(false);
            form.Ctl("Chbutton").SetEnabled(false);
        } else {
            TellNoNdsYear(app);
        }
        species.SetText("");
        form.Ctl("Fvtextbox").SetText("");
        // The saved position is restored only while it lies within the list's count.
        if (app.notch.species_index < species.ListCount()) species.SetListIndex(app.notch.species_index);
        SetMinimumDepth(app, form);
        ShowDnStatus(app, form);
    });
}

// What each notch type shows and enables: tension, compression, tapered.
struct NotchTypeLayout {
    std::string_view control;
    bool visible_not_enabled;  // the row sets Visible, else Enabled
    std::array<bool, 3> on;
};

// Each row's on array is indexed by the notch type's value (Tension 0, Compression 1, Tapered 2).
// e is on for compression and tapered notches; the rafter boxes are on only for tapered.
constexpr std::array<NotchTypeLayout, 16> kNotchTypeLayout{{
    {"ImageTensionNotch", true, {true, false, false}},
    {"ImageCompressionNotch", true, {false, true, false}},
    {"ImageTaperedNotch", true, {false, false, true}},
    {"Label14", true, {false, false, true}},
    {"eButton", false, {false, true, true}},
    {"eTextbox", false, {false, true, true}},
    {"eInchlabel", true, {false, true, true}},
    {"tButton", false, {false, false, true}},
    {"tTextbox", false, {false, false, true}},
    {"rdButton", false, {false, false, true}},
    {"rdTextbox", false, {false, false, true}},
    {"rpButton", false, {false, false, true}},
    {"rpTextbox", false, {false, false, true}},
    {"tInchlabel", true, {false, false, true}},
    {"rdInchlabel", true, {false, false, true}},
    {"RPtoDegreeCmd", true, {false, false, true}},
}};

void SetUpNotchType(forms::Form& form, NotchType notch)
{
    // The underlying value of NotchType, 0 to 2, selects the column in each row.
    const auto position = static_cast<std::size_t>(notch);
    for (const NotchTypeLayout& row : kNotchTypeLayout) {
        forms::Control& control = form.Ctl(row.control);
        if (row.visible_not_enabled) {
            control.SetVisible(row.on[position]);
        } else {
            control.SetEnabled(row.on[position]);
        }
    }
    // The notch-specific boxes are emptied so that values from the previous notch type are not
    // reused.
    for (const char* box : {"eTextbox", "tTextbox", "rdTextbox", "rpTextbox"}) form.Ctl(box).SetText("");
}

void NotchTypeChosen(state::App& app, forms::Form& form)
{
    Trapped(app, "Error recalculating Dn while changing NotchListBox entry.", [&] {
        ClearNotchResults(app);
        state::NotchState& s = app.notch;
        // All notch values are zeroed in one chained assignment; the member's depth and breadth
        // are kept.
        s.dn_min_in = s.angle_deg = s.rd_in = s.t_in = s.setback_e_in = s.dn_in = s.an_in2 = s.rp_per12 = 0;
        form.Ctl("dnTextbox").SetText("");
        // With no notch type selected, the layout is left as it was.
        if (const auto notch = NotchTypeAt(form.Ctl("NotchListBox").ListIndex())) SetUpNotchType(form, *notch);
        SetMinimumDepth(app, form);
        ShowDnStatus(app, form);
    });
}

// The boxes whose change clears the results, checks the entry and then
// follows on.
void EntryChanged(state::App& app)
{
    ClearNotchResults(app);
    // The results are cleared before the check, so even a refused entry leaves no old report.
    CheckNumericEntry(app);
}

void PitchModeClicked(state::App& app, forms::Form& form)
{
    // Switching modes empties rp and zeroes the angle, because the same number means a different
    // pitch in each mode.
    app.notch.angle_deg = 0;
    forms::Control& rp = form.Ctl("rpTextbox");
    rp.SetFocus();
    rp.SetText("");
    forms::Control& mode = form.Ctl("RPtoDegreeCmd");
    // The caption holds the mode. "to 12 Pitch <>" switches to degrees and sets degrees_flag to
    // -1, which RunDnTool reads as degree entry. Any other caption leaves the mode unchanged.
    if (mode.Caption() == "to 12 Pitch <>") {
        mode.SetCaption("in Degrees <>");
        app.notch.degrees_flag = -1;
    } else if (mode.Caption() == "in Degrees <>") {
        mode.SetCaption("to 12 Pitch <>");
        app.notch.degrees_flag = 0;
    }
}

}  // namespace

void WireNotchGeometry(state::App& app, forms::Form& form)
{
    // Each handler takes its form from the control that raised the event.
    form.Ctl("depthtextbox").on_change = [&app](forms::Control& c) { DepthChanged(app, c.form()); };
    form.Ctl("NDSyearList").on_click = [&app](forms::Control& c) { EditionChosen(app, c.form()); };
    form.Ctl("NotchListBox").on_click = [&app](forms::Control& c) { NotchTypeChosen(app, c.form()); };
    form.Ctl("dnTextbox").on_change = [&app](forms::Control& c) {
        EntryChanged(app);
        ShowDnStatus(app, c.form());
    };
    // A change of e judges e again against 3d.
    form.Ctl("eTextbox").on_change = [&app](forms::Control& c) {
        EntryChanged(app);
        ShowSetbackStatus(c.form());
    };
    // After its check, each dn tool box recomputes dn and e. CalcDnFromRafterSeat does nothing
    // until all three boxes hold text.
    for (const char* box : {"rdTextbox", "tTextbox", "rpTextbox"}) {
        form.Ctl(box).on_change = [&app](forms::Control& c) {
            EntryChanged(app);
            CalcDnFromRafterSeat(app, c.form());
        };
    }
    form.Ctl("RPtoDegreeCmd").on_click = [&app](forms::Control& c) { PitchModeClicked(app, c.form()); };
}

}  // namespace kelvorin::notch
