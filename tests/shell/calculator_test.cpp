// The calculator Form25: its arithmetic and number formats, the refusals of
// its operands, its operator panels, its life across "Close", and the
// criteria form's Insert key that reads its result.

#include <string>
#include <vector>

#include "app_fixture.h"
#include "shell/calculator_total.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
namespace user = forms::user;

// Every operand refusal shows this text. ExpectRefusal queues it with an Ok answer, and the
// fixture's TearDown fails if a queued answer is never used, so each expected refusal must really
// happen.
constexpr const char* kRefusal = "Please enter a numeric value to calculate.";

// Each test starts from the calculator as a user reaches it. The criteria form is shown in one
// event, then its MnuCalculator menu opens Form25 beside it.
class CalculatorTest : public AppTest {
protected:
    void SetUp() override
    {
        Run([&] { Form("Form1").Show(); });
        Click("Form1", "MnuCalculator");
    }

    forms::Control& Ctl(const char* name) { return Form("Form25").Ctl(name); }
    // The result box CalT holds the formatted total as text, or stays empty while no result has
    // been computed.
    std::string Result() { return Ctl("CalT").Text(); }
    // Both operands replaced, the first before the second, each in one
    // change as a paste would make it.
    void Enter(const std::string& first, const std::string& second)
    {
        // Cal2 is emptied first so that the change to Cal1 is never computed against the previous
        // second operand. The one computation that counts then comes with the change to Cal2.
        Run([&] {
            Ctl("Cal2").SetText("");
            Ctl("Cal1").SetText(first);
            Ctl("Cal2").SetText(second);
        });
    }
    void ExpectRefusal()
    {
        // This expects one plain message box: Ok answer, title "Kelvorin", no icon, an Ok button.
        platform.ExpectMessage({MsgAnswer::Ok, kRefusal, "Kelvorin", MsgIcon::None, MsgButtons::Ok});
    }
};

// A chosen operator flag holds -1. Its panel is pressed in (BorderStyle 1), and the other panels
// are raised (0).
TEST_F(CalculatorTest, OpensBesideTheCriteriaFormWithMultiplyChosen)
{
    EXPECT_TRUE(Showing("Form25"));
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(Form("Form25").Caption(), "KV Calculator");
    EXPECT_EQ(app.calculator.calc_multiply_flag, -1);
    EXPECT_EQ(app.calculator.calc_divide_flag + app.calculator.calc_add_flag + app.calculator.calc_subtract_flag, 0);
    EXPECT_EQ(Ctl("CalX").BorderStyle(), 1);  // pressed in
    for (const char* raised : {"CalDiv", "CalPlus", "CalMinus"}) EXPECT_EQ(Ctl(raised).BorderStyle(), 0) << raised;
    EXPECT_TRUE(Ctl("Cal1").HasFocus());
}

// This is one row of arithmetic: the two operand texts, the operator panel to click, and the exact
// text CalT must show.
struct Sum {
    const char* first;
    const char* second;
    const char* op;
    std::string result;
};

// Whole results show no decimals; others at least one and at most three,
// rounded (5.0001 is not whole, so "5.0").
TEST_F(CalculatorTest, ComputesEachOperatorWithItsNumberFormat)
{
    // Worked examples: 10/3 = 3.3333… shows "3.333", and 2/3 = 0.6666… rounds to "0.667".
    // 1e20*1e20 = 1e40 is whole, so it shows as 1 followed by forty zeros, never in exponent form.
    const std::vector<Sum> sums{
        {"12", "3", "CalX", "36"},
        {"12", "3", "CalDiv", "4"},
        {"12", "3", "CalPlus", "15"},
        {"12", "3", "CalMinus", "9"},
        {"10", "4", "CalDiv", "2.5"},
        {"10", "3", "CalDiv", "3.333"},
        {"2", "5", "CalMinus", "-3"},
        {"2.5", "5", "CalMinus", "-2.5"},
        {"5.0001", "1", "CalX", "5.0"},
        // Judged on the 15-digit text: 0.30000000000000004 is whole tenths.
        {"0.1", "3", "CalX", "0.3"},
        {"2", "3", "CalDiv", "0.667"},
        {"1e20", "1e20", "CalX", "1" + std::string(40, '0')},
    };
    // The operator is clicked before the operands are entered, so every row is computed by its own
    // Enter, whatever the previous row left.
    for (const Sum& sum : sums) {
        Click("Form25", sum.op);
        Enter(sum.first, sum.second);
        EXPECT_EQ(Result(), sum.result) << sum.first << " " << sum.op << " " << sum.second;
    }
}

// Type adds one character per keystroke. "12" alone gives no result, 12*2 gives 24, and once Cal2
// holds "25", 12*25 gives 300. Clicking CalPlus recomputes 12+25 = 37 without any typing.
TEST_F(CalculatorTest, TypingRecomputesAtEveryKeystrokeAndAnOperatorClickRecomputes)
{
    user::Type(Ctl("Cal1"), "12");
    EXPECT_EQ(Result(), "");  // one operand only
    user::Type(Ctl("Cal2"), "2");
    EXPECT_EQ(Result(), "24");
    user::Type(Ctl("Cal2"), "5");
    EXPECT_EQ(Result(), "300");
    Click("Form25", "CalPlus");
    EXPECT_EQ(Result(), "37");
    EXPECT_EQ(Ctl("CalPlus").BorderStyle(), 1);
    EXPECT_EQ(Ctl("CalX").BorderStyle(), 0);
    EXPECT_EQ(app.calculator.calc_add_flag, -1);
    EXPECT_EQ(app.calculator.calc_multiply_flag, 0);
    EXPECT_TRUE(platform.messages().empty());
}

// The first operand is judged first; the result keeps its text and the
// focus goes back to the operand, its text selected.
TEST_F(CalculatorTest, RefusesAnOperandThatIsNotANumberAboveZero)
{
    // Starting from 6*7 = 42 lets each refusal below be shown to leave the previous result
    // untouched.
    Enter("6", "7");
    ASSERT_EQ(Result(), "42");
    struct Case {
        const char* first;
        const char* second;
        const char* refused;
    };
    // Rows: 0 is not above zero, and -2 is negative. "." is no number. With "x", only one message
    // is queued, so Cal2's "0" must not raise a second one. "1,5" holds a comma.
    for (const Case& c : std::vector<Case>{{"0", "7", "Cal1"}, {"6", "-2", "Cal2"}, {".", "7", "Cal1"},
                                           {"x", "0", "Cal1"}, {"6", "1,5", "Cal2"}}) {
        const std::string refused = c.refused;
        // Focus is first put on the other operand, so the focus check proves the refusal moved
        // focus to the refused box.
        user::Focus(Ctl(refused == "Cal1" ? "Cal2" : "Cal1"));
        const int beeps = platform.beeps();
        ExpectRefusal();
        Enter(c.first, c.second);
        // Each refusal beeps exactly once as well as showing its message.
        EXPECT_EQ(platform.beeps(), beeps + 1) << c.first << " " << c.second;
        EXPECT_EQ(Result(), "42");
        ASSERT_TRUE(Ctl(c.refused).HasFocus()) << c.refused;
        EXPECT_EQ(Ctl(c.refused).SelText(), Ctl(c.refused).Text());
    }
}

// A leading '0' in Cal2 is already a value not above zero, so it is refused at that keystroke, and
// no result appears.
TEST_F(CalculatorTest, ASecondOperandStartingWithZeroIsRefusedAtItsFirstKeystroke)
{
    user::Type(Ctl("Cal1"), "8");
    ExpectRefusal();
    user::TypeChar(Ctl("Cal2"), '0');
    EXPECT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(Result(), "");
}

// 3*4 gives 12 first. 1e300*1e300 overflows a double to infinity, so the error message is shown
// and CalT keeps "12".
TEST_F(CalculatorTest, AnOverflowIsAnErrorNeverInfinity)
{
    Enter("3", "4");
    platform.ExpectMessage({MsgAnswer::Ok, "Error calculating calculator total.", "Kelvorin", MsgIcon::None,
                            MsgButtons::Ok});
    Enter("1e300", "1e300");
    EXPECT_EQ(Result(), "12");
    // The formatter is called directly with the same flags (multiply chosen), and it must give no
    // text at all.
    EXPECT_EQ(shell::CalculatorTotalText(1e300, 1e300, app.calculator), std::nullopt);
}

// The result box is included: it too drops a typed comma, with an exclamation message, and keeps
// the "1" typed before it.
TEST_F(CalculatorTest, ATypedCommaIsRefusedInEveryBox)
{
    for (const char* name : {"Cal1", "Cal2", "CalT"}) {
        Run([&] { Ctl(name).SetText(""); });
        platform.ExpectMessage({MsgAnswer::Ok, "Please do not enter comma separators.", "Kelvorin",
                                MsgIcon::Exclamation, MsgButtons::Ok});
        user::Type(Ctl(name), "1,");
        EXPECT_EQ(Ctl(name).Text(), "1") << name;
    }
}

// Command1 only hides Form25. Reopening it from the menu finds 9/2 = 4.5 and the divide flag
// intact. The close box unloads it, so the next opening starts empty with multiply chosen.
TEST_F(CalculatorTest, CloseKeepsEverythingUntilTheWindowIsClosed)
{
    Click("Form25", "CalDiv");
    Enter("9", "2");
    Click("Form25", "Command1");
    EXPECT_FALSE(Showing("Form25"));
    EXPECT_TRUE(Loaded("Form25"));

    Click("Form1", "MnuCalculator");
    EXPECT_EQ(Ctl("Cal1").Text(), "9");
    EXPECT_EQ(Result(), "4.5");
    EXPECT_EQ(app.calculator.calc_divide_flag, -1);

    user::CloseBox(Form("Form25"));
    EXPECT_FALSE(Loaded("Form25"));
    Click("Form1", "MnuCalculator");
    EXPECT_EQ(Ctl("Cal1").Text(), "");
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(app.calculator.calc_multiply_flag, -1);
    EXPECT_EQ(app.calculator.calc_divide_flag, 0);
    EXPECT_EQ(Ctl("CalX").BorderStyle(), 1);
}

// The Insert key of a load box takes the result, refused from 999999 up.
TEST_F(CalculatorTest, TheInsertKeyOfALoadBoxTakesTheResultBelowItsLimit)
{
    // UNIF is Form1's load box, and the Insert key there reads the calculator's result.
    forms::Control& uniform = Form("Form1").Ctl("UNIF");
    // 999999*1 = 999999 reaches the limit, so the Insert key is refused and the box stays empty.
    Enter("999999", "1");
    Click("Form25", "Command1");
    platform.ExpectMessage({MsgAnswer::Ok, "Number is too large to insert", "Kelvorin", MsgIcon::Exclamation, {}});
    user::Key(uniform, forms::keys::kInsert);
    EXPECT_EQ(uniform.Text(), "");

    // Close only hid Form25, so Cal1 still holds "999999". 999999*0.9999999 = 999998.9000001 shows
    // as "999998.9", which is below the limit and goes in as that same text.
    Click("Form1", "MnuCalculator");
    Run([&] { Ctl("Cal2").SetText("0.9999999"); });
    ASSERT_EQ(Result(), "999998.9");
    Click("Form25", "Command1");
    user::Key(uniform, forms::keys::kInsert);
    EXPECT_EQ(uniform.Text(), "999998.9");
}

}  // namespace
}  // namespace kelvorin::testing
