// The face of the chosen steel family: the designation pattern one or two
// lines high, the format example, the family name and the one pictogram
// shown; and the progress text painted before the list is built.

#include <gtest/gtest.h>

#include "steel/steel_selection_steps.h"
#include "steel_form_fixture.h"

namespace kelvorin::testing {
namespace {

// Every pictogram line, as "array(index)".
const std::vector<std::string> kAllLines{
    "WF(0)",    "WF(1)",    "WF(2)",    "SF(0)",    "SF(1)",    "SF(2)",    "CH(0)",    "CH(1)",
    "CH(2)",    "TU(0)",    "TU(1)",    "TU(2)",    "TU(3)",    "Line1(0)", "Line1(1)", "Line2(0)",
    "Line2(1)", "Line3(0)", "Line3(1)", "Line3(2)", "Line4(0)", "Line4(1)"};

const std::vector<std::string> kFlitchLines{"Line1(0)", "Line1(1)", "Line2(0)", "Line2(1)", "Line3(0)",
                                            "Line3(1)", "Line3(2)", "Line4(0)", "Line4(1)"};

struct FaceCase {
    const char* option;
    const char* pattern;
    float top, height;  // twips
    const char* example;
    const char* family;
    std::vector<std::string> lines;
};

const FaceCase kFaceCases[] = {
    {"WFbutton", "Depth x Weight", 324, 192, "W 8x 18", "Wide flange", {"WF(0)", "WF(1)", "WF(2)"}},
    {"SFbutton", "Depth x Weight", 324, 192, "S 8x 18.4", "Standard", {"SF(0)", "SF(1)", "SF(2)"}},
    {"CFbutton", "Depth x Weight", 324, 192, "C 8x 8.5", "Channel", {"CH(0)", "CH(1)", "CH(2)"}},
    {"MCbutton", "Depth x Weight", 324, 192, "MC 8x 18.75", "Miscellaneous Channel", {"CH(0)", "CH(1)", "CH(2)"}},
    {"TUbutton", "Depth x Breadth x Wall Thickness", 168, 372, "T 8x 6x 1/4", "Structural Tube",
     {"TU(0)", "TU(1)", "TU(2)", "TU(3)"}},
    {"PLbutton", "(Quantity > 1) - Depth x Breadth", 168, 372, "PL 9x 5/8", "Plate(s) for flitch beam", kFlitchLines},
    {"DblPLbutton", "(Quantity > 1) - Depth x Breadth", 168, 372, "(2) PL 9x 5/8", "Plate(s) for flitch beam",
     kFlitchLines},
};

class FamilyFace : public SteelFormTest, public ::testing::WithParamInterface<FaceCase> {
protected:
    std::vector<std::string> ShownLines()
    {
        std::vector<std::string> shown;
        for (const std::string& line : kAllLines) {
            const std::size_t open = line.find('(');
            const auto index = static_cast<std::int16_t>(line[open + 1] - '0');
            if (Form22().Ctl(line.substr(0, open), index).Visible()) shown.push_back(line);
        }
        return shown;
    }
};

// Each family after another was shown: nothing of the earlier one stays.
TEST_P(FamilyFace, ShowsTheChosenFamilyOnly)
{
    const FaceCase& c = GetParam();
    for (const char* option : {"TUbutton", c.option}) {
        Choose(option);
        Run([&] {
            steel::ShowProgress(app, Form22());
            steel::ShowFamilyFace(app, Form22());
        });
    }
    forms::Control& pattern = Form22().Ctl("Label4");
    EXPECT_EQ(pattern.Caption(), c.pattern);
    EXPECT_EQ(pattern.Top(), c.top);
    EXPECT_EQ(pattern.Height(), c.height);
    EXPECT_EQ(Caption("StlFormatLabel"), c.example);
    EXPECT_EQ(Caption("Label6"), c.family);
    EXPECT_EQ(ShownLines(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Steel, FamilyFace, ::testing::ValuesIn(kFaceCases),
                         [](const auto& info) { return std::string(info.param.option); });

// The captions that stand on the form whatever the family: the title, the
// entry's frame and prompt, the list's frame and column heads, the buttons.
TEST_F(SteelFormTest, TheFixedCaptionsReadAsTheUserExpects)
{
    Calculate();
    EXPECT_EQ(Form22().Caption(), " Kelvorin     Steel Selection Form 2");
    const std::pair<const char*, const char*> kFixed[] = {
        {"Frame3D1", "Test Selection"},
        {"Label1", "Enter any valid Kelvorin steel size here or click on a 'Quickpick' button below."},
        {"CmdOK", "OK Test"},
        {"Label12", "Format Example"},
        {"Frame3D2", "Steel Shapes"},
        {"Label10", " Actual Depth"},
        {"Label21", "Actual Breadth"},
        {"Label11", "Maximum unbraced ft"},
        {"Label27", "Actual/Critical percentage"},
        {"Label28", "Section"},
        {"Label29", "Shear"},
        {"Morebutton", "More"},
        {"Backbutton", "Return"},
        {"Steeldatabasecmd", "Database"},
    };
    for (const auto& [name, caption] : kFixed) EXPECT_EQ(Caption(name), caption) << name;
}

// What the form showed at each paint of its own.
class PaintRecorder final : public QuietObserver {
public:
    std::vector<std::pair<std::string, forms::OptionalColor>> painted;
    void FormRefresh(forms::Form& form) override
    {
        if (form.Name() != "Form22") return;
        const forms::Control& panel = form.Ctl("StlPanel");
        painted.emplace_back(panel.Caption(), panel.ForeColor());
    }
};

// The progress text is painted in dark red before the list is built; once
// the form is active the bracing line has replaced it, in black.
TEST_F(SteelFormTest, TheProgressTextShowsWhileTheListIsBuilt)
{
    PaintRecorder recorder;
    app.forms().AddObserver(&recorder);
    Calculate();
    app.forms().RemoveObserver(&recorder);
    ASSERT_FALSE(recorder.painted.empty());
    EXPECT_EQ(recorder.painted.front().first, "Testing shear and deflection, one moment please...");
    EXPECT_EQ(recorder.painted.front().second, forms::OptionalColor(forms::kDarkRed));
    EXPECT_EQ(Caption("StlPanel"), "Proposed Max Unbraced Length is 6 ft");
    EXPECT_EQ(Form22().Ctl("StlPanel").ForeColor(), forms::OptionalColor(forms::kBlack));
}

}  // namespace
}  // namespace kelvorin::testing
