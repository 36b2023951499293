// The notch tool after what a user does before a notch: a saved notch
// loaded from its file, or another notch calculated first. The results
// "OK Calculate" shows are what the printout says; a saved notch loaded
// into a fresh program and calculated again gives the same results.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "road_fixture.h"

namespace kelvorin::testing {
namespace {

enum class NotchStart { AfterALoadedNotch, SecondInARow };

struct NotchRow {
    const char* name;
    NotchStart start;
};

void PrintTo(const NotchRow& row, std::ostream* os) { *os << row.name; }

// The result labels of the tool, by name.
using Results = std::vector<std::pair<std::string, std::string>>;

class NotchRoads : public RoadFixture, public ::testing::WithParamInterface<NotchRow> {
protected:
    void OpenNotches() { Click("Form1", "MnuNotches"); }
    void Enter(const char* box, const std::string& text) { RoadFixture::Enter("FormTessivane", box, text); }
    void Choose(const char* list, std::int16_t position)
    {
        forms::user::ChooseItem(Ctl("FormTessivane", list), position);
    }

    // A sawn 3.5 x 11.25 member, the first species, Fv 180, a tension-side
    // notch leaving dn = 9 in., under the shear V; then "OK Calculate".
    void CalculateNotch(const std::string& v)
    {
        ASSERT_TRUE(Showing("FormTessivane")) << "the notch tool is not showing";
        Choose("MemberListBox", 0);
        Enter("MaxVtextbox", v);
        Enter("breadthtextbox", "3.5");
        Enter("depthtextbox", "11.25");
        Choose("SpecieCombo", 0);
        Enter("Fvtextbox", "180");
        Choose("NotchListBox", 0);
        Enter("dnTextbox", "9");
        Click("FormTessivane", "OKcalcCmd");
    }

    Results ShownResults()
    {
        Results results;
        for (const char* label : {"CritLabel", "AdjFvLabel", "CriticalfvLabel", "RatioFvLabel", "ShearStatusLabel",
                                  "AnLabel"}) {
            results.emplace_back(label, Caption("FormTessivane", label));
        }
        return results;
    }

    void SaveNotch(const std::string& name)
    {
        platform.QueueFileChoice(name);
        Expect("The Tessivane Record has been saved as");
        Click("FormTessivane", "MnuSave");
    }
    void LoadNotch(const std::string& name)
    {
        platform.QueueFileChoice(name);
        Click("FormTessivane", "MnuLoad");
    }

    void TakeStart(NotchStart start)
    {
        if (start == NotchStart::AfterALoadedNotch) {
            OpenNotches();
            CalculateNotch("1500");
            SaveNotch("old.tes");
            NewProgram();
            OpenNotches();
            LoadNotch("old.tes");
            return;
        }
        OpenNotches();
        CalculateNotch("1500");
    }
};

TEST_P(NotchRoads, PrintAndSaveWhatTheToolShowed)
{
    TakeStart(GetParam().start);
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected during the start";
    platform.ForgetShown();
    CalculateNotch("2000");
    const Results shown = ShownResults();
    std::string design;
    for (forms::Control* control : Form("FormTessivane").Controls()) {
        if (control->Kind() == forms::ControlKind::Label && IsDesignCaption(control->Caption())) {
            design += " " + control->Name();
        }
    }
    EXPECT_EQ(design, "") << "labels showing their design captions";
    EXPECT_NE(Caption("FormTessivane", "ShearStatusLabel"), "") << "no result shown";

    const std::size_t documents = Documents();
    const std::size_t printed_before = platform.scriptedPrinter().PrintedTexts().size();
    platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
    Click("FormTessivane", "MnuPrintnotch");
    EXPECT_EQ(Documents(), documents + 1) << "no notch was printed";
    const std::vector<std::string> texts = platform.scriptedPrinter().PrintedTexts();
    const std::vector<std::string> page(texts.begin() + static_cast<std::ptrdiff_t>(printed_before), texts.end());
    for (const auto& [label, text] : shown) {
        if (label == "CritLabel") continue;  // the printout words its own title
        EXPECT_NE(std::find(page.begin(), page.end(), text), page.end()) << label << " \"" << text << "\" not printed";
    }

    SaveNotch("road.tes");
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";

    // The saved notch, loaded into a fresh program and calculated again.
    NewProgram();
    OpenNotches();
    LoadNotch("road.tes");
    Click("FormTessivane", "OKcalcCmd");
    EXPECT_EQ(ShownResults(), shown) << "the saved notch calculated again";
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected after the load";
}

INSTANTIATE_TEST_SUITE_P(AfterEachStart, NotchRoads,
                         ::testing::Values(NotchRow{"AfterALoadedNotch", NotchStart::AfterALoadedNotch},
                                           NotchRow{"SecondInARow", NotchStart::SecondInARow}),
                         [](const ::testing::TestParamInfo<NotchRow>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvorin::testing
