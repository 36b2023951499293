// The quick tips of the criteria form: each button's message with its title
// and every number it must carry, the layout of the listed tips, and which
// tips steel hides.

#include <string>
#include <vector>

#include "criteria/quick_tips.h"
#include "form1_fixture.h"

namespace kelvorin::testing {
namespace {

// Shows each quick tip of the criteria form the way a user would and checks its text. It checks
// the title at the start followed by two carriage returns, the phrases and numbers each tip must
// carry, and the line layout of the duration factors and deflection limits. It also checks that
// lines are split by carriage returns only. TipOf registers one Ok-only message, clicks the
// control (double-clicks Label8), asserts that exactly one new message appeared and returns its
// prompt. Other tests check that showing every visible tip in QuickTipTable leaves all controls
// unchanged, and that steel hides three tips and keeps the depth help.
class QuickTipsTest : public Form1Test {
protected:
    // Shows the tip of a control as a user would and returns its text.
    std::string TipOf(const char* control)
    {
        platform.ExpectMessage(
            {platform::MsgAnswer::Ok, std::nullopt, "Kelvorin", platform::MsgIcon::None, platform::MsgButtons::Ok});
        const std::size_t before = platform.messages().size();
        // Label8 answers a double click rather than a click, so it alone takes DblClick.
        if (std::string(control) == "Label8") {
            forms::user::DblClick(Ctl(control));
        } else {
            forms::user::Click(Ctl(control));
        }
        // Exactly one new message per call, so a control that shows none or two fails here.
        EXPECT_EQ(platform.messages().size(), before + 1) << control;
        return LastMessage().prompt;
    }
};

struct TipCase {
    // The control whose click shows the tip.
    const char* control;
    const char* title;  // empty: the tip has none
    // Phrases that must appear anywhere in the tip; tabs and carriage returns inside them are part
    // of the match.
    std::vector<std::string> carries;
    const char* opener = nullptr;  // shows the panel the button stands in
};

TEST_F(QuickTipsTest, EachTipOpensWithItsTitleAndCarriesItsNumbers)
{
    const TipCase cases[] = {
        {"Command3D5", "BEAM SPAN",
         {"\r\r\tThe beam span", "1-1/2 inches", "\r\rPlease enter the span in feet plus decimal fractions.\r\r",
          "\r\rExample: 13 feet 3 inches should be entered as 13.25\r\r",
          "\r\rNote: For sloping rafters enter the horizontal span, not the actual length of the rafter."}},
        {"UBL3DHelp", "LATERAL BRACING REQUIREMENTS",
         {"NDS 4.4.1", "two feet", "concern.  For overhanging members", "white box", "blue box", "\"Any\""}},
        {"Command3D4", "DURATION OF LOAD",
         {"Fb", "Fv", "0.9.", "\r\rConsult your local building code for appropriate duration load factors."}},
        {"Command3D3", "MAX ALLOWABLE DEFLECTION",
         {"ROOF members supporting plaster\r", "FLOOR members\r", "L / 360 is recommended for the total load",
          "Other recommended live load factors are:\r",
          "\r\rConsult your building code or wood use manual for recommended deflection limits."}},
        {"Command3D8", "SLOPE ADJUSTMENT OF DEAD LOADS", {"rafters only", "inches per 12 inches of run"}},
        {"Command3D18", "AUTOMATIC SHEAR REDUCTION", {"depth of the member", "\r\r Please Note:\rUse it only"}},
        {"Command3D7", "WET USE FACTOR, Cm",
         {"19%", "16%", "covered structure", "\r\r\rINCISING FACTOR, Ci\r\r", "3/4 inch", "3/8 inch", "357"}},
        {"Command3D9", "REPETITIVE USE",
         {"15%", "4% for SCL's", "4 inches thick", "24 inches apart", "not less than 3", "6x", "12 in.",
          "16, 19.2 or 24 in.", "\"Not Spaced\""}},
        {"Command3D14", "UNIFORM LOAD",
         {"blue box", "pounds per lineal foot", "\"LL\"", "\"LL+DL\"", "self-weight", "\"A\"", "\"ETL\""}},
        {"Command3D19", "", {"This is just a quick calculator.", "(1.33, 1.6 or 2.0)"}},
        {"Command3D24", "CALC PSF TIMES TRIBUTARY LENGTH",
         {"\r\rPSF load entries are multiplied by the the tributary length in feet.  The result is inserted in the "
          "Partial Uniform Load (PLF) boxes to the right.\r\rThis is just a quick calculator."},
         "Command3D23"},
        {"Command3D16", "ENTERING LOADS",
         {"\"Simple Span\"", "\"Overhanging\"", "\r\rCLEARING LOAD ENTRY BOXES\r\r",
          "loads.\rWith a little experimentation you'll see how this works."}},
        {"Command3D30", "Multiple Spans", {"two or three equal spans", "interior supports", "overhanging beams"}},
        {"Command3D31", "Multiple Spans",
         {"\r\rSelect continuous members, with two or three equal spans, and a uniform load only.\r\rPlease note "
          "that the glu-lam choices on form 2 default to balanced top and bottom laminations (the same as "
          "overhanging beams)."},
         "Multibutton"},
        {"Command3D13", "SPAN AUTO-CALC", {"tributary lengths", "horizontal distance, not the sloped length"},
         "IncButton"},
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.control);
        // Buttons in panels that start hidden are reached by clicking the opener first, e.g.
        // Command3D13 after IncButton.
        if (c.opener != nullptr) Click("Form1", c.opener);
        const std::string tip = TipOf(c.control);
        // Returns the form to the simple span after each tip so the next case's opener starts from
        // the same state.
        Click("Form1", "SimpleSpanbutton");
        const std::string title = c.title;
        if (!title.empty()) {
            // rfind at position 0 matches only at the start, so the title must open the tip and be
            // followed by \r\r.
            EXPECT_EQ(tip.rfind(title + "\r\r", 0), 0u) << tip;
        }
        for (const std::string& piece : c.carries) EXPECT_NE(tip.find(piece), std::string::npos) << piece;
        EXPECT_EQ(tip.find('\n'), std::string::npos);  // carriage returns alone
        // No tip may hold more than three carriage returns in a row.
        EXPECT_EQ(tip.find("\r\r\r\r"), std::string::npos);
    }
}

TEST_F(QuickTipsTest, TheDurationFactorsStandOnePerLineInOrder)
{
    // The factors must stand as one block in this order, each line ending in \r and the block
    // closed by \r\r.
    EXPECT_NE(TipOf("Command3D4")
                  .find("\r\rFACTORS\r"
                        "0.90  Permanent  (i.e. dead loads)\r"
                        "1.00  Normal Load (10 yrs)  (i.e. floor loads)\r"
                        "1.15  Snow Load (2 months)  (i.e. roof live load)\r"
                        "1.25  Seven Day (no snow)  (i.e. roof live load)\r"
                        "1.33 Wind and Earthquake\r"
                        "2.0  Impact\r\r"),
              std::string::npos);
}

TEST_F(QuickTipsTest, TheDeflectionLimitsComeInTheirOrderEachAfterTabs)
{
    const std::string tip = TipOf("Command3D3");
    std::vector<std::string> limits;
    // Collects the seven characters from each "L / ", e.g. "L / 360", in the order they appear;
    // nine limits are expected.
    for (std::size_t at = tip.find("L / "); at != std::string::npos; at = tip.find("L / ", at + 1)) {
        limits.push_back(tip.substr(at, 7));
    }
    const std::vector<std::string> expected = {"L / 360", "L / 240", "L / 360", "L / 240", "L / 360",
                                               "L / 240", "L / 240", "L / 180", "L / 180"};
    EXPECT_EQ(limits, expected);
    // Each of these lines carries its own run of two or three tabs before the limit and ends in
    // \r.
    for (const char* line : {"plaster\t\tL / 240\r", "or less\t\t\tL / 240\r", "or more\t\t\tL / 180\r",
                             "appearance factor\t\tL / 180\r"}) {
        EXPECT_NE(tip.find(line), std::string::npos) << line;
    }
}

TEST_F(QuickTipsTest, TheTributaryTipNamesTheFactorsOfTheSpacingOptions)
{
    // 19.2 in. multiplies by 1.6, as its option says, not by 1.66.
    EXPECT_NE(Ctl("Ctr19").Caption().find("x 1.6)"), std::string::npos);
    // The tip must not name 1.66 and must open with the PSF sentence, so it has no title.
    const std::string tip = TipOf("Command3D19");
    EXPECT_EQ(tip.find("1.66"), std::string::npos);
    EXPECT_EQ(tip.rfind("PSF entries are multiplied by the tributary length in feet", 0), 0u);
}

TEST_F(QuickTipsTest, TheDistanceLabelExplainsWhereDistancesStartAndTheHipsLabelSaysNothing)
{
    // Label8's tip has no title and is compared whole.
    EXPECT_EQ(TipOf("Label8"),
              "DISTANCE is the location from the left reaction (known as R1) to the point load.  For loads on the "
              "overhanging portion of an overhanging beam, the distance is from the RIGHT Reaction (known as R2) to "
              "the point load on the overhang.  Be sure to enter your overhanging loads in the Blue Boxes Only.");

    // IncButton shows the panel holding Label20; its double click adds no message, so the count
    // stays at the one Label8 showed.
    Click("Form1", "IncButton");
    forms::user::DblClick(Ctl("Label20"));
    EXPECT_EQ(platform.messages().size(), 1u);
}

TEST_F(QuickTipsTest, TipsChangeNothingOnTheForm)
{
    // A span and a point load are filled so the snapshot also covers non-empty text.
    SetByCode("Span", -1, "12");
    SetByCode("PT", 0, "500");
    // Records text, value, visibility and enabled state of each control, in Controls order.
    auto snapshot = [&] {
        std::vector<std::string> state;
        for (forms::Control* control : Criteria().Controls()) {
            state.push_back(control->Text() + "|" + std::to_string(control->Value()) + "|" +
                            std::to_string(control->Visible()) + std::to_string(control->Enabled()));
        }
        return state;
    };
    const auto before = snapshot();
    for (const criteria::QuickTip& tip : criteria::QuickTipTable()) {
        const std::string control(tip.control);
        // Only tips whose control is effectively visible are shown, since a hidden control shows
        // no message and TipOf would fail its count.
        if (Ctl(control).EffectivelyVisible()) TipOf(control.c_str());
    }
    EXPECT_EQ(snapshot(), before);
    // Form1 is still showing after every tip has been shown.
    EXPECT_TRUE(Showing("Form1"));
}

TEST_F(QuickTipsTest, SteelHidesTheWetUseRepetitiveAndDurationTipsAndShowsTheDepthHelp)
{
    // Position 9 is steel.
    forms::user::ChooseItem(Ctl("Combo1"), 9);
    for (const char* hidden : {"Command3D7", "Command3D9", "Command3D4"}) {
        EXPECT_FALSE(Ctl(hidden).EffectivelyVisible()) << hidden;
        // Clicking a hidden tip button must show no message.
        forms::user::Click(Ctl(hidden));
    }
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_TRUE(Ctl("DepthDesHelp").EffectivelyVisible());
    // The lateral bracing tip is still shown under steel.
    EXPECT_EQ(TipOf("UBL3DHelp").rfind("LATERAL BRACING REQUIREMENTS", 0), 0u);

    // Back at position 0 the three tips show again and the depth help hides.
    forms::user::ChooseItem(Ctl("Combo1"), 0);
    for (const char* shown : {"Command3D7", "Command3D9", "Command3D4"}) {
        EXPECT_TRUE(Ctl(shown).EffectivelyVisible()) << shown;
    }
    EXPECT_FALSE(Ctl("DepthDesHelp").EffectivelyVisible());
}

}  // namespace
}  // namespace kelvorin::testing
