// The criteria form's first start: its controls as the rest of the program
// addresses them, the load (lists, program defaults) and the first
// activation.

#include <string>
#include <vector>

#include "criteria/criteria_reset.h"
#include "form1_fixture.h"
#include "shell/defaults_file.h"

namespace kelvorin::testing {
namespace {

using forms::ControlKind;

// Compared exactly, including three leading spaces and two after the colon.
constexpr const char* kNoSelection = "   Selection:  None";

// Other parts of the program find these controls by name, index and kind;
// the containers decide which options exclude each other.
TEST_F(Form1Test, EveryControlFamilyStandsByNameKindIndexAndContainer)
{
    // A family is a run of controls sharing one name, at indices first to last.
    struct Family {
        std::string name;
        std::int16_t first;  // -1 outside a control array
        std::int16_t last;
        ControlKind kind;
        std::string container;  // empty: the form itself
    };
    const std::vector<Family> families{
        {"Proj", -1, -1, ControlKind::TextBox, ""},
        {"Span", -1, -1, ControlKind::TextBox, ""},
        {"UBLtext", -1, -1, ControlKind::TextBox, ""},
        {"CantUBLtext", -1, -1, ControlKind::TextBox, ""},
        {"Combo1", -1, -1, ControlKind::ComboBox, ""},
        {"group", 0, 9, ControlKind::Option, "SpecieGroup"},
        {"SimpleSpanbutton", -1, -1, ControlKind::Option, "Frame3D6"},
        {"Multibutton", -1, -1, ControlKind::Option, "Frame3D6"},
        {"TwoSpan", -1, -1, ControlKind::Option, "MultiFrame"},
        {"ThreeSpan", -1, -1, ControlKind::Option, "MultiFrame"},
        {"UNIF", -1, -1, ControlKind::TextBox, "Frame3D5"},
        {"Text1", -1, -1, ControlKind::TextBox, "Frame3D5"},
        {"PLFspin", -1, -1, ControlKind::Button3D, "Frame3D5"},
        {"Labl20", 0, 5, ControlKind::Label, "Frame3D3"},
        {"PT", 0, 5, ControlKind::TextBox, "Frame3D3"},
        {"LPT", 0, 5, ControlKind::TextBox, "Frame3D3"},
        {"DIS", 0, 5, ControlKind::TextBox, "Frame3D3"},
        {"UBSpan", -1, -1, ControlKind::Button3D, "Frame3D3"},
        {"Labl21", 6, 10, ControlKind::Label, "Frame3D4"},
        {"PAR", 0, 4, ControlKind::TextBox, "Frame3D4"},
        {"ENDP", 0, 4, ControlKind::TextBox, "Frame3D4"},
        {"PSF", 0, 4, ControlKind::TextBox, "FramePSF"},
        {"TribPSF", 0, 4, ControlKind::TextBox, "FramePSF"},
        {"Areas", 0, 3, ControlKind::CheckBox, "Panel3D1"},
        {"IncTL", -1, -1, ControlKind::TextBox, "IncFrame"},
        {"IncCalcButton", -1, -1, ControlKind::Button3D, "IncFrame"},
        {"Ctr0", -1, -1, ControlKind::Option, "Frame3D2"},
        {"ctr24", -1, -1, ControlKind::Option, "Frame3D2"},
        {"WFbutton", -1, -1, ControlKind::Option, "StlTypes"},
        {"DblPLbutton", -1, -1, ControlKind::Option, "StlTypes"},
        {"ksi50", -1, -1, ControlKind::CheckBox, "StlTypes"},
        {"DepCombo", -1, -1, ControlKind::ComboBox, "DepBorder"},
        {"Line40", -1, -1, ControlKind::Line, "MultiFrame"},
        {"SavePanel", -1, -1, ControlKind::Panel, ""},
        {"MnuDataRecord", -1, -1, ControlKind::Menu, "MnuGoto"},
    };
    for (const Family& f : families) {
        for (std::int16_t i = f.first; i <= f.last; ++i) {
            // Find gives nullptr for a missing control, so the ASSERT stops the test before the
            // pointer is used.
            forms::Control* control = Criteria().Find(f.name, i);
            ASSERT_NE(control, nullptr) << f.name << " " << i;
            EXPECT_EQ(control->Kind(), f.kind) << f.name << " " << i;
            // A control with no container sits on the form itself and maps to the empty name.
            const std::string container = control->Container() ? control->Container()->Name() : "";
            EXPECT_EQ(container, f.container) << f.name << " " << i;
        }
        // The index one past the last must not exist, so a family that grows is caught. For a
        // single control (-1 to -1) this checks that index 0 is absent.
        EXPECT_FALSE(Criteria().Has(f.name, static_cast<std::int16_t>(f.last + 1))) << f.name;
    }
}

TEST_F(Form1Test, BoxesTakeTheirMaximumLengthsAndColours)
{
    struct Box {
        const char* name;
        std::int16_t index;
        std::int32_t maxLength;
    };
    // Lengths can differ within a family: PAR 0 takes 7 while PAR 4 takes 6.
    for (const Box& box : std::vector<Box>{{"Proj", -1, 35}, {"ID", -1, 25}, {"Descrip", -1, 30}, {"Span", -1, 5},
                                           {"Dur", -1, 4}, {"MaxDefl", -1, 4}, {"UNIF", -1, 6}, {"PAR", 0, 7},
                                           {"PAR", 4, 6}, {"PT", 5, 7}, {"DIS", 2, 5}, {"Tribute", -1, 6},
                                           {"TribPSF", 1, 5}}) {
        EXPECT_EQ(Ctl(box.name, box.index).MaxLength(), box.maxLength) << box.name << " " << box.index;
    }
    // Colours compare as exact RGB triples. The LUNIF, LPT and LPAR boxes share this light yellow,
    // while PT keeps white.
    const forms::Color yellow{255, 255, 224};
    EXPECT_EQ(Ctl("LUNIF").BackColor(), yellow);
    EXPECT_EQ(Ctl("LPT", 3).BackColor(), yellow);
    EXPECT_EQ(Ctl("LPAR", 1).BackColor(), yellow);
    EXPECT_EQ(Ctl("PT", 3).BackColor(), forms::kWhite);
    EXPECT_EQ(Ctl("CantUBLtext").BackColor(), forms::kDarkBlue);
    EXPECT_EQ(Ctl("CantUBLtext").ForeColor(), forms::kWhite);
    EXPECT_EQ(Ctl("Labl21", 8).ForeColor(), forms::kDarkRed);
    EXPECT_EQ(Ctl("Labl21", 8).Caption(), "J");
    EXPECT_EQ(Ctl("Labl20", 5).Caption(), "G");
    // The unbraced boxes stand where overhanging moves them from.
    EXPECT_FLOAT_EQ(Ctl("UBLtext").Left(), 5280);
    EXPECT_FLOAT_EQ(Ctl("CantUBLtext").Left(), 5640);
}

TEST_F(Form1Test, FirstStartWithoutADefaultsFile)
{
    // With no defaults file, the first activation puts 2018 in force. No message is shown, unlike
    // the recreated-file case further down.
    EXPECT_EQ(Criteria().Caption(), " Kelvorin Criteria Form 1  NDS 2018");
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(app.session.center_forms_flag, -1);

    const std::vector<std::string> groups{"Hem Fir / DF-Larch", "Cedar / Western Woods", "Eastern Species",
                                          "DF South / DF North", "SPF / SPF South", "Southern Pine",
                                          "Red Oak / White Oak", "SCL Beams (LVL, PSL, LSL)", "Custom Wood Values",
                                          "Steel Beams"};
    // Ten groups, matching the ten "group" options. "Steel Beams" sits at index 9, the index the
    // steel test stores.
    EXPECT_EQ(Ctl("Combo1").List(), groups);
    EXPECT_EQ(Ctl("Combo1").Text(), "Hem Fir / DF-Larch");
    const std::vector<std::string> depths{"All", "4", "5", "6", "8", "10", "12", "14", "16", "18", "20"};
    EXPECT_EQ(Ctl("DepCombo").List(), depths);
    EXPECT_EQ(Ctl("DepCombo").Text(), "All");

    // The duration shows with two decimals.
    EXPECT_EQ(Ctl("Dur").Text(), "1.00");
    EXPECT_EQ(Ctl("LMaxDefl").Text(), "360");
    EXPECT_EQ(Ctl("MaxDefl").Text(), "240");
    EXPECT_EQ(Ctl("SavePanel").Caption(), kNoSelection);
    // The first group chosen by the load reset the selection.
    EXPECT_FALSE(Ctl("MnuDataRecord").Enabled());
    EXPECT_FALSE(Ctl("Pitchtext").Enabled());
    EXPECT_FALSE(Ctl("FramePSF").Visible());
    EXPECT_EQ(app.session.deflection_limit_step, 2);
    EXPECT_TRUE(Ctl("INGRADE").IsChecked());
    EXPECT_TRUE(Ctl("Reducechk").IsChecked());
    // An option counts as chosen when its value is nonzero, so the test does not depend on which
    // true value it holds.
    EXPECT_NE(Ctl("SimpleSpanbutton").Value(), 0);
    EXPECT_NE(Ctl("group", 0).Value(), 0);
}

// The program defaults shape the first activation.
class Form1DefaultsTest : public AppTest {
protected:
    // This fixture does not show the form in SetUp, so each test can write the defaults file
    // before the first load.
    forms::Form& Criteria() { return Form("Form1"); }
    void StartWith(const state::DefaultsRecord& record)
    {
        ASSERT_TRUE(shell::WriteDefaultsFile(platform, record));
        Run([&] { Criteria().Show(); });
    }
    // A record with the marker the loader accepts and the in-grade and 2018 flags set to -1. Every
    // other field keeps its default.
    static state::DefaultsRecord Valid()
    {
        state::DefaultsRecord record;
        record.marker = state::kDefaultsMarker;
        record.in_grade_flag = -1;
        record.nds2018_flag = -1;
        return record;
    }
};

TEST_F(Form1DefaultsTest, BeforeItsFirstActivationTheFormShowsItsDesignCaption)
{
    // Before Show runs the activation, the caption is still the one from the form's design.
    EXPECT_EQ(Form("Form1").Caption(), " Kelvorin Criteria Form 1  Visit our website  ");
}

TEST_F(Form1DefaultsTest, StoredInGradeFlagZeroPutsNds1997InForceWithoutAnEditionInTheCaption)
{
    state::DefaultsRecord record = Valid();
    // In-grade 0 wins over the 2018 flag: 1997 is put in force, yet the INGRADE box still shows
    // checked.
    record.in_grade_flag = 0;
    StartWith(record);
    EXPECT_EQ(Criteria().Caption(), " Kelvorin Criteria Form 1");
    EXPECT_TRUE(Criteria().Ctl("INGRADE").IsChecked());
    EXPECT_EQ(app.nds.Current(), state::Nds::E1997);

    // Activations under 1997 keep it in force (only 2001 and 2005 go).
    Run([&] {
        Criteria().Hide();
        Criteria().Show();
    });
    // Under 1997 the activation leaves the edition as it is.
    EXPECT_EQ(app.nds.Current(), state::Nds::E1997);
    EXPECT_EQ(Criteria().Caption(), " Kelvorin Criteria Form 1");
}

TEST_F(Form1DefaultsTest, StoredSteelGroupHidesAndClearsTheIncisedBoxAtEveryActivation)
{
    state::DefaultsRecord record = Valid();
    // Group index 9 is "Steel Beams" in Combo1's list.
    record.species_group_index = 9;
    StartWith(record);
    forms::Control& incised = Criteria().Ctl("Incised");
    EXPECT_FALSE(incised.Visible());

    Run([&] {
        // The box is forced visible and checked before the next activation. The checks below then
        // show that every activation hides and clears it, not only the load.
        incised.SetVisible(true);
        incised.SetValue(std::int16_t{1});
        Criteria().Hide();
        Criteria().Show();
    });
    EXPECT_FALSE(incised.Visible());
    EXPECT_EQ(incised.Value(), 0);
}

TEST_F(Form1DefaultsTest, WrongMarkerLeavesNoEditionAndTheDesignCaption)
{
    // The file exists but does not carry the expected marker. The load recreates it with a notice
    // and puts no edition in force.
    ASSERT_TRUE(platform.WriteFile(shell::DefaultsFilePath(platform), platform::Bytes(324, 0)));
    platform.ExpectMessage({platform::MsgAnswer::Ok, "A new Default Values file has been created", "Kelvorin",
                            platform::MsgIcon::Information, platform::MsgButtons::Ok});
    Run([&] { Criteria().Show(); });
    EXPECT_FALSE(app.nds.Current().has_value());
    EXPECT_EQ(Criteria().Caption(), " Kelvorin Criteria Form 1  Visit our website  ");
}

TEST_F(Form1DefaultsTest, UnreadableDefaultsFileEndsTheLoadWithItsWarning)
{
    const std::string path = shell::DefaultsFilePath(platform);
    ASSERT_TRUE(platform.WriteFile(path, shell::EncodeDefaults(Valid())));
    // Reads of the existing file fail, so the load takes its error path.
    platform.FailReadsOf(path);
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Error loading Form 1", "Kelvorin",
                            platform::MsgIcon::Exclamation, platform::MsgButtons::Ok});
    Run([&] { Criteria().Show(); });
    EXPECT_EQ(LastMessage().prompt, "Error loading Form 1");
    // After the warning the form is still shown.
    EXPECT_TRUE(Criteria().Visible());
}

}  // namespace
}  // namespace kelvorin::testing
