/*
 * Builds the calculator Form25: two operand boxes, four operator panels between them, a result
 * box, a note and Close. The chosen operator lives in app.calculator as four flags, reached
 * through member pointers in kOperators. Choosing one clears all four, sets the chosen one to -1,
 * redraws the panels from the flags and recomputes the total, and any change to an operand
 * recomputes it too. On load the state is reset with multiply chosen, each activation recentres
 * the form, and Close only hides it.
 */
#include "shell/calculator_form.h"

#include <array>
#include <cstdint>
#include <string>

#include "shell/calculator_total.h"
#include "shell/comma_rule.h"
#include "shell/focus_selection.h"
#include "shell/form_centring.h"

namespace kelvorin::shell {
namespace {

using forms::ControlKind;

// The panel borders: the chosen operator is drawn pressed in.
constexpr std::int16_t kPressedIn = 1;
constexpr std::int16_t kRaised = 0;
constexpr forms::Color kPressedFace{160, 160, 160};

constexpr float kMargin = 360;
constexpr float kInnerWidth = 2280;
constexpr float kBoxHeight = 315;

// The flag is a pointer to a member of CalculatorState, so this one table drives the design, the
// choice and the drawing of the panels.
struct OperatorPanel {
    const char* name;
    const char* caption;
    const char* tip;
    std::int16_t state::CalculatorState::*flag;
};

constexpr std::array<OperatorPanel, 4> kOperators{{
    {"CalX", "X", "Multiply", &state::CalculatorState::calc_multiply_flag},
    {"CalDiv", "/", "Divide", &state::CalculatorState::calc_divide_flag},
    {"CalMinus", "-", "Minus", &state::CalculatorState::calc_subtract_flag},
    {"CalPlus", "+", "Add", &state::CalculatorState::calc_add_flag},
}};

// Redraws all four panels from the state, so their look follows whichever flags are nonzero. A
// back colour of nullopt puts a panel back to its default face.
void ShowChosenOperator(state::App& app, forms::Form& form)
{
    for (const OperatorPanel& op : kOperators) {
        const bool chosen = app.calculator.*op.flag != 0;
        forms::Control& panel = form.Ctl(op.name);
        panel.SetBorderStyle(chosen ? kPressedIn : kRaised);
        panel.SetBackColor(chosen ? forms::OptionalColor{kPressedFace} : std::nullopt);
    }
}

// All flags are cleared first so that only one stays set; CalculatorTotalText would otherwise act
// on the first set flag in its own order.
void ChooseOperator(state::App& app, forms::Form& form, const OperatorPanel& chosen)
{
    for (const OperatorPanel& op : kOperators) app.calculator.*op.flag = 0;
    app.calculator.*chosen.flag = -1;
    ShowChosenOperator(app, form);
    ComputeCalculatorTotal(app);
}

// Operands and result share the same geometry, and all three drop a typed comma and refuse a
// pasted one.
forms::Control& AddBox(state::App& app, forms::Form& form, const char* name, float top)
{
    forms::Control& box = form.Add(ControlKind::TextBox, name);
    box.SetAlignment(forms::Alignment::Center);
    box.SetBackColor(forms::kWhite);
    box.Move(kMargin, top, kInnerWidth, kBoxHeight);
    WireCommaRule(app, box, CommaKey::Refused);
    return box;
}

// Operands take at most 10 characters. Each change recomputes the total, and gaining focus selects
// the box's text.
forms::Control& AddOperand(state::App& app, forms::Form& form, const char* name, float top)
{
    forms::Control& box = AddBox(app, form, name, top);
    box.SetMaxLength(10);
    box.on_change = [&app](forms::Control&) { ComputeCalculatorTotal(app); };
    box.on_got_focus = [&app](forms::Control&) { SelectFocusedText(app); };
    return box;
}

void DesignOperators(state::App& app, forms::Form& form, float top)
{
    constexpr float kSide = 480;
    // (2280 - 480) / 3 = 600, so the panels sit at left 360, 960, 1560 and 2160. The last ends at
    // 2640, which is kMargin + kInnerWidth, flush with the boxes' right edge.
    constexpr float kStep = (kInnerWidth - kSide) / 3;
    float left = kMargin;
    for (const OperatorPanel& op : kOperators) {
        forms::Control& panel = form.Add(ControlKind::Panel, op.name);
        panel.SetCaption(op.caption);
        panel.SetToolTip(op.tip);
        panel.SetFont({"MS Sans Serif", 12.0f, true, false, false});
        panel.Move(left, top, kSide, 390);
        // op refers to an element of the static kOperators, so the reference stays valid for the
        // life of the program.
        panel.on_click = [&app, &form, &op](forms::Control&) { ChooseOperator(app, form, op); };
        left += kStep;
    }
}

void LoadCalculator(state::App& app, forms::Form& form)
{
    CenterFormOnScreen(app, form);
    // The reset clears every flag; multiply is then set so a total can be worked out before any
    // operator is clicked.
    app.calculator = {};
    app.calculator.calc_multiply_flag = -1;
    ShowChosenOperator(app, form);
}

}  // namespace

void DesignForm25(state::App& app, forms::Form& form)
{
    form.SetCaption("KV Calculator");
    AddOperand(app, form, "Cal1", 240);
    AddOperand(app, form, "Cal2", 1155);
    forms::Control& result = AddBox(app, form, "CalT", 1635);
    result.SetToolTip("Result");
    result.SetFontBold(true);
    DesignOperators(app, form, 645);

    forms::Control& note = form.Add(ControlKind::Label, "Label1");
    note.SetCaption("The Insert key on your keyboard will enter this result into any load entry boxes.");
    note.SetAlignment(forms::Alignment::Center);
    note.SetWordWrap(true);
    note.SetTransparent(true);
    note.Move(kMargin - 120, 2085, kInnerWidth + 240, 675);

    forms::Control& close = form.Add(ControlKind::Button, "Command1");
    close.SetCaption("Close");
    close.Move(kMargin + (kInnerWidth - 1200) / 2, 2835, 1200, 375);
    close.on_click = [&form](forms::Control&) { form.Hide(); };

    // 2280 + 2 * 360 gives a client width of 3000, with equal margins around the boxes.
    form.SetClientSize(kInnerWidth + 2 * kMargin, 3450);
    form.on_load = [&app](forms::Form& self) { LoadCalculator(app, self); };
    form.on_activate = [&app](forms::Form& self) { CenterFormOnScreen(app, self); };
}

}  // namespace kelvorin::shell
