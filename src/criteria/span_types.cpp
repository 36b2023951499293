// The span-type options of the criteria form. Each handler reconfigures the
// load frames and panels, empties every load box and ends with the group
// list's click rule, which sets the unbraced lengths over what it set here.
// Every assignment raises the target's own change or click rule, so the
// order of the steps is kept as it stands.

#include <initializer_list>
#include <vector>

#include "criteria/form1_colors.h"
#include "criteria/form1_wiring.h"
#include "criteria/material_group.h"
#include "criteria/span_types_multi.h"

namespace kelvorin::criteria {
namespace {

using forms::Color;
using forms::Control;
using forms::Form;

// The three span-type buttons share ChooseSpanType; hips and valleys has its own handler.
enum class SpanType { Simple, Overhanging, Multiple };

constexpr const char* kUnbracedCaption = "Unbraced length in ft";
constexpr float kSpanUblLeft = 5280;
// Beside the overhang box, so that the two stand side by side.
constexpr float kBackspanUblLeft = 5040;


// Only the captions go back here; ChooseSpanType restores colour and enabled state for the
// overhang alone.
void RestUnbalanceButtons(Form& form)
{
    form.Ctl("UBSpan").SetCaption("Unbalance Span");
    form.Ctl("UBOH").SetCaption("Unbalance OH");
}

void ShowUnbalanceButtons(Form& form, bool shown)
{
    form.Ctl("UBSpan").SetVisible(shown);
    form.Ctl("UBOH").SetVisible(shown);
}

// Simple hides and empties the cantilever box. Overhanging shows the cantilever box and moves the
// span box beside it. Multiple writes 0 in both boxes and disables the span box.
void UnbracedForSpanType(Form& form, SpanType type)
{
    auto& ubl = form.Ctl("UBLtext");
    auto& cantUbl = form.Ctl("CantUBLtext");
    auto& label = form.Ctl("UBLlabel");
    switch (type) {
    case SpanType::Simple:
        ubl.SetLeft(kSpanUblLeft);
        cantUbl.SetVisible(false);
        cantUbl.SetText("");
        ubl.SetText("");
        ubl.SetEnabled(true);
        label.SetCaption(kUnbracedCaption);
        ubl.SetVisible(true);
        ShowUnbalanceButtons(form, false);
        break;
    case SpanType::Overhanging:
        ShowUnbalanceButtons(form, true);
        ubl.SetLeft(kBackspanUblLeft);
        cantUbl.SetVisible(true);
        cantUbl.SetText("");
        cantUbl.SetEnabled(true);
        ubl.SetText("");
        ubl.SetEnabled(true);
        label.SetCaption(kUnbracedCaption);
        ubl.SetVisible(true);
        break;
    case SpanType::Multiple:
        ShowUnbalanceButtons(form, false);
        ubl.SetLeft(kSpanUblLeft);
        cantUbl.SetVisible(false);
        // Both boxes take 0 rather than empty, in line with the caption that the member is taken
        // as fully braced.
        cantUbl.SetText("0");
        ubl.SetText("0");
        ubl.SetEnabled(false);
        label.SetCaption("Assumed fully braced");
        break;
    }
}

// The overhang's loads sit in the last point and partial slots (F, G, K, L);
// in overhang mode they turn navy and blue.
void PaintOverhangSlots(Form& form, bool overhanging)
{
    // Point slots 4 and 5, with their distances, and partial slots 3 and 4 are the overhang ones,
    // the same slots as kOverhangSlots of the unbalanced-load sides.
    std::vector<Control*> totalBoxes;
    std::vector<Control*> liveBoxes;
    for (std::int16_t i : {4, 5}) {
        totalBoxes.push_back(&form.Ctl("PT", i));
        totalBoxes.push_back(&form.Ctl("DIS", i));
        liveBoxes.push_back(&form.Ctl("LPT", i));
    }
    for (std::int16_t i : {3, 4}) {
        for (const char* name : {"PAR", "BEGP", "ENDP"}) totalBoxes.push_back(&form.Ctl(name, i));
        liveBoxes.push_back(&form.Ctl("LPAR", i));
    }
    // Total boxes go navy or white and live boxes blue or yellow; the text turns white only on the
    // dark overhang colours.
    for (Control* box : totalBoxes) box->SetBackColor(overhanging ? kOverhangNavy : kBoxWhite);
    for (Control* box : liveBoxes) box->SetBackColor(overhanging ? kOverhangBlue : kLiveLoadYellow);
    const Color text = overhanging ? forms::kWhite : forms::kBlack;
    for (Control* box : totalBoxes) box->SetForeColor(text);
    for (Control* box : liveBoxes) box->SetForeColor(text);
}

// Index -1 addresses the unindexed control. Each emptied box raises its own change rule, so the
// names are emptied in the order given.
void Empty(Form& form, std::initializer_list<const char*> names, std::int16_t index = -1)
{
    for (const char* name : names) form.Ctl(name, index).SetText("");
}

// Six point loads, 0 to 5; within each index the names are emptied in the caller's order.
void EmptyPointLoads(Form& form, std::initializer_list<const char*> order)
{
    for (std::int16_t i = 0; i <= 5; ++i) Empty(form, order, i);
}

void EmptyPartialLoads(Form& form, std::initializer_list<const char*> order)
{
    // Five partial loads, 0 to 4.
    for (std::int16_t i = 0; i <= 4; ++i) Empty(form, order, i);
}

void EmptyPsfCalculator(Form& form)
{
    // Empties the five rows of the PSF calculator and hides its frame.
    for (std::int16_t i = 0; i <= 4; ++i) Empty(form, {"LPSF", "PSF", "TribPSF"}, i);
    form.Ctl("FramePSF").SetVisible(false);
}

// The overhang empties Trib1 and Trib2 after the load boxes; the other types empty them before.
void EmptyLoadBoxes(Form& form, SpanType type)
{
    Empty(form, {"UNIF", "LUNIF", "IncLL", "IncTL", "IncUnifTL", "IncUnifLL"});
    if (type != SpanType::Overhanging) Empty(form, {"Trib1", "Trib2"});
    EmptyPointLoads(form, {"LPT", "PT", "DIS"});
    EmptyPartialLoads(form, {"LPAR", "PAR", "BEGP", "ENDP"});
    if (type == SpanType::Overhanging) Empty(form, {"Trib1", "Trib2"});
}

// Shows and enables the two frames that a multiple span disables afterwards. Rep is enabled here
// only for the overhang; ChooseSpanType enables it earlier for the other types.
void ShowLoadFrames(Form& form, bool overhanging)
{
    for (const char* name : {"Frame3D3", "Frame3D4"}) {
        form.Ctl(name).SetVisible(true);
        form.Ctl(name).SetEnabled(true);
    }
    form.Ctl("Frame3D5").SetEnabled(true);
    if (overhanging) form.Ctl("Rep").SetEnabled(true);
    form.Ctl("IncFrame").SetVisible(false);
}

// Resets the unbalance buttons, unbraced boxes, colours, frames and every load box, then enables
// OK. The multiple-span panel is shown or hidden last, before the group list rule.
void ChooseSpanType(state::App& app, Form& form, SpanType type)
{
    const bool overhanging = type == SpanType::Overhanging;
    // For the overhang, the buttons also lose the red colour and disabled state that a removal
    // left. A removed state is dropped this way, and its boxes are emptied further down.
    RestUnbalanceButtons(form);
    if (overhanging) {
        for (const char* name : {"UBSpan", "UBOH"}) {
            form.Ctl(name).SetForeColor(std::nullopt);  // the system's window text
            form.Ctl(name).SetEnabled(true);
        }
    }
    form.Ctl("PLFspin").SetCaption("PLF");
    UnbracedForSpanType(form, type);
    if (!overhanging) form.Ctl("Rep").SetEnabled(true);
    PaintOverhangSlots(form, overhanging);
    ShowLoadFrames(form, overhanging);
    EmptyLoadBoxes(form, type);
    EmptyPsfCalculator(form);
    // Enabled for every span type; the hips-and-valleys handler disables it.
    form.Ctl("CmdOK").SetEnabled(true);
    form.Ctl("Command3D25").SetForeColor(forms::kBlack);
    if (type == SpanType::Multiple) {
        // A continuous beam takes only the uniform load.
        form.Ctl("Frame3D3").SetEnabled(false);
        form.Ctl("Frame3D4").SetEnabled(false);
        // The panel opens with Two Spans chosen.
        ShowMultiSpanPanel(form);
    } else {
        form.Ctl("MultiFrame").SetVisible(false);
    }
    GroupListClick(app);
}

// The unbraced boxes are set as for a simple span. OK is disabled, the PLF spin reads "ETL" and
// CalctheSpan is set. Rep is cleared and disabled, and the point and partial frames give way to
// IncFrame.
void ChooseHipsAndValleys(state::App& app, Form& form)
{
    RestUnbalanceButtons(form);
    auto& ubl = form.Ctl("UBLtext");
    ubl.SetLeft(kSpanUblLeft);
    form.Ctl("CantUBLtext").SetVisible(false);
    form.Ctl("CantUBLtext").SetText("");
    ubl.SetText("");
    ubl.SetEnabled(true);
    ubl.SetVisible(true);
    form.Ctl("UBLlabel").SetCaption(kUnbracedCaption);
    // The hips-and-valleys calculator enables it when it has written the loads.
    form.Ctl("CmdOK").SetEnabled(false);
    form.Ctl("Command3D25").SetForeColor(forms::kBlack);
    form.Ctl("PLFspin").SetCaption("ETL");
    form.Ctl("CalctheSpan").SetValue(std::int16_t{1});
    // Areas 0 and 1 are set to 1, and Areas 2 and 3 to 0.
    for (std::int16_t i = 0; i <= 3; ++i) form.Ctl("Areas", i).SetValue(static_cast<std::int16_t>(i <= 1 ? 1 : 0));
    Empty(form, {"IncTL", "IncLL", "IncUnifTL", "IncUnifLL", "Trib1", "Trib2", "Tribute", "Text1", "Text2"});
    ShowUnbalanceButtons(form, false);
    // Cleared before it is disabled, so SpacingFactorOf finds repetitive use off as well as
    // IncButton on.
    form.Ctl("Rep").SetValue(std::int16_t{0});
    Empty(form, {"Span", "UNIF", "LUNIF"});
    EmptyPsfCalculator(form);
    // Here the totals are emptied before the live boxes, the reverse of the span-type order.
    EmptyPointLoads(form, {"PT", "LPT", "DIS"});
    EmptyPartialLoads(form, {"PAR", "LPAR", "BEGP", "ENDP"});
    PaintOverhangSlots(form, false);
    form.Ctl("Frame3D3").SetVisible(false);
    form.Ctl("Frame3D4").SetVisible(false);
    form.Ctl("Frame3D5").SetEnabled(false);
    form.Ctl("Rep").SetEnabled(false);
    form.Ctl("IncFrame").SetVisible(true);
    // The focus goes to the first tributary box before the group list rule runs.
    form.Ctl("Trib1").SetFocus();
    form.Ctl("MultiFrame").SetVisible(false);
    GroupListClick(app);
}

// The load entry diagram, once the program has it.
void ShowLoadEntryDiagram(state::App& app)
{
    // Form9 is shown only when the form list finds it.
    if (app.forms().Find("Form9") != nullptr) app.form("Form9").Show();
}

}  // namespace

// Each click handler holds app and form by reference, so both must outlive the form's handlers.
// Only the simple and overhang buttons open the diagram on a double click. The multiple-span
// panel's rules are installed here too.
void InstallSpanTypes(state::App& app, forms::Form& form)
{
    const auto choose = [&app, &form](SpanType type) {
        return [&app, &form, type](Control&) { ChooseSpanType(app, form, type); };
    };
    form.Ctl("SimpleSpanbutton").on_click = choose(SpanType::Simple);
    form.Ctl("OHbutton").on_click = choose(SpanType::Overhanging);
    form.Ctl("Multibutton").on_click = choose(SpanType::Multiple);
    form.Ctl("IncButton").on_click = [&app, &form](Control&) { ChooseHipsAndValleys(app, form); };
    for (const char* name : {"SimpleSpanbutton", "OHbutton"}) {
        form.Ctl(name).on_dbl_click = [&app](Control&) { ShowLoadEntryDiagram(app); };
    }
    InstallMultiSpanPanel(app, form);
}

}  // namespace kelvorin::criteria
