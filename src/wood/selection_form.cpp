/*
 * Builds Form3 in code: DesignForm3 sets the caption and menus, places the test frame, the result
 * line, the sawn grid and the glulam grid from top to bottom, then adds the status panel and
 * client size, and last wires centring on load, activation and the commands. Every quick-pick
 * button carries the name "ht" and differs only by the cell index it is given. SawnCell and the
 * glulam formula keep those indices distinct over 0 to 41.
 */
#include "wood/selection_form.h"

#include <array>
#include <string>

#include "shell/form_centring.h"
#include "wood/selection_activation.h"
#include "wood/selection_commands.h"

namespace kelvorin::wood {
namespace {

using forms::ControlKind;

using forms::Box;

// Places a centred bold label; every column heading of the three frames goes through here, so they
// share one style.
forms::Control& Heading(forms::Form& form, const char* name, std::string caption, Box box, forms::Control* frame)
{
    forms::Control& label = form.AddPlaced(ControlKind::Label, name, std::move(caption), box, frame);
    label.SetAlignment(forms::Alignment::Center);
    label.SetFontBold(true);
    return label;
}

void DesignTestSelection(forms::Form& form)
{
    forms::Control& frame =
        form.AddPlaced(ControlKind::Frame, "Frame3D3", "Test Selection", {240, 120, 8520, 1560}, nullptr);
    form.AddPlaced(ControlKind::Label, "TestHint",
        "Enter any valid Kelvorin size here or click on a 'Quickpick' button below.", {240, 270, 6000, 225}, &frame);
    // Each box is {left, top, width, height}. The heading above it (top 540) and the format
    // example below it (top 1170, indented 60) take their left and width from the box, so moving a
    // box moves its whole column.
    const std::array<Box, 3> boxes{{{1560, 780, 1335, 315}, {3015, 780, 1095, 315}, {4230, 780, 2640, 315}}};
    const std::array<const char*, 3> headings{"Breadth", "Depth", "Species"};
    const std::array<const char*, 3> heads{"BreadthHead", "DepthHead", "SpeciesHead"};
    const std::array<const char*, 3> examples{"5-1/8x", "13-1/2", "GLB 24F-V4 DF/DF"};
    const std::array<const char*, 3> example_names{"ExampleBreadth", "ExampleDepth", "ExampleSpecies"};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        Heading(form, heads[i], headings[i], {b.left, 540, b.width, 225}, &frame);
        // The boxes are named Text1 to Text3 from i + 1, in breadth, depth, species order.
        form.AddPlaced(ControlKind::TextBox, ("Text" + std::to_string(i + 1)).c_str(), "", b, &frame);
        form.AddPlaced(ControlKind::Label, example_names[i], examples[i], {b.left + 60, 1170, b.width - 60, 225}, &frame);
    }
    form.AddPlaced(ControlKind::Label, "ExampleHead", "Format Example:", {240, 1170, 1260, 225}, &frame)
        .SetForeColor(forms::kDarkRed);
    form.AddPlaced(ControlKind::Button, "CmdOK", "OK Test", {7020, 660, 1320, 495}, &frame);
}

// Sawn cells: 4(r - 1) + k in the four 2x columns, then 15 + r, 19 + r,
// 33 + r and 37 + r in the "4x", "6x", "8x" and "10x" columns.
int SawnCell(int row, int column)
{
    constexpr std::array<int, 4> kFirstOfColumn{15, 19, 33, 37};
    // Worked: row 3 of the "6x" column (column 5) is 19 + 3 = 22. The sawn cells fill 0 to 23 and
    // 34 to 41 and leave 24 to 33 to the glulam grid, so no two of the 42 cells share an index;
    // column must stay within 0 to 7 for kFirstOfColumn.
    return column < 4 ? 4 * (row - 1) + column : kFirstOfColumn[column - 4] + row;
}

void DesignSawnTable(forms::Form& form)
{
    forms::Control& frame = form.AddPlaced(ControlKind::Frame, "Frame3D1",
                                "Solid Sawn Lumber and Timber Sizes - Nominal Size", {240, 2160, 8520, 2220}, nullptr);
    const std::array<const char*, 8> columns{"Label5", "Label6",  "Label7",  "Label8",
                                             "Label9", "Label10", "Label27", "Label28"};
    const std::array<const char*, 8> breadths{"2x", "(2) 2x", "(3) 2x", "(4) 2x", "4x", "6x", "8x", "10x"};
    for (int k = 0; k < 8; ++k) {
        // Columns step 660 with a width of 645, a gap of 15; the cell buttons reuse the same left
        // and width, so each sits under its heading.
        Heading(form, columns[k], breadths[k], {2820.0f + 660 * k, 360, 645, 225}, &frame);
    }
    const std::array<const char*, 4> rows{"Label1", "Label2", "Label3", "Label4"};
    const std::array<const char*, 4> grades{"HF #2", "HF #1", "DF-L #2", "DF-L #1"};
    for (int r = 1; r <= 4; ++r) {
        // Rows stand 300 apart from 600 (600, 900, 1200, 1500); the grade label is set 45 lower so
        // its height of 225 is centred on the 300-high button.
        const float top = 600.0f + 300 * (r - 1);
        form.AddPlaced(ControlKind::Label, rows[r - 1], grades[r - 1], {840, top + 45, 1872, 225}, &frame)
            .SetAlignment(forms::Alignment::Right);
        for (int k = 0; k < 8; ++k) {
            const auto cell = static_cast<std::int16_t>(SawnCell(r, k));
            form.AddPlaced(ControlKind::Button, "ht", "", {2820.0f + 660 * k, top, 645, 300}, &frame, cell);
        }
    }
    form.AddPlaced(ControlKind::Label, "TestNote",
        "Your selection must always be tested. Make your selection and click OK Test.", {840, 1860, 7200, 225}, &frame);
    // The small help square at the frame's top right corner.
    form.AddPlaced(ControlKind::Button, "QPWidth", "", {8520 - 192 - 60, 150, 192, 192}, &frame);
}

void DesignGlulamTable(forms::Form& form)
{
    forms::Control& frame = form.AddPlaced(ControlKind::Frame, "Frame3D2",
                                "Glu-Lam Beam Sizes - Net Size               For the Rosboro X-Beam see SCL listings",
                                {240, 4500, 8520, 1560}, nullptr);
    const std::array<const char*, 5> headings{"Label13", "Label14", "Label15", "Label16", "Label17"};
    const std::array<const char*, 5> breadths{"3-1/8x", "5-1/8x", "6-3/4x", "8-3/4x", "10-3/4x"};
    for (int k = 0; k < 5; ++k) {
        Heading(form, headings[k], breadths[k], {3360.0f + 780 * k, 300, 765, 225}, &frame);
    }
    const std::array<const char*, 2> rows{"Label11", "Label12"};
    const std::array<const char*, 2> combinations{"GLB 16F-V2 HF/HF", "GLB 24F-V4 DF/DF"};
    for (int r = 1; r <= 2; ++r) {
        const float top = 540.0f + 300 * (r - 1);
        form.AddPlaced(ControlKind::Label, rows[r - 1], combinations[r - 1], {1380, top + 45, 1932, 225}, &frame)
            .SetAlignment(forms::Alignment::Right);
        for (int k = 0; k < 5; ++k) {
            // Glulam cells are 24 to 28 in the first row and 29 to 33 in the second; e.g. row 2,
            // "6-3/4x" (k = 2) is 24 + 5 + 2 = 31.
            const auto cell = static_cast<std::int16_t>(24 + 5 * (r - 1) + k);
            form.AddPlaced(ControlKind::Button, "ht", "", {3360.0f + 780 * k, top, 765, 300}, &frame, cell);
        }
    }
    forms::Control& rep =
        form.AddPlaced(ControlKind::Label, "RepQualify",
            "Glu-lams and 6x's do not qualify for the 'repetitive use' modifier.", {1380, 1200, 6000, 225}, &frame);
    rep.SetForeColor(forms::kDarkRed);
    rep.SetVisible(false);
    // 8520 - 192 - 60 = 8268 puts the help square 60 in from the frame's right edge, the same
    // place as the sawn frame's QPWidth.
    form.AddPlaced(ControlKind::Button, "Command3D1", "", {8520 - 192 - 60, 150, 192, 192}, &frame);
}

// The beam's design moment, reactions and the edition of the values, in a
// line between the test boxes and the grid.
void DesignResultLine(forms::Form& form)
{
    // The four labels start empty; their top of 1800 falls between the test frame's bottom (120 +
    // 1560 = 1680) and the sawn frame's top at 2160.
    form.AddPlaced(ControlKind::Label, "MOMENT", "", {240, 1800, 2760, 255}, nullptr);
    form.AddPlaced(ControlKind::Label, "Reac1", "", {3060, 1800, 1860, 255}, nullptr);
    form.AddPlaced(ControlKind::Label, "Reac2", "", {4980, 1800, 1860, 255}, nullptr);
    form.AddPlaced(ControlKind::Label, "LabelINGRADE", "", {6840, 1800, 1920, 255}, nullptr)
        .SetAlignment(forms::Alignment::Right);
}

void DesignMenus(forms::Form& form)
{
    form.AddMenu("backmnu", "<- &Back");
    forms::Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuExit", "E&xit Kelvorin", &file);
    forms::Control& go = form.AddMenu("MnuGoto", "&Goto");
    form.AddMenu("MnuCriteria", "Criteria Form&1", &go, forms::Shortcut::F(1));
    form.AddMenu("MnuHelp", "&Help");
}

}  // namespace

void DesignForm3(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin    Selection Form 2");
    DesignMenus(form);
    DesignTestSelection(form);
    DesignResultLine(form);
    DesignSawnTable(form);
    DesignGlulamTable(form);
    forms::Control& status = form.Add(ControlKind::Panel, "WoodStatisPanel");
    status.SetBorderStyle(1);
    // The panel's top of 6180 clears the glulam frame's bottom (4500 + 1560 = 6060), and its
    // bottom at 6540 fits the client height of 6720; like the frames, it spans 240 to 8760 of the
    // 9000 width.
    status.Move(240, 6180, 8520, 360);
    form.SetClientSize(9000, 6720);
    // Both handlers capture app by reference, so the App must outlive the form.
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    form.on_activate = [&app](forms::Form& self) { ActivateSelectionForm(app, self); };
    InstallSelectionCommands(app, form);
}

}  // namespace kelvorin::wood
