// "Load and Print..." through the custom values form: the loaded member is
// put back, "OK Calc" and "OK Test" run by themselves, and the road reaches
// the report header form, whose print gives one data record of that member.
// The restore runs once: where it stops, "Load and Print..." ends and the
// form is the user's.

#include <algorithm>
#include <string>

#include "files/files_fixture.h"
#include "files/scl_files_saved.h"
#include "shell/help_form.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

// A criteria file of a simple 14 ft beam under 300 plf (200 plf live),
// NDS 2018, load duration 1.0, with the custom values form's part.
struct CustomFile {
    HandBytes f{1615};
    CustomFile()
    {
        f.Zero(92, 230).Zero(550, 24).Zero(694, 10).Zero(1299, 4).Zero(1579, 20).Zero(1605, 10);
        f.Int(0, -2007).Text(2, "Print job").Single(92, 14).Single(96, 1).Int(100, 240).Int(102, 360);
        f.Int(106, -1).Int(120, -1).Single(130, 300).Single(134, 200).Int(1611, -1);
    }
    CustomFile& Group(std::int16_t index)
    {
        f.Int(104, index);
        return *this;
    }
    // Fb, Fv, E, Fc-perp as the record keeps them (four characters each).
    CustomFile& Values(const char* fb, const char* fv, const char* e, const char* fc)
    {
        f.Text(1483, fb).Text(1487, fv).Text(1491, e).Text(1495, fc);
        return *this;
    }
    CustomFile& Member(const char* breadth, const char* depth, const char* name)
    {
        f.Text(1499, breadth).Text(1509, depth).Text(1519, name);
        return *this;
    }
    CustomFile& Product(const char* text)
    {
        f.Text(1423, text);
        return *this;
    }
    CustomFile& Flag(std::size_t offset, std::int16_t value = -1)
    {
        f.Int(offset, value);
        return *this;
    }
    CustomFile& Diameter(const char* text)
    {
        f.Text(1599, text);
        return *this;
    }
};

constexpr std::size_t kGlulamHeader = 1579, kGlulam = 1581, kSouthernPineLams = 1583, kTwoBy = 1585,
                      kTimbers = 1593, kRectangular = 1595, kRound = 1597;

class LoadAndPrintTest : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        SaveSclValuesFiles(app);  // not a first start
    }
    forms::Form& Form2() { return Form("Form2"); }

    void LoadAndPrint(const CustomFile& file) { FilesTest::LoadAndPrint("c.CRI", file.f.bytes); }
};

struct PrintCase {
    const char* name;
    CustomFile file;
    const char* member;  // the record's member line: breadth, depth, species
};

class LoadAndPrintCases : public LoadAndPrintTest, public ::testing::WithParamInterface<PrintCase> {};

// Each record prints one page naming the file's member; the road took the
// breadth group, laminations and shape of the file before "OK Calc".
TEST_P(LoadAndPrintCases, PrintsOneRecordOfTheFilesMember)
{
    LoadAndPrint(GetParam().file);
    ASSERT_TRUE(Showing("Form7"));
    EXPECT_FALSE(Showing("Form2"));
    EXPECT_EQ(app.session.load_and_print_flag, -1);  // the report header form ends it
    const auto texts = Print();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), GetParam().member), 1);
    EXPECT_EQ(Documents(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Custom, LoadAndPrintCases,
    ::testing::Values(
        PrintCase{"TwoBy",
                  CustomFile().Group(8).Values("900", "180", "1.6", "625").Member("(2) 2x", "12", "Custom DF #2")
                      .Flag(kTwoBy).Flag(kRectangular),
                  "(2) 2x 12  Custom DF #2"},
        PrintCase{"GluedLaminatedWithSouthernPineLams",
                  CustomFile().Group(8).Values("2400", "265", "1.8", "650").Member("8-1/2x", "13-3/4", "SP 24F-V3")
                      .Flag(kGlulam).Flag(kSouthernPineLams).Flag(kRectangular),
                  "8-1/2x 13-3/4  SP 24F-V3"},
        PrintCase{"RoundTimber",
                  CustomFile().Group(8).Values("1350", "170", "1.5", "625").Member("", "", "DF pole")
                      .Flag(kTimbers).Flag(kRound).Diameter("10"),
                  "10 in. Round  DF pole"}),
    [](const ::testing::TestParamInfo<PrintCase>& info) { return info.param.name; });

// An SCL member with the real check: one record of the file's member. The
// duration factor is the one "OK Calc"'s preliminary depths take from the
// criteria form; the check reads it and never sets it.
TEST_F(LoadAndPrintTest, AnSclMemberPrintsOneRecordOfTheFilesMember)
{
    app.adjustment_factors.cd = 1.0f;
    LoadAndPrint(CustomFile().Group(7).Values("2800", "285", "2.0", "750")
                     .Member("(2) 1-3/4x", "11-7/8", "2.0E BC Versa-Lam 2800").Product("2.0E BC Versa-Lam 2800"));
    ASSERT_TRUE(Showing("Form7"));
    EXPECT_FALSE(Showing("Form2"));
    const auto texts = Print();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "(2) 1-3/4x 11-7/8  2.0E BC Versa-Lam 2800"), 1);
    EXPECT_EQ(Documents(), 1);
}

// A product text no list item has: the message, then nothing more of the
// restore; "Load and Print..." ends and the form is the user's. A later
// visit to the help form shows the form again without a second restore.
TEST_F(LoadAndPrintTest, AnUnknownProductPrintsNothingAndEndsLoadAndPrint)
{
    platform.ExpectMessage({MsgAnswer::Ok, "Error Form2 activate", "Kelvorin", MsgIcon::Exclamation});
    LoadAndPrint(CustomFile().Group(7).Product("Acme 2.0E LVL").Values("2600", "285", "2.0", "750")
                     .Member("3-1/2x", "11-7/8", "Acme LVL"));
    EXPECT_TRUE(Showing("Form2"));
    EXPECT_FALSE(Showing("Form5"));
    EXPECT_EQ(app.session.load_and_print_flag, 0);
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(Form2().Ctl("Text1").Text(), "");  // no value of the record
    EXPECT_EQ(Form2().Ctl("Text6").Text(), "");

    Run([&] { Form2().Ctl("Text1").SetText("2650"); });
    const std::size_t messages = platform.messages().size();
    Click("Form2", "MnuHelp");
    ASSERT_TRUE(Showing("Form12"));
    Run([&] { shell::HelpReturn(app); });
    EXPECT_TRUE(Showing("Form2"));
    EXPECT_EQ(platform.messages().size(), messages);
    EXPECT_EQ(Form2().Ctl("Text1").Text(), "2650");
    EXPECT_EQ(Documents(), 0);
}

// "OK Calc" refuses Fb 5000: its message, no "OK Test", no report;
// "Load and Print..." ends with the form left to the user.
TEST_F(LoadAndPrintTest, ARefusedValueEndsLoadAndPrintWithoutATest)
{
    platform.ExpectMessage({MsgAnswer::Ok,
                            "Please check the Fb value, Kelvorin does not accept Fb values < 400 or > 3600.",
                            "Kelvorin"});
    LoadAndPrint(CustomFile().Group(8).Values("5000", "180", "1.6", "625").Member("(2) 2x", "12", "Custom DF #2")
                     .Flag(kTwoBy).Flag(kRectangular));
    EXPECT_TRUE(Showing("Form2"));
    EXPECT_FALSE(Loaded("Form5"));
    EXPECT_FALSE(Form2().Ctl("CmdTest").Enabled());
    EXPECT_EQ(app.session.load_and_print_flag, 0);
    EXPECT_EQ(Documents(), 0);
}

}  // namespace
}  // namespace kelvorin::testing
