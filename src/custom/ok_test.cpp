// "OK Test": the design values and the size checked, then the member
// tested: SCL by the SCL check and the report, custom wood by the wood
// check, which shows the report itself.

#include <array>
#include <exception>
#include <limits>

#include "criteria/accepted_criteria.h"
#include "criteria/material_group.h"
#include "custom/custom_size_tables.h"
#include "custom/custom_values_commands.h"
#include "custom/custom_scl.h"
#include "custom/scl_accepted_sizes.h"
#include "custom/value_text.h"

namespace kelvorin::custom {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

constexpr const char* kSclBreadthsTitle = "Kelvorin SCL Custom Breadths";
constexpr const char* kSclDepthsTitle = "  Kelvorin SCL Custom Depths";

constexpr const char* kBareBreadthMessage = "Please enter a small 'x' next to the breadth without a space between.";
constexpr const char* kSclBreadthMessage =
    "Please enter a valid breadth in the proper format as shown in the example below the entry box. There is no "
    "space between the breadth number and the 'x'.\r\r"
    "Acceptable breadths are:     Do not enter the comma.\r"
    "1-1/4x, (2) 1-1/4x, (3) 1-1/4x, (4) 1-1/4x,   1-1/2x, (2) 1-1/2x, (3) 1-1/2x, (4) 1-1/2x,\r"
    "1-3/4x, (2) 1-3/4x, (3) 1-3/4x, (4) 1-3/4x,   2-1/2x, 2-5/8x, 2-11/16x, 3-1/2x, 5-1/4x, 5-1/2x, 7x";
constexpr const char* kSclDepthMessage =
    "Please enter a valid depth in the proper format as shown in the example below the entry box.\r\r"
    "Acceptable depths are:    Do not enter the comma.\r"
    "3-1/2, 4-3/8, 5-1/4, 5-1/2, 7-1/4, 9-1/4, 9-1/2, 11-1/4, 11-1/2, 11-7/8, 14, 16, 18, 20, 22, 24\r\r"
    "Verify the manufacturer's requirement: Depths greater than 14 inches must be multiple built-up members.";
constexpr const char* kPostAndTimberNote =
    "Your selected beam's depth is within 1-1/2 inches of its width and probably qualifies for Post & Timber "
    "values.  If you have not already done so, you may wish to return to this form and enter the appropriate "
    "values and retest this beam.";
constexpr const char* kRoundMessage = "Please first click the OK Calculate button above.";
constexpr const char* kWoodBreadthMessage =
    "Please check Breadth entry for proper format and correct beam breadth for this type of members. Add a "
    "hyphen before fractions with no spaces and add a small 'x' to the breadth without a space.";
constexpr const char* kNameMessage =
    "Please enter the Name and Grade of your custom species selection for your documentation and printout.";
constexpr const char* kTimberDepthMessage = "Please enter a depth greater than the breadth.";
constexpr const char* kTestError = "Error Form 2, Cmdtest Customcalc";

// An infinite bound means the value is checked only for being a number above 0.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

struct ValueCheck {
    const char* box;
    const char* message;
    double below;  // the value must stay below this
};

// Only E has an upper bound. It is entered in millions, so 1.3 stands for 1,300,000, and 3 or more
// is refused.
constexpr std::array<ValueCheck, 4> kValueChecks{{
    {"Text1", "Please enter a valid Fb value", kNoLimit},
    {"Text2", "Please enter a valid Fv value", kNoLimit},
    {"Text3", "Please enter a valid Fc Perpendicular to grain Value", kNoLimit},
    {"Text4", "Please enter a valid E(mil) value,\rExample: 1,300,000 would be entered as 1.3", 3},
}};

// A message without beep, then the focus to the box it names.
void Refuse(state::App& app, forms::Form& form2, const char* box, const char* message, MsgIcon icon = MsgIcon::None,
            const char* title = platform::kMessageTitle)
{
    // Unlike ValuesValid, this refusal does not beep, and it takes its own title, which lets the
    // SCL size messages carry breadth or depth titles.
    app.platform().ShowMessage(message, icon, MsgButtons::Ok, {.title = title});
    form2.Ctl(box).SetFocus();
}

bool ValuesValid(state::App& app, forms::Form& form2)
{
    for (const ValueCheck& check : kValueChecks) {
        forms::Control& box = form2.Ctl(check.box);
        const double value = TextValue(box.Text());
        // A box passes when its text is a number, above 0 and strictly below its bound. For E,
        // "2.95" passes and "3" fails. The loop stops at the first failing box and gives it the
        // focus, so later boxes are not checked.
        if (IsNumberText(box.Text()) && value > 0 && value < check.below) continue;
        app.platform().ShowMessage(check.message, MsgIcon::None, MsgButtons::Ok, {.beep = true});
        box.SetFocus();
        return false;
    }
    return true;
}

// The SCL check, then the report. A check that did not complete leaves
// Form2 with the check's message and ends Load and Print.
void DispatchScl(state::App& app, forms::Form& form2, const OkChecks& checks)
{
    // The saved selection is cleared before the check, so the data record is filled from this test
    // and not from the selection a loaded criteria file brought back.
    EndSavedSelection(app);
    if (!checks.scl.calculate(app).Completed()) {
        app.session.load_and_print_flag = 0;
        return;
    }
    // Form2 is hidden before the report is shown, so only the report is left on screen.
    form2.Hide();
    app.form("Form5").Show();
}

void TestCustomScl(state::App& app, forms::Form& form2, const OkChecks& checks)
{
    const std::string breadth = form2.Ctl("Text6").Text();
    // With a valid breadth, only the depth can be refused. With an invalid breadth, the depth is
    // never looked at, and the short message about the missing 'x' is used when
    // CustomSclBareBreadth accepts the text.
    if (CustomSclBreadth(breadth)) {
        if (CustomSclDepth(form2.Ctl("Text7").Text())) {
            DispatchScl(app, form2, checks);
        } else {
            Refuse(app, form2, "Text7", kSclDepthMessage, MsgIcon::None, kSclDepthsTitle);
        }
        return;
    }
    Refuse(app, form2, "Text6", CustomSclBareBreadth(breadth) ? kBareBreadthMessage : kSclBreadthMessage,
           MsgIcon::None, kSclBreadthsTitle);
}

void TestCustomWood(state::App& app, forms::Form& form2, const OkChecks& checks)
{
    const std::string breadth = form2.Ctl("Text6").Text();
    const std::string depth = form2.Ctl("Text7").Text();
    const bool timbers = form2.Ctl("Wid6x").Value() != 0;
    // The Post & Timber note is only advice: the test carries on after the user dismisses it.
    if (timbers && PostAndTimberPair(breadth, depth)) app.platform().ShowMessage(kPostAndTimberNote);
    // A round timber is checked by "OK Calc" itself, so here it gets only this message and never
    // reaches the wood check.
    if (form2.Ctl("Roundoption").Value() != 0) {
        app.platform().ShowMessage(kRoundMessage, MsgIcon::Information);
        return;
    }
    // Refusals come in order: breadth, then name, then a timber depth below its breadth. Each one
    // stops the test and puts the focus in its box.
    if (!WoodBreadthAccepted(form2, breadth, depth)) return Refuse(app, form2, "Text6", kWoodBreadthMessage);
    if (form2.Ctl("Text5").Text().empty()) return Refuse(app, form2, "Text5", kNameMessage, MsgIcon::Exclamation);
    if (timbers && TimberDepthBelowBreadth(breadth, depth)) {
        return Refuse(app, form2, "Text7", kTimberDepthMessage);
    }
    // Form2 is hidden before the wood check, which shows the report itself. A check that does not
    // complete brings Form2 back through KeepAWindow unless the report is on screen.
    form2.Hide();
    EndSavedSelection(app);
    app.session.pretest_flag = 0;
    if (!checks.wood(app).Completed()) KeepAWindow(app);
}

void RunOkTest(state::App& app, const OkChecks& checks)
{
    if (!criteria::TestableCriteria(app)) return;
    forms::Form& form2 = app.form("Form2");
    if (!ValuesValid(app, form2)) return;
    // There are three roads. Custom wood is taken whenever the criteria form's group is not SCL. A
    // custom SCL product is tested by its typed size. A listed SCL product is dispatched only when
    // CheckSclSizeForTest accepts the size.
    const bool scl = criteria::ChosenGroup(app.form("Form1")) == criteria::kSclGroup;
    const std::int16_t product = form2.Ctl("Combo1").ListIndex();
    if (!scl) return TestCustomWood(app, form2, checks);
    if (IsCustomScl(product)) return TestCustomScl(app, form2, checks);
    if (CheckSclSizeForTest(app)) DispatchScl(app, form2, checks);
}

}  // namespace

// ProgramEnd is rethrown so that the program can end. Any other exception shows the test error and
// then keeps Form2 on screen unless the report already is.
void TestCustomSize(state::App& app, const OkChecks& checks)
{
    try {
        RunOkTest(app, checks);
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(kTestError, MsgIcon::Exclamation);
        KeepAWindow(app);
    }
}

}  // namespace kelvorin::custom
