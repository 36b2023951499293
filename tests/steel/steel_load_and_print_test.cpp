// "Load and Print..." with a saved steel size: the criteria file, the
// steel selection form testing the saved size by itself, the report, the
// data record and its print. A saved size the check does not complete for
// ends "Load and Print..." there: the check's message, the form the user's.

#include <algorithm>

#include <gtest/gtest.h>

#include "files/files_fixture.h"
#include "steel_check_double.h"

namespace kelvorin::testing {
namespace {

// A criteria file of a simple 14 ft steel beam under 300 plf (200 plf
// live), wide flanges, with the steel size last tested.
struct SteelFile {
    HandBytes f{1615};
    explicit SteelFile(const std::string& steel_size)
    {
        f.Zero(92, 230).Zero(550, 24).Zero(694, 10).Zero(1299, 4).Zero(1579, 20).Zero(1605, 10);
        f.Int(0, -2007).Text(2, "Print job").Single(92, 14).Single(96, 1).Int(100, 240).Int(102, 360);
        f.Int(104, 9).Int(106, -1).Int(120, -1).Single(130, 300).Single(134, 200).Int(1611, -1);
        f.Int(560, -1).Text(1383, steel_size);
    }
};

class SteelLoadAndPrintTest : public FilesTest {
protected:
    SteelCheckDouble check{app};

    void SetUp() override
    {
        FilesTest::SetUp();
        app.forms().AddObserver(&check);
    }
    void TearDown() override
    {
        app.forms().RemoveObserver(&check);
        FilesTest::TearDown();
    }

    void LoadAndPrint(const HandBytes& file) { FilesTest::LoadAndPrint("s.CRI", file.bytes); }
    std::string Choice() { return Form("Form22").Ctl("StlChoice").Text(); }
};

TEST_F(SteelLoadAndPrintTest, TheSavedSizeIsTestedReportedAndPrinted)
{
    LoadAndPrint(SteelFile("W 12x 26").f);
    EXPECT_EQ(check.tested, std::vector<std::string>{"W 12x 26"});
    ASSERT_TRUE(Showing("Form7"));
    EXPECT_FALSE(Showing("Form22"));
    EXPECT_EQ(app.session.load_and_print_flag, -1);  // the report header form ends it
    const auto texts = Print();
    EXPECT_EQ(Documents(), 1);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("W 12x 26") != std::string::npos; }),
              1);
    EXPECT_EQ(app.session.load_and_print_flag, 0);
}

// The check's own message, then the form is the user's: going to help and
// back tests nothing again, and the next size the user tests stops at the
// report.
TEST_F(SteelLoadAndPrintTest, ASavedSizeOfNoRowEndsLoadAndPrintAtTheForm)
{
    platform.ExpectMessage({platform::MsgAnswer::Ok, kNoMatchMessage});
    LoadAndPrint(SteelFile("W 99x 1").f);
    EXPECT_EQ(check.tested, std::vector<std::string>{"W 99x 1"});
    ASSERT_TRUE(Showing("Form22"));
    EXPECT_EQ(Choice(), "W 99x 1");
    EXPECT_EQ(app.session.load_and_print_flag, 0);
    EXPECT_FALSE(Showing("Form5"));

    Click("Form22", "MnuHelp");
    Click("Form12", "MnuExit");
    ASSERT_TRUE(Showing("Form22"));
    EXPECT_EQ(check.tested.size(), 1u);

    Run([&] { Form("Form22").Ctl("StlChoice").SetText("W 12x 26"); });
    Click("Form22", "CmdOK");
    EXPECT_TRUE(Showing("Form5"));
    EXPECT_FALSE(Showing("Form6"));
    EXPECT_FALSE(Showing("Form7"));
}

// Forty bytes of anything in the size field reach the entry as the file's
// text, and the check's message comes as for any size of no row.
TEST_F(SteelLoadAndPrintTest, AnyBytesInTheSavedSizeReachTheEntryAsTyped)
{
    SteelFile file("");
    for (std::size_t i = 0; i < 40; ++i) file.f.bytes[1383 + i] = static_cast<std::uint8_t>((i * 53 + 7) % 256);
    file.f.bytes[1383 + 10] = 0;
    file.f.bytes[1383 + 20] = 0x81;
    platform.ExpectMessage({platform::MsgAnswer::Ok, kNoMatchMessage});
    LoadAndPrint(file.f);
    ASSERT_TRUE(Showing("Form22"));
    ASSERT_FALSE(app.selection.selected_steel_text.empty());
    EXPECT_EQ(Choice(), app.selection.selected_steel_text);
    EXPECT_EQ(check.tested, std::vector<std::string>{app.selection.selected_steel_text});
    EXPECT_EQ(app.session.load_and_print_flag, 0);
}

}  // namespace
}  // namespace kelvorin::testing
