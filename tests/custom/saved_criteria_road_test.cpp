// The custom values road after "Load Criteria...": a criteria file saved
// by an earlier program, loaded into a fresh one, then "OK Calculate", the
// values, "OK Calc", a size, "OK Test" (or "OK Calc" alone for a round
// timber, which it tests itself) and the report's "OK  Select Member".
// The member tested replaces the selection the file brought back, so the
// data record is filled from it: its own texts, none of its design
// captions, "<- Back" available.
//
// The beam: a simple span of 12 ft, 200 plf total, 120 live, NDS 2018.
// Custom values Fb 1200, Fv 180, Fc-perp 625, E 1.6: the "(2) 2x" button
// shows 10 (a (2) 2x8 needs S 30.79 in^3 and has 26.28; the hand
// calculation is in custom_values_end_to_end_test.cpp).
// 2.0E BC Versa-Lam 2800 (Fb 2800, E 2.0), the "(2) 1-3/4x" button shows
// 7-1/4: with b = 3.5 in. the live-load deflection limit L/360 = 0.40 in.
// governs; d = 5.5: I = 3.5 x 5.5^3 / 12 = 48.5 in^4,
// 5 w L^4 / (384 E I) = 5 x 10 x 144^4 / (384 x 2.0e6 x 48.5) = 0.58 in.
// fails; d = 7.25: I = 111.1 in^4, 0.25 in. passes.

#include <functional>
#include <ostream>
#include <string>

#include "files/earlier_program.h"
#include "files/files_fixture.h"
#include "files/scl_files_saved.h"

namespace kelvorin::testing {
namespace {

constexpr std::int16_t kSawnLumber = -1;  // the material a fresh program starts with
constexpr std::int16_t kScl = 7;
constexpr std::int16_t kCustomValues = 8;
constexpr std::int16_t kVersaLam2800 = 0;
constexpr std::int16_t kCustomScl1 = 23;

class SavedCriteriaRoad;

struct RoadCase {
    const char* name;
    std::int16_t file_group;    // the material of the saved criteria
    std::int16_t chosen_group;  // chosen after the load, or the file's
    // Values, "OK Calc", the size, "OK Test": the road to the report.
    std::function<void(SavedCriteriaRoad&)> test;
    const char* member;  // the record's member line
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class SavedCriteriaRoad : public FilesTest, public ::testing::WithParamInterface<RoadCase> {
public:
    forms::Control& Ctl2(std::string_view name, std::int16_t index = -1) { return Form("Form2").Ctl(name, index); }
    void Enter2(std::string_view name, const std::string& text)
    {
        forms::Control& box = Ctl2(name);
        forms::user::Focus(box);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Paste(box, text);
    }
    void Click2(std::string_view name, std::int16_t index = -1) { forms::user::Click(Ctl2(name, index)); }

protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        SaveSclValuesFiles(app);  // not a first start
        platform.SetFailureHandler([](const std::string& problem) { ADD_FAILURE() << problem; });
    }

    // The beam entered and saved by an earlier program.
    static Bytes SavedCriteria(std::int16_t group)
    {
        EarlierProgram earlier;
        SaveSclValuesFiles(earlier.app);
        if (group != kSawnLumber) earlier.ChooseGroup(group);
        earlier.Enter("Span", "12");
        earlier.Enter("UNIF", "200");
        earlier.Enter("LUNIF", "120");
        return earlier.SaveCriteria("saved.CRI");
    }
};

// The labels still showing a design caption ("Label61", "label107",
// "Label 5 BeamChoice"), by name.
std::string DesignCaptionsShown(forms::Form& record)
{
    std::string names;
    for (const forms::Control* label : record.Controls()) {
        const std::string& caption = label->Caption();
        if (caption.rfind("Label", 0) == 0 || caption.rfind("label", 0) == 0) names += label->Name() + " ";
    }
    return names;
}

void CustomWoodValues(SavedCriteriaRoad& t)
{
    t.Enter2("Text1", "1200");
    t.Enter2("Text2", "180");
    t.Enter2("Text3", "625");
    t.Enter2("Text4", "1.6");
    t.Enter2("Text5", "Custom 1200f");
    t.Click2("Wid2x");
    t.Click2("CmdEnterValues");
    t.Click2("Button22x");
    t.Click2("CmdTest");
}

// "OK Calc" tests a round timber itself.
void RoundTimber(SavedCriteriaRoad& t)
{
    t.Enter2("Text1", "1200");
    t.Enter2("Text2", "180");
    t.Enter2("Text3", "625");
    t.Enter2("Text4", "1.6");
    t.Enter2("Text5", "DF pole");
    t.Click2("Wid6x");
    t.Click2("Roundoption");
    t.Enter2("Diam", "10");
    t.Click2("CmdEnterValues");
}

void BuiltInSclProduct(SavedCriteriaRoad& t)
{
    forms::user::ChooseItem(t.Ctl2("Combo1"), kVersaLam2800);
    t.Click2("LVLLoadDefault");
    t.Click2("CmdEnterValues");
    ASSERT_EQ(t.Ctl2("LVLab", 1).Caption(), "(2) 1-3/4x");
    t.Click2("LVLbut", 1);
    t.Click2("CmdTest");
}

// A custom product has no size buttons: the user types the size.
void CustomSclProduct(SavedCriteriaRoad& t)
{
    forms::user::ChooseItem(t.Ctl2("Combo1"), kCustomScl1);
    t.Enter2("Text1", "2600");
    t.Enter2("Text2", "285");
    t.Enter2("Text3", "750");
    t.Enter2("Text4", "1.9");
    t.Enter2("Text8", "0.136");
    t.Enter2("Text5", "ACME 1.9E LVL");
    t.Click2("CmdEnterValues");
    t.Enter2("Text6", "(2) 1-3/4x");
    t.Enter2("Text7", "11-7/8");
    t.Click2("CmdTest");
}

TEST_P(SavedCriteriaRoad, RecordShowsTheMemberTested)
{
    const RoadCase& c = GetParam();
    Write("saved.CRI", SavedCriteria(c.file_group));
    LoadCriteria("saved.CRI", c.file_group != kScl);  // no edition message for SCL
    ASSERT_TRUE(app.selection.saved_selection_flag);
    if (c.chosen_group != c.file_group) forms::user::ChooseItem(Ctl("Combo1"), c.chosen_group);
    Click("Form1", "CmdOK");
    ASSERT_TRUE(Showing("Form2"));
    c.test(*this);
    ASSERT_TRUE(Showing("Form5"));
    const std::string reported = Form("Form5").Ctl("DisplayChoice").Caption();
    Click("Form5", "Command2");
    ASSERT_TRUE(Showing("Form6"));

    forms::Form& record = Form("Form6");
    EXPECT_EQ(record.Ctl("Label5").Caption(), c.member);
    EXPECT_EQ(record.Ctl("Label5").Caption(), reported);
    EXPECT_EQ(record.Ctl("Label61").Caption().rfind("12", 0), 0u) << record.Ctl("Label61").Caption();
    EXPECT_EQ(DesignCaptionsShown(record), "");
    EXPECT_TRUE(record.Ctl("backmnu").Enabled());
    EXPECT_TRUE(record.Ctl("MnuBack").Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    AfterLoadCriteria, SavedCriteriaRoad,
    ::testing::Values(
        RoadCase{"CustomWoodValues", kCustomValues, kCustomValues, CustomWoodValues, "(2) 2x 10  Custom 1200f"},
        RoadCase{"RoundTimber", kCustomValues, kCustomValues, RoundTimber, "10 in. Round  DF pole"},
        RoadCase{"SawnFileThenCustomWoodValues", kSawnLumber, kCustomValues, CustomWoodValues,
                 "(2) 2x 10  Custom 1200f"},
        RoadCase{"BuiltInSclProduct", kScl, kScl, BuiltInSclProduct, "(2) 1-3/4x 7-1/4  2.0E BC Versa-Lam 2800"},
        RoadCase{"CustomSclProduct", kScl, kScl, CustomSclProduct, "(2) 1-3/4x 11-7/8  ACME 1.9E LVL"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorin::testing
