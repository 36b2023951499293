/*
 * Wires the selection form's commands. Clicking a grid cell copies its breadth heading, depth
 * caption and grade heading into Text1 to Text3. OK stores those texts in the selection state,
 * clears the saved-selection flag, sets pretest_flag to 0 and runs the wood beam calculation, all
 * only when the criteria are testable. Two buttons show help as message-box paragraphs, and the
 * menus return to the criteria form, confirm exit or open help. The heading lookups follow the
 * grid's cell layout: four 2x rows of four, then the 4x and 6x rows, two glued-laminated rows of
 * five, then 8x and 10x.
 */
#include "wood/selection_commands.h"

#include <array>
#include <string>

#include "criteria/accepted_criteria.h"
#include "shell/exit_question.h"
#include "shell/help_form.h"
#include "wood/wood_beam_check.h"

namespace kelvorin::wood {
namespace {

// Paragraphs of a message box: two carriage returns apart, no line feed.
std::string Paragraphs(std::initializer_list<const char*> paragraphs)
{
    std::string text;
    for (const char* paragraph : paragraphs) {
        // The separator goes only between paragraphs, never before the first.
        if (!text.empty()) text += "\r\r";
        text += paragraph;
    }
    return text;
}

// Column heading and row heading of a cell.
const char* BreadthHeadingOf(int cell)
{
    static constexpr std::array<const char*, 4> two_by{"Label5", "Label6", "Label7", "Label8"};
    static constexpr std::array<const char*, 5> glulam{"Label13", "Label14", "Label15", "Label16", "Label17"};
    // Cells 0-15 take their 2x column from cell % 4; 16-19 share one heading, as do 20-23; 24-33
    // take their glued-laminated column from (cell - 24) % 5, e.g. cell 27 gives Label16; 34-37
    // and 38-41 take the last two.
    if (cell < 16) return two_by[cell % 4];
    if (cell < 20) return "Label9";
    if (cell < 24) return "Label10";
    if (cell < 34) return glulam[(cell - 24) % 5];
    if (cell < 38) return "Label27";
    return "Label28";
}

std::string GradeHeadingOf(int cell)
{
    // Glued-laminated cells take one of two row headings; all others map to Label1-Label4 by grade
    // row, e.g. cell 22: (22 - 16) % 4 = 2, so Label3; cell 9: 9 / 4 = 2, so Label3.
    if (cell >= 24 && cell < 34) return cell < 29 ? "Label11" : "Label12";
    int row = 0;
    if (cell < 16) {
        row = cell / 4;
    } else if (cell < 24) {
        row = (cell - 16) % 4;
    } else {
        row = (cell - 34) % 4;
    }
    return "Label" + std::to_string(row + 1);
}

bool IsTimberBreadth(const std::string& breadth) { return breadth == "6x" || breadth == "8x" || breadth == "10x"; }

void GoToCriteria(state::App& app, forms::Form& form3)
{
    // Form1 is shown before Form3 is unloaded.
    app.form("Form1").Show();
    form3.Unload();
}

void InstallMenus(state::App& app, forms::Form& form3)
{
    // The handlers capture app and form3 by reference, so both must outlive the controls.
    form3.Ctl("backmnu").on_click = [&app, &form3](forms::Control&) { GoToCriteria(app, form3); };
    form3.Ctl("MnuExit").on_click = [&app](forms::Control&) { shell::ConfirmExit(app); };
    form3.Ctl("MnuCriteria").on_click = [&app, &form3](forms::Control&) { GoToCriteria(app, form3); };
    form3.Ctl("MnuHelp").on_click = [&app, &form3](forms::Control&) { shell::OpenHelp(app, form3); };
}

}  // namespace

void PickCell(forms::Form& form3, int cell)
{
    // The cell number is narrowed to int16_t to serve as the control-array index.
    const auto index = static_cast<std::int16_t>(cell);
    form3.Ctl("Text1").SetText(form3.Ctl(BreadthHeadingOf(cell)).Caption());
    form3.Ctl("Text2").SetText(form3.Ctl("ht", index).Caption());
    form3.Ctl("Text3").SetText(form3.Ctl(GradeHeadingOf(cell)).Caption());
    form3.Ctl("CmdOK").SetFocus();
    const std::string& grade = form3.Ctl("Text3").Text();
    // For 6x, 8x and 10x breadths, So. Pine #1 and #2 gain an SR suffix, e.g. So. Pine #2 becomes
    // So. Pine #2 SR.
    if (IsTimberBreadth(form3.Ctl("Text1").Text()) && (grade == "So. Pine #1" || grade == "So. Pine #2")) {
        form3.Ctl("Text3").SetText(grade + " SR");
    }
}

void OkTest(state::App& app)
{
    // Nothing is recorded or calculated unless the criteria are testable.
    if (!criteria::TestableCriteria(app)) return;
    forms::Form& form3 = app.form("Form3");
    app.selection.selected_breadth_text = form3.Ctl("Text1").Text();
    app.selection.selected_depth_text = form3.Ctl("Text2").Text();
    app.selection.selected_species_text = form3.Ctl("Text3").Text();
    app.selection.saved_selection_flag = false;
    // pretest_flag 0 lets LSMR show its fault message during this full check.
    app.session.pretest_flag = 0;
    CalculateWoodBeam(app);
}

std::string BreadthClassHelpText()
{
    return Paragraphs({
        "2x is for beams or joists less than 2 inches nominal in breadth.",
        "(2) 2x, {or more, etc.} is for two 2x beams or joists, built-up {nailed together} to act as a single "
        "structural member.",
        "4x is for widths that are 2 inches to 4 inches in thickness {a single member}.",
        "6x+, is for breadths that are 5 inches and greater in thickness {a single member}.",
    });
}

std::string GlulamHelpText()
{
    return Paragraphs({
        "Glu-Lam Beams",
        "The wider width Glu-lams are the X-Beam by Rosboro and can be found in the SCL Beams (last item).",
        "All species groups display DF/DF glu-lam combinations except the Southern Pine group which displays the "
        "SP/SP (SouthernPine) combination. Please use the Custom Values Form (accesed via Form 1 at the end of the "
        "Species Selection drop down box) for sizing So. Pine Glu-Lams with 1-1/2 inch increments.",
        "Overhanging beams automatically switch to glu-lam beam combinations which have equal high strength "
        "laminations on the top and bottom.  They are also zero camber.",
        "If you want to use a different grade, species combination or a specialty size such as those available as "
        "'Glu-Lam Header' products, use the CUSTOM VALUES species group. You may enter your own values as supplied "
        "by the manufacturer.",
    });
}

void InstallSelectionCommands(state::App& app, forms::Form& form3)
{
    for (forms::Control* cell : form3.Array("ht")) {
        // Each cell's handler picks by that control's own array index.
        cell->on_click = [&form3](forms::Control& self) { PickCell(form3, self.Index()); };
    }
    form3.Ctl("CmdOK").on_click = [&app](forms::Control&) { OkTest(app); };
    form3.Ctl("QPWidth").on_click = [&app](forms::Control&) { app.platform().ShowMessage(BreadthClassHelpText()); };
    form3.Ctl("Command3D1").on_click = [&app](forms::Control&) { app.platform().ShowMessage(GlulamHelpText()); };
    InstallMenus(app, form3);
    shell::InstallCloseRule(app, form3);
}

}  // namespace kelvorin::wood
