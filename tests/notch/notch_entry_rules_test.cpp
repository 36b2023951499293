// The rules the tool's number boxes share: a typed comma refused in seven
// boxes, the whole entry selected when one of them takes the focus, and the
// numeric check of the focused box (run by a change of V and by a key
// released in Fv).

#include <vector>

#include "notch/notch_entry_rules.h"
#include "notch_form_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
namespace user = forms::user;

constexpr const char* kInvalid =
    "Please enter a valid numeric value. Fractions should be entered using their decimal equivalents.";
constexpr const char* kFractions =
    "Please enter fractions (that are less than One) with a Zero, then the decimal point, then the decimal "
    "fraction.  Example: 0.75";
constexpr const char* kCommas = "Please do not enter commas as thousand separators.";

class NotchEntryRulesTest : public NotchFormTest {
protected:
    // The tapered notch enables every box of the notch frame.
    void SetUp() override
    {
        OpenNotches();
        user::ChooseItem(Ctl("NotchListBox"), 2);
    }

    void ExpectWarning(const char* text)
    {
        platform.ExpectMessage({MsgAnswer::Ok, text, "Tessivane", platform::MsgIcon::Exclamation,
                                platform::MsgButtons::Ok});
    }
    // The prompt of every message shown since the tool opened.
    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> prompts;
        for (const auto& message : platform.messages()) prompts.push_back(message.prompt);
        return prompts;
    }
};

// A text that reaches V in one change (a paste), and how the check takes it.
struct VCase {
    const char* name;
    const char* pasted;
    const char* message;  // nullptr: taken silently
    const char* kept;     // the box afterwards
    int sel_start;        // the selection afterwards (a refusal: the last character)
    int sel_length;
};

void PrintTo(const VCase& row, std::ostream* out) { *out << row.name; }

class NotchVCheckTest : public NotchEntryRulesTest, public ::testing::WithParamInterface<VCase> {};

// A refusal selects the last character (from it for the box's maximum
// length, which the text's end cuts short), so that the next key replaces it.
// clang-format off
const VCase kVCases[] = {
    {"Whole",          "2360",  nullptr,    "2360",  4, 0},
    {"Decimal",        "0.75",  nullptr,    "0.75",  4, 0},
    {"Zero",           "0",     nullptr,    "0",     1, 0},
    {"ZeroPoint",      "0.",    nullptr,    "0.",    2, 0},
    {"ZeroPointZero",  "0.0",   kInvalid,   "0.0",   2, 1},
    {"Negative",       "-5",    kInvalid,   "-5",    1, 1},
    {"Letters",        "abc",   kInvalid,   "abc",   2, 1},
    {"NumberThenText", "12abc", kInvalid,   "12abc", 4, 1},
    {"Overflow",       "1e400", kInvalid,   "1e400", 4, 1},
    {"Tiny",           "1e-99", nullptr,    "1e-99", 5, 0},
    {"Infinity",       "inf",   kInvalid,   "inf",   2, 1},
    {"NotANumber",     "nan",   kInvalid,   "nan",   2, 1},
    {"Comma",          "2,360", kCommas,    "",      0, 0},  // kept out, no beep
    {"NonAscii",       "5\xC2\xBD", kInvalid, "5\xC2\xBD", 1, 1},
    {"PointAlone",     ".",     kFractions, "",      0, 0},
};
// clang-format on

TEST_P(NotchVCheckTest, TheCheckTakesOrRefusesThePastedText)
{
    const VCase& row = GetParam();
    user::Focus(Ctl("MaxVtextbox"));
    if (row.message != nullptr) ExpectWarning(row.message);
    user::Paste(Ctl("MaxVtextbox"), row.pasted);
    EXPECT_EQ(Text("MaxVtextbox"), row.kept);
    EXPECT_EQ(platform.beeps(), row.message != nullptr && row.message != kCommas ? 1 : 0);
    EXPECT_EQ(platform.messages().size(), row.message != nullptr ? 1u : 0u);
    EXPECT_EQ(Ctl("MaxVtextbox").SelStart(), row.sel_start);
    EXPECT_EQ(Ctl("MaxVtextbox").SelLength(), row.sel_length);
}

INSTANTIATE_TEST_SUITE_P(Texts, NotchVCheckTest, ::testing::ValuesIn(kVCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A change of V takes the results off, whatever the check made of it.
TEST_F(NotchEntryRulesTest, ChangingVClearsTheResults)
{
    for (const char* typed : {"5", "x"}) {
        app.notch.results_ready_flag = -1;
        if (std::string_view(typed) == "x") ExpectWarning(kInvalid);
        user::Type(Ctl("MaxVtextbox"), typed);
        EXPECT_EQ(app.notch.results_ready_flag, 0) << typed;
    }
}

// Typed digit by digit, "0.0" is refused at its last key: a value under
// 0.1 cannot be typed into V; the next key replaces the selected "0".
TEST_F(NotchEntryRulesTest, TypingZeroPointZeroIsRefusedAtItsLastKey)
{
    ExpectWarning(kInvalid);
    user::Type(Ctl("MaxVtextbox"), "0.0");
    EXPECT_EQ(Text("MaxVtextbox"), "0.0");
    EXPECT_EQ(Ctl("MaxVtextbox").SelText(), "0");
    user::Type(Ctl("MaxVtextbox"), "5");
    EXPECT_EQ(Text("MaxVtextbox"), "0.5");
    EXPECT_EQ(platform.beeps(), 1);
}

// Fv is judged when a key is released in it, never by a change: a value the
// program writes, or a paste, goes unjudged.
TEST_F(NotchEntryRulesTest, FvIsJudgedOnAKeyReleaseOnly)
{
    Run([&] { Ctl("Fvtextbox").SetText("abc"); });
    user::Paste(Ctl("Fvtextbox"), "x");
    EXPECT_TRUE(platform.messages().empty());

    Run([&] { Ctl("Fvtextbox").SetText(""); });
    user::TypeKeys(Ctl("Fvtextbox"), "18");
    EXPECT_TRUE(platform.messages().empty());
    ExpectWarning(kInvalid);
    user::TypeKeys(Ctl("Fvtextbox"), "-");
    EXPECT_EQ(Text("Fvtextbox"), "18-");
    EXPECT_EQ(Ctl("Fvtextbox").SelStart(), 2);
    EXPECT_EQ(Ctl("Fvtextbox").SelText(), "-");
    ExpectWarning(kFractions);
    Run([&] { Ctl("Fvtextbox").SetText(""); });
    user::TypeKeys(Ctl("Fvtextbox"), ".");
    EXPECT_EQ(Text("Fvtextbox"), "");
}

// The check judges the box that has the focus, whichever box changed; it
// lets a list's own text stand, and judges nothing without a text box.
TEST_F(NotchEntryRulesTest, TheCheckJudgesTheFocusedBox)
{
    user::Type(Ctl("Fvtextbox"), "180");
    Run([&] { Ctl("MaxVtextbox").SetText("abc"); });
    EXPECT_TRUE(platform.messages().empty()) << "Fv, which has the focus, holds a number";
    EXPECT_EQ(Text("MaxVtextbox"), "abc");

    user::Focus(Ctl("MaxVtextbox"));
    Run([&] { Ctl("MaxVtextbox").SetText(Ctl("MemberListBox").Text()); });
    Run([&] { Ctl("MaxVtextbox").SetText(Ctl("NotchListBox").Text()); });
    EXPECT_TRUE(platform.messages().empty()) << "a list's text is let stand";

    user::Focus(Ctl("NotchListBox"));
    notch::EntryVerdict verdict = notch::EntryVerdict::Accepted;
    Run([&] { verdict = notch::CheckNumericEntry(app); });
    EXPECT_EQ(verdict, notch::EntryVerdict::NotJudged);
    user::Focus(Ctl("OKcalcCmd"));
    Run([&] { verdict = notch::CheckNumericEntry(app); });
    EXPECT_EQ(verdict, notch::EntryVerdict::NotJudged);
    EXPECT_EQ(platform.beeps(), 0);
}

// Seven boxes refuse a typed comma, once per comma; the heading boxes take it.
TEST_F(NotchEntryRulesTest, SevenBoxesRefuseATypedComma)
{
    for (const char* box : {"MaxVtextbox", "breadthtextbox", "depthtextbox", "Fvtextbox", "dnTextbox", "eTextbox",
                            "tTextbox"}) {
        SCOPED_TRACE(box);
        ExpectWarning(kCommas);
        ExpectWarning(kCommas);
        const std::string before = Text(box);
        user::TypeChar(Ctl(box), ',');
        user::TypeChar(Ctl(box), ',');
        EXPECT_EQ(Text(box), before);
    }
    EXPECT_EQ(platform.beeps(), 0);
    for (const char* box : {"ProjectNameTV", "DescriptionTV", "LocationTV"}) {
        user::Type(Ctl(box), "A, B");
        EXPECT_EQ(Text(box), "A, B") << box;
    }
    EXPECT_EQ(platform.messages().size(), 14u);
}

// The focus selects a number box's whole entry (from 0 for its maximum
// length); the heading boxes keep their caret.
TEST_F(NotchEntryRulesTest, FocusSelectsTheWholeEntryOfTheNumberBoxes)
{
    for (const char* box : {"MaxVtextbox", "breadthtextbox", "depthtextbox", "Fvtextbox", "dnTextbox", "eTextbox",
                            "tTextbox"}) {
        user::Focus(Ctl("ProjectNameTV"));
        Run([&] {
            Ctl(box).SetText("12");
            Ctl(box).SetSelStart(1);
        });
        user::Focus(Ctl(box));
        EXPECT_EQ(Ctl(box).SelStart(), 0) << box;
        EXPECT_EQ(Ctl(box).SelText(), "12") << box;
    }
    user::Type(Ctl("ProjectNameTV"), "Garage");
    user::Focus(Ctl("MaxVtextbox"));
    user::Focus(Ctl("ProjectNameTV"));
    EXPECT_EQ(Ctl("ProjectNameTV").SelLength(), 0);
}

}  // namespace
}  // namespace kelvorin::testing
