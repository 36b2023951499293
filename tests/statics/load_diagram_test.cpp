// The load location diagram Form11: the "Load Diagram" button's checks, the
// scale of the picture (R1 at 1,200 twips, the span over 5,205), the rows of
// the loads, the reaction labels and the printout's values and notes.

#include <ostream>
#include <string>

#include "criteria/form1_fixture.h"

namespace kelvorin::testing {
namespace {

using forms::Control;
using platform::MsgAnswer;
using platform::MsgIcon;

// Set writes a box's text through code rather than by typing, with index -1 for a control that is
// not in an array. Pick clicks an option, and Shown finds a control on Form11, which must be
// loaded.
class LoadDiagramTest : public Form1Test {
public:
    void Set(std::string_view name, const std::string& text, std::int16_t index = -1) { SetByCode(name, index, text); }
    void Pick(std::string_view option) { forms::user::Click(Ctl(option)); }

protected:
    void PressDiagram() { forms::user::Click(Ctl("ViewDiagrmbutton")); }
    Control& Shown(std::string_view name, std::int16_t index = -1) { return Form("Form11").Ctl(name, index); }
};

TEST_F(LoadDiagramTest, APointLoadStandsAtItsShareOfTheSpan)
{
    Set("Span", "20");
    Set("PT", "500", 0);
    Set("DIS", "5", 0);
    PressDiagram();
    ASSERT_TRUE(Showing("Form11"));
    EXPECT_EQ(Form("Form11").Caption(), " Kelvorin   Load Location Diagram");
    // 1,200 + 5,205 x 5 / 20 - 100 (half the letter box) = 2,401.25.
    EXPECT_EQ(Shown("PtLab", 0).Left(), 2401.25f);
    EXPECT_EQ(Shown("PtLab", 0).Top(), 2190.0f);
    EXPECT_TRUE(Shown("PtLab", 0).Visible());
    // Only slots holding a load show their letter; slot 1 is empty, so its label stays hidden.
    EXPECT_FALSE(Shown("PtLab", 1).Visible());
    EXPECT_EQ(Shown("Label2").Caption(), "Pt loads:");
    EXPECT_FALSE(Shown("UnifLabel").Visible());
    EXPECT_EQ(Shown("Label3").Caption(), "SPAN = 20 FT");
    // Label4 carries the overhang length only for overhanging beams, so a simple span leaves it
    // blank.
    EXPECT_EQ(Shown("Label4").Caption(), "");
    // On screen: the reactions without values, no unit note, no reaction note.
    EXPECT_EQ(Shown("Label6").Caption(), "R1");
    EXPECT_EQ(Shown("Label7").Caption(), "R2");
    EXPECT_EQ(Shown("Loadinfo").Caption(), "");
    EXPECT_EQ(Shown("Label18").Caption(), "");
    // The extra support labels and lines used by two and three spans stay hidden for a simple
    // span.
    for (const char* hidden : {"Label15", "Label16", "Label17", "Line7", "Line10", "Line15"}) {
        EXPECT_FALSE(Shown(hidden).Visible()) << hidden;
    }
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(LoadDiagramTest, APartialLoadTakesTheUniformRowWhenThereIsNoUniformLoad)
{
    Set("Span", "20");
    Set("PAR", "100", 0);
    Set("BEGP", "0", 0);
    Set("ENDP", "10", 0);
    Set("UNIF", "50");
    PressDiagram();
    // H from 0 to 10 ft: left 1,200, width 5,205 x 10 / 20 = 2,602.5, one
    // row above the uniform load.
    EXPECT_EQ(Shown("ParLab", 0).Left(), 1200.0f);
    EXPECT_EQ(Shown("ParLab", 0).Width(), 2602.5f);
    EXPECT_EQ(Shown("ParLab", 0).Top(), 1620.0f);
    EXPECT_TRUE(Shown("UnifLabel").Visible());
    EXPECT_FALSE(Shown("ParLab", 1).Visible());

    // Without a uniform load, the partial moves down into the uniform row at 1,890 twips, 270
    // below the row above it at 1,620, and the uniform label is hidden.
    Set("UNIF", "");
    PressDiagram();
    EXPECT_EQ(Shown("ParLab", 0).Top(), 1890.0f);
    EXPECT_EQ(Shown("ParLab", 1).Top(), 1620.0f);
    EXPECT_FALSE(Shown("UnifLabel").Visible());
}

TEST_F(LoadDiagramTest, TheOverhangUsesTheBackspansScale)
{
    Pick("OHbutton");
    Set("Span", "20");
    Set("PT", "1000", 4);
    Set("DIS", "5", 4);
    PressDiagram();
    // Overhang width 5 / 20 x 5,205 = 1,301.25, stored as 1,301: the bar is
    // 1,301 + 5,205 = 6,506. F at the tip: 1,200 + 1,301.25 - 100 + 5,205 -
    // 115 = 7,491.25.
    EXPECT_EQ(Shown("Label1").Width(), 6506.0f);
    EXPECT_EQ(Shown("PtLab", 4).Left(), 7491.25f);
    EXPECT_EQ(Shown("Label4").Caption(), "OH = 5 FT");
    EXPECT_EQ(Shown("Label3").Caption(), "BACKSPAN = 20 FT");
    // The press also records the overhang length in app.geometry: 5 ft, from the tip load's
    // distance.
    EXPECT_EQ(app.geometry.overhang_length, 5.0f);
    EXPECT_TRUE(platform.messages().empty());
}

// A 12 ft overhang exceeds half of the 20 ft backspan, 10 ft, so the diagram is drawn and then an
// information note is shown. The note is not a refusal, hence no beep.
TEST_F(LoadDiagramTest, ALongOverhangIsShownAndThenNoted)
{
    Pick("OHbutton");
    Set("Span", "20");
    Set("PT", "1000", 4);
    Set("DIS", "12", 4);
    const std::string note =
        "The overhang length is greater than half of the backspan length.\r\rPlease note that Kelvorin has "
        "difficulty displaying such a long overhang in the loading diagram.";
    platform.ExpectMessage({MsgAnswer::Ok, note, "Kelvorin", MsgIcon::Information, platform::MsgButtons::Ok});
    PressDiagram();
    EXPECT_EQ(LastMessage().prompt, note);
    EXPECT_TRUE(Showing("Form11"));
    EXPECT_EQ(platform.beeps(), 0);
}

// Each row is one refusal. enter fills boxes after Span is set to 20, and focus with index names
// the box that must get the focus, -1 for a control not in an array.
struct CheckCase {
    const char* name;
    bool overhang;
    void (*enter)(LoadDiagramTest&);
    const char* message;
    const char* focus;
    std::int16_t index;
};

// A failing case names itself rather than dumping its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class LoadDiagramCheckTest : public LoadDiagramTest, public ::testing::WithParamInterface<CheckCase> {};

// Every row must bring exactly one message and one beep, move focus to the named box and leave
// Form11 unloaded.
TEST_P(LoadDiagramCheckTest, RefusesWithoutADiagram)
{
    const CheckCase& c = GetParam();
    if (c.overhang) Pick("OHbutton");
    Set("Span", "20");
    c.enter(*this);
    platform.ExpectMessage({MsgAnswer::Ok, c.message, "Kelvorin", MsgIcon::None, platform::MsgButtons::Ok});
    PressDiagram();
    EXPECT_EQ(LastMessage().prompt, c.message);
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_EQ(app.forms().ActiveControl(), &Ctl(c.focus, c.index));
    EXPECT_FALSE(Loaded("Form11"));
}

using T = LoadDiagramTest;
// The last argument names each instance after its row, so a failing row reads as
// Rows/LoadDiagramCheckTest.RefusesWithoutADiagram/Row3DistanceBeyondSpanEvenWithoutLoad.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoadDiagramCheckTest,
    ::testing::Values(
        CheckCase{"Row1NoSpan", false, [](T& t) { t.Set("Span", ""); }, "Please enter a Span.", "Span", -1},
        CheckCase{"Row2LoadWithoutDistance", false, [](T& t) { t.Set("PT", "500", 1); },
                  "Please enter a Distance from the starting reaction for the Point Load", "DIS", 1},
        CheckCase{"Row3DistanceBeyondSpanEvenWithoutLoad", false, [](T& t) { t.Set("DIS", "25", 3); },
                  "Please enter a point load Distance from the starting reaction that is within the span of the "
                  "beam.",
                  "DIS", 3},
        CheckCase{"Row4DistanceWithoutLoad", false, [](T& t) { t.Set("DIS", "5", 2); },
                  "Please enter a Load to accompany the distance already entered, or clear the distance value", "PT",
                  2},
        CheckCase{"Row5OverhangLoadWithoutDistance", true,
                  [](T& t) {
                      // The uniform load means the backspan is loaded, so the fault left is the
                      // overhang point load's missing distance.
                      t.Set("UNIF", "50");
                      t.Set("LPT", "300", 5);
                  },
                  "Please enter a Distance for the overhang point load", "DIS", 5},
        CheckCase{"Row6NoEnd", false,
                  [](T& t) {
                      // A start of zero passes, so only the missing end is refused.
                      t.Set("PAR", "100", 0);
                      t.Set("BEGP", "0", 0);
                  },
                  "Please enter an END location for the Partial Uniform Load", "ENDP", 0},
        // An overhang partial load ending beyond the backspan's length, which
        // "OK Calculate" accepts.
        CheckCase{"Row7EndBeyondSpan", true,
                  [](T& t) {
                      t.Set("PAR", "100", 3);
                      t.Set("BEGP", "0", 3);
                      t.Set("ENDP", "25", 3);
                  },
                  "Please enter an End location (for the Partial Uniform Load) that is less than the Span", "ENDP", 3},
        CheckCase{"Row8EndNotBeyondStart", false,
                  [](T& t) {
                      // Only a live load is entered, and start and end are equal at 5 ft. The end
                      // must lie strictly beyond the start, so equal values are refused.
                      t.Set("LPAR", "40", 1);
                      t.Set("BEGP", "5", 1);
                      t.Set("ENDP", "5", 1);
                  },
                  "The END of a Partial Uniform load must be BEYOND the Beginning location.", "ENDP", 1},
        CheckCase{"Row9PlaceWithoutLoad", false,
                  [](T& t) {
                      // Places given with no load at all, total or live, are refused with focus on
                      // PAR.
                      t.Set("BEGP", "2", 2);
                      t.Set("ENDP", "4", 2);
                  },
                  "Please enter a Partial Uniform Load or clear the beginning (and/or) ending distances", "PAR", 2},
        CheckCase{"Row10EmptyStart", false,
                  [](T& t) {
                      // An empty start is not read as zero: it is refused, with focus on BEGP.
                      t.Set("PAR", "100", 4);
                      t.Set("ENDP", "4", 4);
                  },
                  "Please enter a ZERO for Partial Uniform loads beginning exactly on the starting Reaction", "BEGP",
                  4},
        CheckCase{"Row11NoLoad", false, [](T&) {}, "At least one load must be entered.", "UNIF", -1},
        CheckCase{"Row12NoOverhangLoad", true, [](T& t) { t.Set("UNIF", "50"); },
                  "At least one OVERHANGING load must be specified for Kelvorin to calculate an overhanging beam.",
                  "PT", 4}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// An overhang distance with no load passes, unlike Row4's backspan case, and slot 5 draws no
// letter.
TEST_F(LoadDiagramTest, AnOverhangDistanceWithoutLoadPasses)
{
    Pick("OHbutton");
    Set("Span", "20");
    Set("DIS", "3", 5);
    Set("PT", "500", 4);
    Set("DIS", "4", 4);
    PressDiagram();
    EXPECT_TRUE(Showing("Form11"));
    EXPECT_FALSE(Shown("PtLab", 5).Visible());
}

// The press stores the typed values in app.loads before drawing: 37.4 plf uniform and 100 in
// partial slot 2.
TEST_F(LoadDiagramTest, TheButtonStoresTheTypedLoads)
{
    Set("Span", "20");
    Set("UNIF", "37.4");
    Set("PAR", "100", 2);
    Set("BEGP", "0", 2);
    Set("ENDP", "4", 2);
    PressDiagram();
    EXPECT_EQ(app.loads.saved_uniform_load, 37.4f);
    EXPECT_EQ(app.loads.saved_partial_loads[2], 100.0f);
}

TEST_F(LoadDiagramTest, CloseAndASecondPressLeaveOneFreshDiagram)
{
    Set("Span", "20");
    Set("UNIF", "50");
    PressDiagram();
    // Label3 is marked by code. The second press must reload Form11, bringing the span caption
    // back, and Command3D1 then unloads it.
    Run([&] { Shown("Label3").SetCaption("marked"); });
    PressDiagram();
    EXPECT_EQ(Shown("Label3").Caption(), "SPAN = 20 FT");
    forms::user::Click(Shown("Command3D1"));
    EXPECT_FALSE(Loaded("Form11"));
    EXPECT_TRUE(Showing("Form1"));
}

TEST_F(LoadDiagramTest, TwoAndThreeSpansShowTheirSupportsOnScreen)
{
    // Multibutton gives two spans: the far support is R3 in Label7, and the middle one is R2 in
    // Label16 with Line8. ThreeSpan moves the far end to R4 and R2 to Label15, and shows Label17
    // and Line11 instead.
    Pick("Multibutton");
    Set("Span", "20");
    Set("UNIF", "50");
    PressDiagram();
    EXPECT_EQ(Shown("Label7").Caption(), "R3");
    EXPECT_EQ(Shown("Label16").Caption(), "R2");
    EXPECT_TRUE(Shown("Label16").Visible());
    EXPECT_TRUE(Shown("Line8").Visible());
    EXPECT_FALSE(Shown("Line11").Visible());
    EXPECT_EQ(Shown("Label3").Caption(), "EACH SPAN = 20 FT");

    Pick("ThreeSpan");
    Set("Span", "20");
    Set("UNIF", "50");
    PressDiagram();
    EXPECT_EQ(Shown("Label7").Caption(), "R4");
    EXPECT_EQ(Shown("Label15").Caption(), "R2");
    EXPECT_TRUE(Shown("Label17").Visible());
    EXPECT_FALSE(Shown("Label16").Visible());
    EXPECT_FALSE(Shown("Line8").Visible());
    EXPECT_TRUE(Shown("Line11").Visible());
}

// Loaded for the printout, not by the button: the reactions of the last
// member check, the unit note and the notes.
class PrintedDiagramTest : public LoadDiagramTest {
protected:
    // Reactions are put into app.analysis as a member check leaves them, and a span with a uniform
    // load is entered for the layout.
    void SetUp() override
    {
        LoadDiagramTest::SetUp();
        // Captions round the reactions: 640.4 shows as R1 = 640 and 1,280.6 as R2 = 1281.
        app.analysis.r1 = 640.4f;
        app.analysis.r2 = 1280.6f;
        Set("Span", "20");
        Set("UNIF", "50");
    }
    // Loads Form11 by code inside Run instead of through the button, so none of the button's
    // checks apply. The pointer is taken inside Run and returned after it.
    forms::Form& Printed()
    {
        forms::Form* form = nullptr;
        Run([&] { form = &Form("Form11"); });
        return *form;
    }
};

TEST_F(PrintedDiagramTest, ReactionsAndUnitNoteBySpanType)
{
    struct Case {
        const char* option;
        const char* label;  // the label that carries R2
        const char* note;
        const char* unitNote;
    };
    // The unit note in Loadinfo is followed by 24 spaces.
    const std::string blanks24(24, ' ');
    const Case cases[] = {
        {"SimpleSpanbutton", "Label7", "", "Uniform and partial uniform loads are lbs per lineal ft."},
        {"TwoSpan", "Label16", "NOTE: R1=R3", "Uniform load is lbs per lineal ft."},
        {"ThreeSpan", "Label15", "NOTE: R1=R4 and R2=R3", "Uniform load is lbs per lineal ft."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // The two- and three-span options need Multibutton first. Span and uniform load are
        // entered again after each option is picked.
        if (std::string(c.option) != "SimpleSpanbutton") Pick("Multibutton");
        Pick(c.option);
        Set("Span", "20");
        Set("UNIF", "50");
        forms::Form& form11 = Printed();
        EXPECT_EQ(form11.Ctl("Label6").Caption(), "R1 = 640");
        EXPECT_EQ(form11.Ctl(c.label).Caption(), "R2 = 1281");
        EXPECT_EQ(form11.Ctl("Label18").Caption(), c.note);
        EXPECT_EQ(form11.Ctl("Loadinfo").Caption(), c.unitNote + blanks24);
        // Unloading lets the next case load Form11 afresh with its own span type.
        Run([&] { form11.Unload(); });
    }
}

TEST_F(PrintedDiagramTest, TheNotesStandBelowTheDiagram)
{
    app.notes.print_notes_flag = -1;
    app.notes.note_lines[0] = "Beam over the garage door";
    app.notes.note_lines[6] = "Last line";
    forms::Form& form11 = Printed();
    EXPECT_EQ(form11.Ctl("Label12").Caption(), "Notes");
    EXPECT_EQ(form11.Ctl("Label5").Caption(), "Beam over the garage door");
    EXPECT_EQ(form11.Ctl("Label14").Caption(), "Last line");
    EXPECT_GT(form11.Ctl("Label5").Top(), 3675.0f);  // out of sight on screen
    EXPECT_EQ(form11.Ctl("Label6").Caption(), "R1 = 640");
}

TEST_F(PrintedDiagramTest, AnEmptySpanEndsTheLayout)
{
    Set("UNIF", "");
    Set("Span", "");
    // With the notes on, quietly after the notes.
    app.notes.print_notes_flag = -1;
    forms::Form& quiet = Printed();
    // The Notes heading stays empty here, and Label3 keeps its design caption, so no span caption
    // was written.
    EXPECT_EQ(quiet.Ctl("Label12").Caption(), "");
    EXPECT_EQ(quiet.Ctl("Label3").Caption(), "Label3");
    Run([&] { quiet.Unload(); });
    // Without them, the span cannot be read: the run-time error's message.
    app.notes.print_notes_flag = 0;
    // The error box takes the error text as its prompt, the form 11 message as its title and an
    // exclamation icon.
    platform.ExpectMessage({MsgAnswer::Ok, "Type mismatch", "Error in loading or location entry, form 11 load.",
                            MsgIcon::Exclamation, {}});
    // The form still loads after the error, with Label3 again left untouched.
    forms::Form& failed = Printed();
    EXPECT_EQ(failed.Ctl("Label3").Caption(), "Label3");
}

}  // namespace
}  // namespace kelvorin::testing
