#include "notch/notch_member.h"

#include "notch/notch_calculation.h"
#include "notch/notch_factor_captions.h"
#include "notch/notch_factors.h"
#include "notch/notch_kinds.h"
#include "notch/notch_member_lists.h"
#include "numbers/number_reading.h"

namespace kelvorin::notch {
namespace {

using forms::Control;
using forms::Form;

constexpr forms::Color kDisabledGrey{192, 192, 192};

double BoxNumber(Form& form, const char* box) { return numbers::ReadNumber(form.Ctl(box).Text()); }

// A member type change takes every notch value back to 0 but the member's
// own depth and breadth.
void ZeroNotchValues(state::NotchState& notch)
{
    notch.dn_min_in = 0;
    notch.angle_deg = 0;
    notch.rd_in = 0;
    notch.t_in = 0;
    notch.setback_e_in = 0;
    notch.dn_in = 0;
    notch.an_in2 = 0;
    notch.rp_per12 = 0;
}

// The notch types that suit the member: a round member takes the tension
// notch alone; the others keep a compression or tapered notch.
void OfferNotchTypes(Form& form, MemberType member)
{
    Control& notches = form.Ctl("NotchListBox");
    if (member == MemberType::SawnRound) {
        notches.Clear();
        notches.AddItem("Tension Notch");
        notches.SetListIndex(0);
        return;
    }
    const std::int16_t kept = notches.ListIndex() == 1 || notches.ListIndex() == 2 ? notches.ListIndex() : 0;
    notches.Clear();
    for (const char* item : {"Tension Notch", "Compression Notch", "Tapered Notch"}) notches.AddItem(item);
    notches.SetListIndex(kept);
}

void SetUpBreadthBox(Form& form, bool round)
{
    Control& breadth = form.Ctl("breadthtextbox");
    if (round) {
        // A log's breadth is its diameter: the depth box gives it.
        breadth.SetText("");
        breadth.SetEnabled(false);
        breadth.SetBackColor(kDisabledGrey);
    } else {
        breadth.SetEnabled(true);
        breadth.SetText("");
        breadth.SetBackColor(forms::kWhite);
    }
}

void ShowSketch(Form& form, bool round)
{
    for (const char* name : {"RecShape", "bLabel", "dLabel"}) form.Ctl(name).SetVisible(!round);
    for (const char* name : {"Rdshape", "diamline", "diamlabel"}) form.Ctl(name).SetVisible(round);
}

// The rows of a member type, in their order: each set runs its control's
// handler before the next row.
void SetUpMember(state::App& app, Form& form, MemberType member)
{
    const bool round = member == MemberType::SawnRound;
    const bool glulam = member == MemberType::GlulamRectangular;
    app.notch.member_type = static_cast<std::int16_t>(member);
    form.Ctl("StdSizeCmd").SetEnabled(!round);
    app.notch.glulam_flag = glulam ? -1 : 0;
    FillSpecieCombo(app, form);
    OfferNotchTypes(form, member);
    SetUpBreadthBox(form, round);
    form.Ctl("depthtextbox").SetText("");
    // No offered edition doubles the shear value for members free of splits.
    form.Ctl("NoSplitCheckbox").SetValue(std::int16_t{0});
    form.Ctl("NoSplitCheckbox").SetEnabled(false);
    form.Ctl("Chbutton").SetEnabled(false);
    form.Ctl("Fvtextbox").SetText("");
    ShowSketch(form, round);
    const double size = BoxNumber(form, round ? "depthtextbox" : "breadthtextbox");
    form.Ctl("Label21").SetCaption(FvUnitCaption(glulam, size));
    form.Ctl("dnTextbox").SetText("");
}

void MemberTypeChosen(state::App& app, Form& form)
{
    const std::int16_t position = form.Ctl("MemberListBox").ListIndex();
    app.notch.member_index = position;
    ClearNotchResults(app);
    ZeroNotchValues(app.notch);
    form.Ctl("dnTextbox").SetText("");
    if (const std::optional<MemberType> member = MemberTypeAt(position)) SetUpMember(app, form, *member);
    ShowWetUseCaption(form);
}

void SpeciesTyped(state::App& app, Form& form)
{
    ClearNotchResults(app);
    form.Ctl("Fvtextbox").SetText("");
}

void WetUseClicked(state::App& app, Form& form)
{
    ClearNotchResults(app);
    if (const std::optional<double> cm = ShowWetUseCaption(form)) app.notch.cm = *cm;
}

void DurationChosen(state::App& app, Form& form)
{
    ClearNotchResults(app);
    Control& list = form.Ctl("DurListbox");
    if (list.ListIndex() < 0 && list.ListCount() > 0) list.SetListIndex(0);  // runs this handler for it
    const std::int16_t position = list.ListIndex();
    const bool listed = position >= 0 && position < static_cast<int>(kDurationCaptions.size());
    form.Ctl("DurLabel").SetCaption(kDurationCaptions[listed ? static_cast<std::size_t>(position) : 0]);
    app.notch.cd = LoadDurationFactor(position);
}

void ShearFactorClicked(state::App& app, Form& form)
{
    ClearNotchResults(app);
    Control& box = form.Ctl("NoSplitCheckbox");
    if (box.Value() == 1 && EditionHasNoShearFactor(app.notch.nds_year)) {
        box.SetValue(std::int16_t{0});  // runs this handler for the clear box
        return;
    }
    const ShearFactor factor = ShearFactorOf(box.Value());
    box.SetCaption(factor.caption);
    app.notch.shear_factor = factor.ch;
}

}  // namespace

void FillSpecieCombo(state::App& app, Form& form)
{
    Control& species = form.Ctl("SpecieCombo");
    species.Clear();
    species.SetText("");
    const std::vector<std::string> items =
        app.notch.glulam_flag == -1 ? GlulamCombinations() : SawnSpecies(BoxNumber(form, "breadthtextbox"));
    for (const std::string& item : items) species.AddItem(item);
}

std::optional<double> ShowWetUseCaption(Form& form)
{
    const std::optional<double> cm = WetUseFactor(form.Ctl("WetUseCheckbox").Value() == 1,
                                                  form.Ctl("MemberListBox").ListIndex(),
                                                  BoxNumber(form, "breadthtextbox"));
    if (cm) form.Ctl("WetUseCheckbox").SetCaption(WetUseCaption(*cm));
    return cm;
}

void WireNotchMember(state::App& app, Form& form)
{
    form.Ctl("MemberListBox").on_click = [&app, &form](Control&) { MemberTypeChosen(app, form); };
    form.Ctl("breadthtextbox").on_change = [&app, &form](Control&) { BreadthChanged(app, form); };
    // Choosing a species from the list finds no Fv under the offered
    // editions: Fv is typed, and the results stay.
    form.Ctl("SpecieCombo").on_change = [&app, &form](Control&) { SpeciesTyped(app, form); };
    form.Ctl("Fvtextbox").on_change = [&app](Control&) { ClearNotchResults(app); };
    form.Ctl("WetUseCheckbox").on_click = [&app, &form](Control&) { WetUseClicked(app, form); };
    form.Ctl("DurListbox").on_click = [&app, &form](Control&) { DurationChosen(app, form); };
    form.Ctl("NoSplitCheckbox").on_click = [&app, &form](Control&) { ShearFactorClicked(app, form); };
}

}  // namespace kelvorin::notch
