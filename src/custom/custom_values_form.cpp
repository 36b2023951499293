/*
 * Builds the custom values form's controls at fixed positions, then hands them to the handlers
 * that drive them. DesignForm2 lays out the menus, the breadth group frame, the value boxes, the
 * beam size frame with its size rows and the result labels. It then adds the file controls and the
 * SCL product list, and only after that installs the commands, entries, product choice, SCL value
 * buttons and information buttons, which find controls by name. Many controls share one place and
 * are shown or hidden by group when the form is shown.
 */
#include "custom/custom_values_form.h"

#include "custom/custom_entries.h"
#include "custom/custom_values_commands.h"
#include "custom/custom_values_file_controls.h"
#include "custom/custom_values_menus.h"
#include "custom/custom_values_notes.h"
#include "custom/custom_values_showing.h"
#include "custom/scl_product_choice.h"
#include "custom/scl_values_buttons.h"

#include <array>
#include <string>

#include "custom/scl_products.h"

namespace kelvorin::custom {
namespace {

using forms::ControlKind;

using forms::Box;

// A small square 3-D button whose click explains the control beside it.
void AddNoteButton(forms::Form& form, const char* name, std::array<float, 2> place, forms::Control* container)
{
    // Every note button is 195 by 195 with the "tip" picture; its place is relative to the
    // container given.
    form.AddPlaced(ControlKind::Button3D, name, "", {place[0], place[1], 195, 195}, container).SetPictureName("tip");
}

// SPG and the timber shape frame start hidden; the showing brings SPG back for glued-laminated
// beams of custom values.
void DesignBreadthGroup(forms::Form& form)
{
    forms::Control& frame =
        form.AddPlaced(ControlKind::Frame, "Frame3D2", "Select a Custom Breadth Group", {720, 240, 9075, 1395}, nullptr);
    const std::array<const char*, 5> names{"Wid2x", "Wid4x", "Wid6x", "WidGLB", "WidGLBHDR"};
    const std::array<const char*, 5> captions{"2x Dimension lumber (and built-up)", "4x Dimension lumber",
                                              "5x+ Timbers (rectangular and round) ", "Glu-Lam Beams",
                                              "Glu-Lam Headers"};
    const std::array<Box, 5> boxes{{{240, 270, 3300, 255},
                                    {240, 540, 3300, 255},
                                    {240, 810, 3300, 255},
                                    {3660, 270, 2400, 255},
                                    {3660, 540, 2280, 255}}};
    // Names, captions and boxes go by the same index, so the three arrays must stay in step.
    for (std::size_t i = 0; i < names.size(); ++i)
        form.AddPlaced(ControlKind::Option, names[i], captions[i], boxes[i], &frame);
    form.AddPlaced(ControlKind::CheckBox, "SPG", " Use So. Pine 1-3/8\" laminations", {3660, 810, 3000, 255}, &frame)
        .SetVisible(false);
    form.AddPlaced(ControlKind::CheckBox, "MELCheckbox", "MEL Lumber", {240, 1080, 1500, 255}, &frame);
    form.AddPlaced(ControlKind::CheckBox, "MSRCheckbox", "MSR Lumber", {1860, 1080, 1500, 255}, &frame);

    forms::Control& shape = form.AddPlaced(ControlKind::Frame, "FormFrame", "Timber Shape", {6240, 180, 2640, 1095}, &frame);
    form.AddPlaced(ControlKind::Option, "Rectoption", "Rectangular", {120, 270, 1260, 255}, &shape).SetValue(true);
    form.AddPlaced(ControlKind::Option, "Roundoption", "Round", {1440, 270, 1080, 255}, &shape);
    form.AddPlaced(ControlKind::Label, "Label6", "Net Diameter, inches :", {120, 660, 1680, 225}, &shape);
    forms::Control& diameter = form.AddPlaced(ControlKind::TextBox, "Diam", "", {1800, 600, 480, 315}, &shape);
    diameter.SetMaxLength(6);
    diameter.SetToolTip("Enter approximate diameter in inches and decimal fraction, if any.");
    AddNoteButton(form, "Command3D3", {2340, 660}, &shape);
    AddNoteButton(form, "Command3D1", {5985, 570}, &frame);
    AddNoteButton(form, "SSCommand1", {3420, 1110}, &frame);
    form.AddPlaced(ControlKind::Label, "RepFirelabel", "", {3660, 1080, 2400, 225}, &frame);
    shape.SetVisible(false);
    // The 2x group is chosen only after all options exist; PrepareCustomPanels chooses it again
    // whenever no group is on.
    form.Ctl("Wid2x").SetValue(true);
}

void DesignValueBoxes(forms::Form& form)
{
    forms::Control& frame = form.AddPlaced(ControlKind::Frame, "Frame3D1", "Values", {720, 1800, 9075, 1755}, nullptr);
    form.AddPlaced(ControlKind::Label, "Label5", "Enter or load base values in psi.  Click on the 'Calculate' button.",
        {240, 270, 6000, 225}, &frame);
    const std::array<const char*, 4> labels{"Label1", "Label2", "Label3", "Label4"};
    const std::array<const char*, 4> captions{"Fb", "Fv", "Fc ", "E x 10"};
    const std::array<const char*, 4> examples{"Label10", "Label11", "Label12", "Label13"};
    const std::array<const char*, 4> example_values{"2250", "190", "650", "1.8"};
    const std::array<std::int32_t, 4> lengths{5, 3, 4, 4};
    // Each column sits 1080 right of the last, so the lefts are 1200, 2280, 3360 and 4440 for Fb,
    // Fv, Fc and E, and i + 1 names the boxes Text1 to Text4. Their maximum lengths are 5, 3, 4
    // and 4 characters, so Fb takes up to 99999.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const float left = 1200.0f + 1080 * i;
        form.AddPlaced(ControlKind::Label, labels[i], captions[i], {left, 600, 900, 225}, &frame);
        form.AddPlaced(ControlKind::TextBox, ("Text" + std::to_string(i + 1)).c_str(), "", {left, 840, 900, 315}, &frame)
            .SetMaxLength(lengths[i]);
        form.AddPlaced(ControlKind::Label, examples[i], example_values[i], {left + 60, 1260, 840, 225}, &frame);
    }
    // Fc with the perpendicular sign, E x 10 with its exponent.
    forms::Control& perpendicular = form.AddPlaced(ControlKind::Label, "Label8", "^", {3600, 600, 180, 225}, &frame);
    // This label at 3600 stands just right of the Fc caption, whose column starts at 3360.
    perpendicular.SetFontName("Symbol");
    forms::Control& exponent = form.AddPlaced(ControlKind::Label, "Label27", "6", {4920, 540, 180, 225}, &frame);
    // A smaller font and a top of 540 against the captions' 600 raise the 6 beside "E x 10" in the
    // column at 4440.
    exponent.SetFontSize(6.75f);
    form.AddPlaced(ControlKind::Label, "Label9", "Example:", {240, 1260, 900, 225}, &frame);
    AddNoteButton(form, "PointerFb", {900, 885}, &frame);
    // This red prompt gets NdsPrompt's text when the form is shown, and is hidden for SCL
    // products.
    forms::Control& prompt = form.AddPlaced(ControlKind::Label, "NDSlabel", "", {6360, 270, 2520, 225}, &frame);
    prompt.SetForeColor(forms::kRed);
    prompt.SetAlignment(forms::Alignment::Right);
    // The size factor of a user's own SCL product takes the place of the
    // Southern Pine box, which shows for custom wood values only.
    form.AddPlaced(ControlKind::Label, "Label15", "Cf Size Factor (12/d) exponent", {240, 1500, 2400, 225}, &frame);
    // Text8 shares the line at 1500 with CustomIngradeSP; PrepareCustomPanels empties and hides
    // Text8 with its caption and example for custom wood values.
    form.AddPlaced(ControlKind::TextBox, "Text8", "", {2700, 1440, 900, 270}, &frame).SetMaxLength(7);
    form.AddPlaced(ControlKind::Label, "Label30", "0.136", {3720, 1500, 900, 225}, &frame);
    form.AddPlaced(ControlKind::CheckBox, "CustomIngradeSP",
        "Using So. Pine values (Cf is included in the NDS Fb for each depth and must match final depth)",
        {240, 1500, 8640, 225}, &frame);
    // OK Calc stands at 6600, right of the value columns, which end at 4440 + 900 = 5340, and of
    // the file buttons at 5460.
    form.AddPlaced(ControlKind::Button, "CmdEnterValues", "OK Calc", {6600, 780, 1320, 435}, &frame);
}

// The breadth rows stand on one line: a group shows only its own rows
// (the group handler), each group's from the left.
constexpr float kRowLabelTop = 1905;
constexpr float kRowButtonTop = 2130;
// Columns start 1080 apart: column 0 at 240, 1 at 1320, 2 at 2400, 3 at 3480 and 4 at 4560. A
// width of 960 leaves a gap of 120. The SCL breadth rows of the file controls use the same lefts
// and tops.
constexpr float RowLeft(std::size_t column) { return 240.0f + 1080.0f * static_cast<float>(column); }

// The label's caption is centred over its button in the same column. An index, when given, numbers
// the pair within a set sharing one name, as LabG and ButG do.
void AddSizeRow(forms::Form& form, forms::Control& frame, const char* label, const char* caption, const char* button,
                std::size_t column, std::int16_t index = -1)
{
    form.AddPlaced(ControlKind::Label, label, caption, {RowLeft(column), kRowLabelTop, 960, 225}, &frame, index)
        .SetAlignment(forms::Alignment::Center);
    form.AddPlaced(ControlKind::Button, button, "", {RowLeft(column), kRowButtonTop, 960, 300}, &frame, index);
}

void DesignSizeRows(forms::Form& form, forms::Control& frame)
{
    struct Row {
        const char* label;
        const char* caption;
        const char* button;
        std::size_t column;
    };
    // Rows of different groups share columns: 2x, 4x, 6x and 3-1/2x all take column 0. They
    // overlap, and the showing hides all but one group's rows.
    const std::array<Row, 10> sawn{{{"Label22", "2x", "Button2x", 0},
                                    {"Label23", "(2) 2x", "Button22x", 1},
                                    {"Label24", "(3) 2x", "Button32x", 2},
                                    {"Label25", "(4) 2x", "Button42x", 3},
                                    {"Label26", "4x", "Button4x", 0},
                                    {"Label7", "6x", "Button6x", 0},
                                    {"Label21", "8x", "button8x", 1},
                                    {"Label28", "10x", "button10x", 2},
                                    {"Label14", "3-1/2x", "but32", 0},
                                    {"Label31", "5-1/2x", "But52", 1}}};
    for (const Row& row : sawn) AddSizeRow(form, frame, row.label, row.caption, row.button, row.column);
    const std::array<const char*, 5> glulam{"3-1/8x", "5-1/8x", "6-3/4x", "8-3/4x", "10-3/4x"};
    // The five glued-laminated breadths form one indexed set: LabG and ButG 0 to 4 fill columns 0
    // to 4.
    for (std::int16_t i = 0; i < 5; ++i) {
        AddSizeRow(form, frame, "LabG", glulam[static_cast<std::size_t>(i)], "ButG", static_cast<std::size_t>(i), i);
    }
}

// The size to test: name, breadth and depth with their captions, "OK
// Test" and " Add Notes" beside them, the examples of a user's own SCL
// product under the boxes.
void DesignMemberBoxes(forms::Form& form, forms::Control& frame)
{
    form.AddPlaced(ControlKind::Label, "Label17", "Species and Grade", {240, 810, 1440, 225}, &frame);
    form.AddPlaced(ControlKind::Label, "Label32", "(Edit as necessary)", {1740, 810, 1800, 225}, &frame);
    // Forty characters for the species and grade; a change to this box makes "OK Test" the default
    // button.
    form.AddPlaced(ControlKind::TextBox, "Text5", "", {240, 1035, 3600, 315}, &frame).SetMaxLength(40);
    form.AddPlaced(ControlKind::Label, "Label18", "Breadth", {3960, 810, 1200, 225}, &frame);
    // Eleven characters hold the longest table breadths, such as "(4) 1-1/4x" at ten.
    form.AddPlaced(ControlKind::TextBox, "Text6", "", {3960, 1035, 1200, 315}, &frame).SetMaxLength(11);
    form.AddPlaced(ControlKind::Label, "Label19", "Depth", {5280, 810, 900, 225}, &frame);
    form.AddPlaced(ControlKind::TextBox, "Text7", "", {5280, 1035, 900, 315}, &frame).SetMaxLength(6);
    form.AddPlaced(ControlKind::Button, "CmdTest", "OK Test", {6360, 990, 1200, 405}, &frame);
    form.AddPlaced(ControlKind::Button, "Command1", " Add Notes", {7680, 990, 1200, 405}, &frame);
    const std::array<std::pair<const char*, Box>, 3> examples{{
        {"Label35", {240, 1395, 3600, 225}},
        {"Label33", {2340, 1395, 2820, 225}},
        {"Label34", {5280, 1395, 900, 225}},
    }};
    const std::array<const char*, 3> texts{"Pasco Products 2.0E Greatbeam LVL ", "Example:        (3) 1-3/4x",
                                           "11-7/8"};
    for (std::size_t i = 0; i < examples.size(); ++i) {
        forms::Control& example = form.AddPlaced(ControlKind::Label, examples[i].first, texts[i], examples[i].second, &frame);
        example.SetVisible(false);
    }
    // The breadth example label spans 2340 to 5160, and right alignment puts its text's end under
    // the breadth box at 3960.
    form.Ctl("Label33").SetAlignment(forms::Alignment::Right);
}

void DesignBeamSize(forms::Form& form)
{
    // Frame3D3 runs from 3840 to 6540, just above the result labels at 6600.
    forms::Control& frame = form.AddPlaced(ControlKind::Frame, "Frame3D3", "Beam Size", {720, 3840, 9075, 2700}, nullptr);
    form.AddPlaced(ControlKind::Panel, "CurrentBeamPanel", "", {240, 255, 8640, 255}, &frame);
    form.AddPlaced(ControlKind::Label, "Label20",
        "Click on a button below, or type in any valid Kelvorin breadth and depth.  Select 'OK' to test it.",
        {240, 570, 8640, 225}, &frame);
    DesignMemberBoxes(form, frame);
    // The frame's message line may run to three lines; the examples it
    // covers show only for a user's own SCL product, which leaves it empty.
    forms::Control& message = form.AddPlaced(ControlKind::Label, "Label16", "", {240, 1395, 8640, 495}, &frame);
    message.SetForeColor(forms::kDarkRed);
    message.SetWordWrap(true);
    DesignSizeRows(form, frame);
    // Starts at column 3's left (3480) and may wrap within its 525 height.
    forms::Control& more = form.AddPlaced(ControlKind::Label, "Moresizes", "", {3480, 1905, 5400, 525}, &frame);
    more.SetForeColor(forms::kDarkRed);
    more.SetWordWrap(true);
    // The product note shares the message line's place and starts hidden; loading custom values
    // and each showing hide it again.
    form.AddPlaced(ControlKind::Label, "boisenote",
        "This selection is a vestige of the discontinued BC Versa-Lam Plus. Please select BC Versa-Lam for all "
        "available widths.",
        {240, 1395, 8640, 450}, &frame).SetVisible(false);
}

// The beam's moment and reactions, under the frames.
void DesignResultLabels(forms::Form& form)
{
    // Lefts 1560, 3840 and 6120 step by 2280, leaving 60 between labels 2220 wide. With no
    // container, they sit on the form itself below the frames.
    const std::array<std::pair<const char*, float>, 3> results{{{"Reac1", 1560}, {"Reac2", 3840}, {"MOMENT", 6120}}};
    for (const auto& [name, left] : results) form.AddPlaced(ControlKind::Label, name, "", {left, 6600, 2220, 225});
}

// The SCL product list, in the SCL frame that shows with the SCL group.
void FillProductList(forms::Form& form)
{
    // Combo1 comes from the file controls, so this must run after DesignForm2FileControls.
    forms::Control& list = form.Ctl("Combo1");
    for (const char* product : kSclProducts) list.AddItem(product);
}

}  // namespace

void DesignForm2(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin     Custom Values Form 2");
    // "<- &Back" first on the menu bar.
    DesignForm2Menus(app, form);
    DesignBreadthGroup(form);
    DesignValueBoxes(form);
    DesignBeamSize(form);
    DesignResultLabels(form);
    // The file controls look up Frame3D1, Frame3D3 and the two file menu items, so they come after
    // the menus, value boxes and beam size frame.
    DesignForm2FileControls(app, form);
    FillProductList(form);
    // The frames' right edge is 720 + 9075 = 9795, leaving the same 720 margin up to the width of
    // 10515; the height clears the result labels, which end at 6825.
    form.SetClientSize(10515, 6960);
    // Handlers are installed only after every control exists, since each finds its controls by
    // name.
    InstallCustomValuesCommands(app, form);
    InstallCustomEntries(app, form);
    InstallSclProductChoice(app, form);
    InstallSclValuesButtons(app, form);
    InstallInformationButtons(app, form);
    form.on_load = [&app](forms::Form& self) { LoadForm2(app, self); };
    form.on_activate = [&app](forms::Form& self) { ShowForm2(app, self); };
}

}  // namespace kelvorin::custom
