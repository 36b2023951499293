// The span types of the criteria form: the panels each one shows, the load
// boxes it empties, the overhang colours and the multiple-spans picture.

#include <string>
#include <vector>

#include "criteria/form1_colors.h"
#include "shell/app_fixture.h"

namespace kelvorin::testing {
namespace {

using forms::Control;

// Clicks each span-type option of the criteria form after filling every load box. It then checks
// which frames show or are enabled, that all load boxes empty, whether the span boxes keep their
// text, and the unbraced length boxes as the group list's click rule leaves them last. LoadBoxes
// gathers the single load boxes and every member of the load arrays. FillEverything writes "4" to
// each of them and "12" to the span boxes by code, shows FramePSF and sets the status to "OK", so
// each handler's effect can be read against that state. Other tests check overhang slot colours,
// the unbalance buttons, the two- or three-span picture, the hips-and-valleys preset and the
// double-click diagram.
class SpanTypesTest : public AppTest {
protected:
    void SetUp() override
    {
        Run([&] { Form("Form1").Show(); });
        // Set after Show, so a reset done while loading does not hide the reset a span-type click
        // makes.
        app.selection.selection_status_text = "OK";
    }

    Control& Ctl(std::string_view name, std::int16_t index = -1) { return Form("Form1").Ctl(name, index); }
    void Pick(std::string_view name) { forms::user::Click(Ctl(name)); }
    void SetByCode(Control& box, const std::string& text)
    {
        Run([&] { box.SetText(text); });
    }

    // Every load box of every span type, the PSF calculator included.
    std::vector<Control*> LoadBoxes()
    {
        std::vector<Control*> boxes;
        // Single load boxes, the hips-and-valleys totals and tributary lengths among them.
        for (const char* name : {"UNIF", "LUNIF", "IncLL", "IncTL", "IncUnifTL", "IncUnifLL", "Trib1", "Trib2"}) {
            boxes.push_back(&Ctl(name));
        }
        // Arrays of load boxes; every member of each array is included.
        for (const char* name : {"PT", "LPT", "DIS", "PAR", "LPAR", "BEGP", "ENDP", "PSF", "LPSF", "TribPSF"}) {
            for (Control* box : Form("Form1").Array(name)) boxes.push_back(box);
        }
        return boxes;
    }
    void FillEverything()
    {
        for (Control* box : LoadBoxes()) SetByCode(*box, "4");
        for (const char* name : {"Span", "Text1", "Text2", "Tribute"}) SetByCode(Ctl(name), "12");
        // FramePSF is shown so each span type can be seen to hide it again.
        Run([&] { Ctl("FramePSF").SetVisible(true); });
        app.selection.selection_status_text = "OK";
    }
    std::vector<std::string> FilledLoadBoxes()
    {
        std::vector<std::string> filled;
        for (Control* box : LoadBoxes()) {
            // Entries read as name(index), e.g. "PT(4)", with the index the control reports; an
            // empty list means every load box was emptied.
            if (!box->Text().empty()) filled.push_back(box->Name() + "(" + std::to_string(box->Index()) + ")");
        }
        return filled;
    }
};

struct PanelCase {
    const char* option;
    bool loadFramesShown;
    bool loadFramesEnabled;
    bool uniformEnabled;
    bool hipsPanel;
    bool multiPanel;
    bool unbalanceButtons;
    const char* ubl;
    bool ublEnabled;
    // Horizontal position of UBLtext: 5040 for the overhang, where CantUBLtext also shows, and
    // 5280 for the other span types.
    float ublLeft;
    bool overhangBox;
    const char* caption;
    bool repEnabled;
    const char* defaultLoadCaption;
    bool okCalculate;
    // Whether Span, Text1, Text2 and Tribute keep their text after the click.
    bool spanKept;
};

// The state after the group list's click rule (Hem Fir), which each span
// type ends with: it empties the span's box again for multiple spans.
TEST_F(SpanTypesTest, EachSpanTypeSetsItsPanelsAndEmptiesEveryLoad)
{
    // Only IncButton empties the span boxes, hides the load frames, disables Rep and OK and shows
    // "ETL" as the default load caption. Multibutton shows the load frames disabled, locks UBLtext
    // and shows the fully braced caption. Only OHbutton shows CantUBLtext and the unbalance
    // buttons.
    const std::vector<PanelCase> cases{
        {"OHbutton", true, true, true, false, false, true, "", true, 5040, true, "Unbraced length in ft", true,
         "PLF", true, true},
        {"IncButton", false, false, false, true, false, false, "", true, 5280, false, "Unbraced length in ft",
         false, "ETL", false, false},
        {"Multibutton", true, false, true, false, true, false, "", false, 5280, false, "Assumed fully braced",
         true, "PLF", true, true},
        {"SimpleSpanbutton", true, true, true, false, false, false, "", true, 5280, false,
         "Unbraced length in ft", true, "PLF", true, true},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.option);
        FillEverything();
        // UBLtext holds 6 before each click, so its empty text in every case shows the handler
        // cleared it.
        SetByCode(Ctl("UBLtext"), "6");
        Pick(c.option);
        EXPECT_TRUE(Ctl(c.option).Value() != 0);
        EXPECT_EQ(FilledLoadBoxes(), std::vector<std::string>{});
        EXPECT_EQ(Ctl("Span").Text().empty(), !c.spanKept);
        for (const char* name : {"Text1", "Text2", "Tribute"}) EXPECT_EQ(Ctl(name).Text().empty(), !c.spanKept);
        EXPECT_TRUE(app.selection.selection_status_text.empty());

        for (const char* name : {"Frame3D3", "Frame3D4"}) {
            EXPECT_EQ(Ctl(name).Visible(), c.loadFramesShown) << name;
            if (c.loadFramesShown) {
                EXPECT_EQ(Ctl(name).Enabled(), c.loadFramesEnabled) << name;
            }
        }
        EXPECT_EQ(Ctl("Frame3D5").Enabled(), c.uniformEnabled);
        EXPECT_EQ(Ctl("IncFrame").Visible(), c.hipsPanel);
        EXPECT_EQ(Ctl("MultiFrame").Visible(), c.multiPanel);
        EXPECT_FALSE(Ctl("FramePSF").Visible());
        EXPECT_EQ(Ctl("UBSpan").Visible(), c.unbalanceButtons);
        EXPECT_EQ(Ctl("UBOH").Visible(), c.unbalanceButtons);
        EXPECT_EQ(Ctl("UBLtext").Text(), c.ubl);
        EXPECT_EQ(Ctl("UBLtext").Enabled(), c.ublEnabled);
        EXPECT_FLOAT_EQ(Ctl("UBLtext").Left(), c.ublLeft);
        EXPECT_EQ(Ctl("CantUBLtext").Visible(), c.overhangBox);
        if (c.overhangBox) {
            EXPECT_TRUE(Ctl("CantUBLtext").Enabled());
        }
        // CantUBLtext is empty in every case, shown or hidden.
        EXPECT_EQ(Ctl("CantUBLtext").Text(), "");
        EXPECT_EQ(Ctl("UBLlabel").Caption(), c.caption);
        EXPECT_EQ(Ctl("Rep").Enabled(), c.repEnabled);
        EXPECT_EQ(Ctl("PLFspin").Caption(), c.defaultLoadCaption);
        EXPECT_EQ(Ctl("CmdOK").Enabled(), c.okCalculate);
    }
}

TEST_F(SpanTypesTest, OverhangSlotsTurnNavyAndBlueOnlyInOverhangMode)
{
    struct Slot {
        const char* name;
        std::int16_t index;
        bool live;
    };
    // Indexes 4 and 5 of the point arrays and 3 and 4 of the partial arrays are the overhang
    // slots. The live slots of LPT and LPAR turn blue in overhang mode and yellow otherwise, and
    // the rest turn navy or white.
    const std::vector<Slot> overhangSlots{{"PT", 4, false},   {"PT", 5, false},   {"DIS", 4, false},
                                          {"DIS", 5, false},  {"LPT", 4, true},   {"LPT", 5, true},
                                          {"PAR", 3, false},  {"PAR", 4, false},  {"BEGP", 3, false},
                                          {"BEGP", 4, false}, {"ENDP", 3, false}, {"ENDP", 4, false},
                                          {"LPAR", 3, true},  {"LPAR", 4, true}};
    const auto expectColours = [&](bool overhanging) {
        for (const Slot& s : overhangSlots) {
            SCOPED_TRACE(std::string(s.name) + std::to_string(s.index));
            const forms::Color back = overhanging ? (s.live ? criteria::kOverhangBlue : criteria::kOverhangNavy)
                                                  : (s.live ? criteria::kLiveLoadYellow : criteria::kBoxWhite);
            EXPECT_EQ(Ctl(s.name, s.index).BackColor(), back);
            // White text on the overhang colours, black otherwise.
            EXPECT_EQ(Ctl(s.name, s.index).ForeColor(), overhanging ? forms::kWhite : forms::kBlack);
        }
    };
    Pick("OHbutton");
    expectColours(true);
    // The backspan's slots keep their colours.
    EXPECT_NE(Ctl("PT", 3).BackColor(), criteria::kOverhangNavy);
    EXPECT_NE(Ctl("LPAR", 2).BackColor(), criteria::kOverhangBlue);
    Pick("SimpleSpanbutton");
    expectColours(false);
    // Leaving the overhang for hips and valleys restores the colours too, not only the simple
    // span.
    Pick("OHbutton");
    Pick("IncButton");
    expectColours(false);
}

TEST_F(SpanTypesTest, OverhangReturnsTheUnbalanceButtonsToRest)
{
    // Puts the unbalance buttons in their other state by code: restore captions, a set fore colour
    // and UBSpan disabled.
    Run([&] {
        Ctl("UBSpan").SetCaption("Restore Span LL");
        Ctl("UBSpan").SetForeColor(forms::Color{192, 0, 0});
        Ctl("UBSpan").SetEnabled(false);
        Ctl("UBOH").SetCaption("Restore OH LL");
    });
    Pick("OHbutton");
    EXPECT_EQ(Ctl("UBSpan").Caption(), "Unbalance Span");
    EXPECT_EQ(Ctl("UBOH").Caption(), "Unbalance OH");
    // No fore colour is set once the overhang is chosen.
    EXPECT_EQ(Ctl("UBSpan").ForeColor(), std::nullopt);
    EXPECT_TRUE(Ctl("UBSpan").Enabled());
}

TEST_F(SpanTypesTest, MultipleSpansDrawTwoOrThreeEqualSpans)
{
    // Supports and label drawn for two spans, against the two extra supports and labels drawn for
    // three.
    const std::vector<const char*> twoSpanSupport{"Line40", "Line41", "Line42", "Label59"};
    const std::vector<const char*> threeSpanSupports{"Line34", "Line35", "Line36", "Label57",
                                                     "Line37", "Line38", "Line39", "Label55"};
    const auto expectPicture = [&](bool threeSpans) {
        for (const char* name : twoSpanSupport) EXPECT_EQ(Ctl(name).Visible(), !threeSpans) << name;
        for (const char* name : threeSpanSupports) EXPECT_EQ(Ctl(name).Visible(), threeSpans) << name;
        // The last reaction is R3 for two spans and R4 for three.
        EXPECT_EQ(Ctl("Label54").Caption(), threeSpans ? "R4" : "R3");
        EXPECT_EQ(Ctl("Label58").Caption(), threeSpans ? "Note: R1 = R4 and R2 = R3" : "Note: R1 = R3");
    };
    Pick("Multibutton");
    // TwoSpan is checked when multiple spans are chosen.
    EXPECT_NE(Ctl("TwoSpan").Value(), 0);
    expectPicture(false);

    Pick("ThreeSpan");
    expectPicture(true);
    // Switching between two and three spans resets the selection.
    EXPECT_TRUE(app.selection.selection_status_text.empty());

    // A new choice of multiple spans always starts with two.
    Pick("SimpleSpanbutton");
    Pick("Multibutton");
    EXPECT_NE(Ctl("TwoSpan").Value(), 0);
    expectPicture(false);

    // Loads are filled so cancelling can be seen to return to the simple span and empty every load
    // box.
    FillEverything();
    Pick("CancelMultiSpan");
    EXPECT_NE(Ctl("SimpleSpanbutton").Value(), 0);
    EXPECT_FALSE(Ctl("MultiFrame").Visible());
    EXPECT_EQ(FilledLoadBoxes(), std::vector<std::string>{});
}

TEST_F(SpanTypesTest, HipsAndValleysPresetsTheCalculator)
{
    // Sets the opposite of the preset: CalctheSpan off, Areas 2 and 3 checked and Areas 0 and 1
    // clear.
    Run([&] {
        Ctl("CalctheSpan").SetValue(std::int16_t{0});
        for (std::int16_t i = 0; i <= 3; ++i) Ctl("Areas", i).SetValue(static_cast<std::int16_t>(i >= 2 ? 1 : 0));
    });
    // Rep is checked so the hips-and-valleys click can be seen to clear it.
    Pick("Rep");
    Pick("IncButton");
    EXPECT_EQ(Ctl("CalctheSpan").Value(), 1);
    EXPECT_EQ(Ctl("Areas", 0).Value(), 1);
    EXPECT_EQ(Ctl("Areas", 1).Value(), 1);
    EXPECT_EQ(Ctl("Areas", 2).Value(), 0);
    EXPECT_EQ(Ctl("Areas", 3).Value(), 0);
    EXPECT_EQ(Ctl("Rep").Value(), 0);
    // Focus moves to Trib1 after the click.
    EXPECT_EQ(app.forms().ActiveControl(), &Ctl("Trib1"));
}

// The span-type handler ends with the group list's rule, whose steel
// settings win over the emptied unbraced boxes.
TEST_F(SpanTypesTest, SpanTypeEndsWithTheMaterialGroupRule)
{
    forms::user::ChooseItem(Ctl("Combo1"), 9);
    Pick("TUbutton");
    // OHbutton empties the unbraced boxes, then the group rule writes the tube's "Any" back and
    // locks them.
    Pick("OHbutton");
    EXPECT_EQ(Ctl("UBLtext").Text(), "Any");
    EXPECT_EQ(Ctl("CantUBLtext").Text(), "Any");
    EXPECT_FALSE(Ctl("UBLtext").Enabled());
    // Rep stays hidden under steel and the steel group option stays checked.
    EXPECT_FALSE(Ctl("Rep").Visible());
    EXPECT_NE(Ctl("group", 9).Value(), 0);
}

TEST_F(SpanTypesTest, DoubleClickOnSimpleOrOverhangShowsTheLoadEntryDiagram)
{
    // Double clicks on IncButton and Multibutton open no form, so only Form1 remains visible.
    for (const char* option : {"IncButton", "Multibutton"}) forms::user::DblClick(Ctl(option));
    EXPECT_EQ(app.forms().VisibleForms().size(), 1u);
    for (const char* option : {"SimpleSpanbutton", "OHbutton"}) {
        forms::user::DblClick(Ctl(option));
        EXPECT_TRUE(Showing("Form9")) << option;
        // Form9 is closed before the next option so each double click must open it again.
        forms::user::CloseBox(Form("Form9"));
    }
}

}  // namespace
}  // namespace kelvorin::testing
