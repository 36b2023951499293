/*
 * Sets the custom values form up when it loads and again on each activation. LoadForm2 resets SPG,
 * the SCL examples and the flags that steer the showing, shows the 2x rows and, for the SCL group,
 * reads the SCL values files. ShowForm2 takes the chosen material group from Form1 and swaps the
 * SCL and custom panels to suit it. It then empties or keeps the member boxes and writes the
 * results and selection line, each step under an error trap. The flag last_product_chosen lets
 * only the first showing after a load pick the saved product, and restoring_loaded_member makes a
 * showing do nothing.
 */
#include "custom/custom_values_showing.h"

#include <array>
#include <functional>
#include <utility>

#include "files/scl_values_files.h"
#include "criteria/material_group.h"
#include "custom/load_and_print_restore.h"
#include "numbers/calendar_time.h"
#include "numbers/number_format.h"
#include "shell/form_centring.h"

namespace kelvorin::custom {
namespace {

using state::Nds;

constexpr const char* kLoadFault = "Error loading Form 2, Load procedure";
constexpr const char* kFirstStageFault = "Error loading SCL default values.";
constexpr const char* kSecondStageFault = "Error Form2 activate";

// Runs a step under its own error trap: a run-time fault shows its message
// and the step ends there. True when the step completed.
bool Trapped(state::App& app, const char* message, const std::function<void()>& step)
{
    // Program end passes straight through. Any other standard exception is reported with the
    // step's message and swallowed; exceptions not derived from std::exception still propagate.
    try {
        step();
        return true;
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(message, platform::MsgIcon::Exclamation);
        return false;
    }
}

bool IsOn(forms::Form& form, const char* option) { return form.Ctl(option).Value() != 0; }

void SetRows(forms::Form& form, std::initializer_list<const char*> names, bool shown)
{
    for (const char* name : names) form.Ctl(name).SetVisible(shown);
}

// The 2x group's rows, which the design's "2x Dimension lumber" option
// stands for.
void ShowTwoByRows(forms::Form& form)
{
    // CustomIngradeSP goes with the 2x group; every other group's rows and labels are hidden,
    // including the five glued-laminated pairs.
    form.Ctl("CustomIngradeSP").SetVisible(true);
    SetRows(form, {"Button2x", "Button22x", "Button32x", "Button42x", "Label22", "Label23", "Label24", "Label25"},
            true);
    SetRows(form, {"Button4x", "Button6x", "button8x", "button10x", "Label26", "Label7", "Label28", "Label21"}, false);
    for (std::int16_t i = 0; i < 5; ++i) {
        form.Ctl("ButG", i).SetVisible(false);
        form.Ctl("LabG", i).SetVisible(false);
    }
    SetRows(form, {"but32", "But52", "Label14", "Label31"}, false);
}

// The maker as the showing names it, by list index.
std::string MakerOf(std::int16_t index)
{
    struct Maker {
        std::int16_t last_index;
        const char* caption;
    };
    // Each caption covers the indexes above the previous entry's last_index up to its own. Indexes
    // 0 and 1 get the first caption, 3 and 4 the third, and 7 to 9 the sixth.
    constexpr std::array<Maker, 15> makers{{{1, "Boise Cascade LVL"},
                                            {2, "Trus Joist LVL"},
                                            {4, "Trus Joist PSL"},
                                            {5, "Pacific Woodtech LVL"},
                                            {6, "Blue Linx LVL"},
                                            {9, "Lousiana Pacific LVL"},
                                            {12, "Trus Joist LSL"},
                                            {15, "Chantiers Chibougamau LSL"},
                                            {19, "West Fraser LVL"},
                                            {21, "Roseburg Forest Products LVL"},
                                            {22, "Rosboro Hybrid LSL"},
                                            {23, "Custom SCL #1"},
                                            {24, "Custom SCL #2"},
                                            {25, "Rosboro X-Beam GLB"}}};
    if (index < 0) return "";
    for (const Maker& maker : makers) {
        if (index <= maker.last_index) return maker.caption;
    }
    return "";
}

void PrepareSclPanels(state::App& app, forms::Form& form)
{
    SetRows(form, {"Button2x", "Button22x", "Button32x", "Button42x", "Label22", "Label23", "Label24", "Label25"},
            false);
    form.Ctl("Frame3D2").SetVisible(false);
    form.Ctl("Frame3D4").SetVisible(true);
    // With 2x turned off, a later switch back to custom values finds no group on, and
    // PrepareCustomPanels chooses 2x again.
    form.Ctl("Wid2x").SetValue(false);
    SetRows(form, {"LVLsavedefault", "LVLLoadDefault"}, true);
    SetRows(form, {"SaveVal", "LoadVal"}, false);
    // Only the first showing after a load chooses the product saved last;
    // a return from the report, the help or the notes keeps the user's.
    if (app.scl.back_from_report_flag == 0 && !app.scl.last_product_chosen) {
        const std::int16_t last = app.scl.default_values.header.last_product_index;
        app.scl.last_product_chosen = true;
        // A saved index of 0 or less chooses the first product.
        form.Ctl("Combo1").SetListIndex(last > 0 ? last : std::int16_t{0});
    }
    // The maker caption follows whichever product the list now shows, whether just chosen or kept
    // from before.
    form.Ctl("LVLname").SetCaption(MakerOf(form.Ctl("Combo1").ListIndex()));
}

void PrepareCustomPanels(forms::Form& form)
{
    SetRows(form, {"Label15", "Label30"}, false);
    form.Ctl("Text8").SetText("");
    form.Ctl("Text8").SetVisible(false);
    for (std::int16_t i = 0; i < 5; ++i) {
        form.Ctl("LVLab", i).SetCaption("");
        form.Ctl("LVLbut", i).SetVisible(false);
    }
    form.Ctl("Frame3D4").SetVisible(false);
    form.Ctl("Frame3D2").SetVisible(true);
    SetRows(form, {"SaveVal", "LoadVal"}, true);
    SetRows(form, {"LVLsavedefault", "LVLLoadDefault"}, false);
    // The Southern Pine box belongs to dimension lumber: visible only with 2x or 4x chosen.
    form.Ctl("CustomIngradeSP").SetVisible(IsOn(form, "Wid2x") || IsOn(form, "Wid4x"));
    const bool anyGroup = IsOn(form, "Wid2x") || IsOn(form, "Wid4x") || IsOn(form, "Wid6x") || IsOn(form, "WidGLB") ||
                          IsOn(form, "WidGLBHDR");
    // When no group is on, as after an SCL showing turned 2x off, the 2x group is chosen and its
    // box shown.
    if (!anyGroup) {
        form.Ctl("Wid2x").SetValue(true);
        form.Ctl("CustomIngradeSP").SetVisible(true);
    }
}

// The panels, prompt and options of the material group.
void PrepareForGroup(state::App& app, forms::Form& form, std::int16_t group)
{
    shell::CenterFormOnScreen(app, form);
    // For custom values with glued-laminated beams chosen, SPG is shown; nothing in this function
    // hides it for other groups.
    if (group == criteria::kCustomValuesGroup && IsOn(form, "WidGLB")) form.Ctl("SPG").SetVisible(true);
    if (group == criteria::kSclGroup) {
        form.Ctl("NDSlabel").SetVisible(false);
        form.Ctl("CustomIngradeSP").SetVisible(false);
        form.Ctl("CustomIngradeSP").SetValue(std::int16_t{0});
        form.Ctl("MnuLoadCustom").SetEnabled(false);
        form.Ctl("MnuSaveCustom").SetEnabled(false);
    } else {
        form.Ctl("NDSlabel").SetVisible(true);
    }
    const std::string prompt = NdsPrompt(app.nds);
    // An empty prompt, when no edition flag is -1, leaves the caption as it was.
    if (!prompt.empty()) form.Ctl("NDSlabel").SetCaption(prompt);
    form.Ctl("boisenote").SetVisible(false);
    if (group == criteria::kSclGroup) {
        PrepareSclPanels(app, form);
    } else {
        PrepareCustomPanels(form);
    }
}

void WriteResults(state::App& app, forms::Form& form)
{
    const state::BeamAnalysisResults& a = app.analysis;
    form.Ctl("MOMENT").SetCaption("Max Moment = " + numbers::FormatNumber(a.design_moment, "#,###") + " ft-lbs");
    form.Ctl("Reac1").SetCaption("Reaction 1 = " + numbers::FormatNumber(a.r1_total, "#,##0"));
    form.Ctl("Reac2").SetCaption("Reaction 2 = " + numbers::FormatNumber(a.r2_total, "#,###"));
}

void WriteSelectionLine(state::App& app, forms::Form& form)
{
    forms::Control& line = form.Ctl("CurrentBeamPanel");
    const state::SelectionState& s = app.selection;
    if (s.saved_selection_flag) {
        line.SetCaption(app.form("Form1").Ctl("SavePanel").Caption());
        return;
    }
    if (s.selection_status_text.empty()) {
        line.SetCaption("   Selection:  None");
        return;
    }
    const char* status = nullptr;
    if (s.selection_status_text == "Fail") status = " - Status: Fails";
    if (s.selection_status_text == "OK") status = " - Status: OK";
    // A status other than "Fail" or "OK" leaves the line unchanged.
    if (status == nullptr) return;
    // A passing member "4x10" reads " Selection: 4x10 - Status: OK - Date: " followed by today's
    // date.
    line.SetCaption(" Selection: " + s.selected_member_text + status + " - Date: " +
                    numbers::FormatTime(app.platform().Now(), "m/dd/yy"));
}

}  // namespace

std::string NdsPrompt(const state::NdsEdition& nds)
{
    // The first edition in this fixed order whose flag is -1 names the prompt, so with both the
    // 2012 and 2005 flags set, the 2012 prompt wins.
    constexpr std::array<Nds, 7> order{Nds::E1997, Nds::E2012, Nds::E2015, Nds::E2018,
                                       Nds::E2024, Nds::E2005, Nds::E2001};
    for (Nds edition : order) {
        if (nds.Flag(edition) == -1) return "Enter NDS " + std::to_string(state::NdsYear(edition)) + " values";
    }
    return "";
}

void LoadForm2(state::App& app, forms::Form& form2)
{
    shell::CenterFormOnScreen(app, form2);
    form2.Ctl("SPG").SetVisible(false);
    form2.Ctl("SPG").SetValue(std::int16_t{0});
    SetRows(form2, {"Label33", "Label34", "Label35"}, false);
    app.scl.back_from_report_flag = 0;
    // Clearing these flags lets the first showing after this load choose the saved SCL product.
    app.scl.last_product_chosen = false;
    // The criteria form comes first in the program; a form loaded without
    // it (by a reference alone) is one for custom values.
    const bool sclGroup =
        app.forms().IsLoaded("Form1") && criteria::ChosenGroup(app.form("Form1")) == criteria::kSclGroup;
    // The SCL values files are read only when this set-up completed and Form1 chose the SCL group.
    const bool setUp = Trapped(app, kLoadFault, [&] {
        form2.Ctl("boisenote").SetVisible(false);
        form2.Ctl("Moresizes").SetCaption("");
        ShowTwoByRows(form2);
        // For custom values the set-up ends here; the SCL group also hides and clears the Southern
        // Pine box.
        if (!sclGroup) return;
        form2.Ctl("CustomIngradeSP").SetVisible(false);
        form2.Ctl("CustomIngradeSP").SetValue(std::int16_t{0});
    });
    if (setUp && sclGroup) files::ReadSclValuesFiles(app);
}

void ShowForm2(state::App& app, forms::Form& form2)
{
    // The road of a restore hands the front back to this form on its way
    // (the selection form shown and hidden, a refused check): the form is
    // already set up, and a second showing would empty the restored boxes.
    if (app.scl.restoring_loaded_member) return;
    // The group is read from Form1 at each showing, so the panels follow the latest choice there.
    const std::int16_t group = criteria::ChosenGroup(app.form("Form1"));
    // The first stage ends the showing at its first fault.
    if (!Trapped(app, kFirstStageFault, [&] { PrepareForGroup(app, form2, group); })) return;

    // The second stage goes on after a faulty step.
    const auto step = [&app](const std::function<void()>& each) { Trapped(app, kSecondStageFault, each); };
    step([&] { app.forms().HideIfLoaded("Form4"); });
    // The member boxes are kept when SCL products return from the report, or when
    // load_and_print_flag is 0. Otherwise they are emptied, and when the flag is -1,
    // RestoreLoadedMember fills them again at the end.
    const bool keepBoxes = (group == criteria::kSclGroup && app.scl.back_from_report_flag == -1) ||
                           app.session.load_and_print_flag == 0;
    if (!keepBoxes) {
        // Each box is cleared in its own step, so a fault on one still clears the others.
        for (const char* box : {"Text5", "Text6", "Text7"}) step([&] { form2.Ctl(box).SetText(""); });
    }
    step([&] { form2.Ctl("RepFirelabel").SetCaption(""); });
    step([&] {
        // With Form1's Rep box on, the timber and glued-laminated groups are disabled, leaving 2x
        // and 4x.
        const bool repetitive = app.form("Form1").Ctl("Rep").Value() != 0;
        for (const char* option : {"Wid6x", "WidGLB", "WidGLBHDR"}) form2.Ctl(option).SetEnabled(!repetitive);
    });
    step([&] { WriteResults(app, form2); });
    step([&] { form2.Refresh(); });
    step([&] { WriteSelectionLine(app, form2); });
    // The restore runs last and outside the traps, after the results and the selection line are
    // written.
    if (app.session.load_and_print_flag == -1) RestoreLoadedMember(app, form2);
}

}  // namespace kelvorin::custom
