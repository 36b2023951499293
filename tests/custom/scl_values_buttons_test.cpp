// "Load" and "Save" of the SCL frame: the built-in values of every entry,
// the checks of "Save" in their order, the two files to the byte, and a
// save that cannot be made changing nothing.

#include <array>
#include <string>

#include "scl_fixture.h"

namespace kelvorin::testing {
namespace {

using custom::SclSaveOutcome;

// Built-in values as the four boxes show them after Load. Rows with all four empty expect empty
// boxes.
struct BuiltInRow {
    std::int16_t index;
    std::array<const char*, 4> boxes;  // Text1, Text2, Text4, Text3
};

// Entries 23 and 24 are custom slots and have no row. Entry 11 loads empty boxes, and -1 stands
// for no entry chosen.
const BuiltInRow kBuiltIn[] = {
    {0, {"2800", "285", "2.0", "750"}},  {1, {"3100", "285", "2.0", "750"}},  {2, {"2600", "285", "1.9", "750"}},
    {3, {"2900", "290", "2.0", "625"}},  {4, {"2900", "290", "2.0", "625"}},  {5, {"3100", "285", "2.1", "850"}},
    {6, {"3100", "285", "2.1", "750"}},  {7, {"2650", "285", "1.9", "750"}},  {8, {"2900", "285", "2.0", "750"}},
    {9, {"2250", "285", "1.5", "750"}},  {10, {"1700", "425", "1.3", "710"}}, {11, {"", "", "", ""}},
    {12, {"2325", "310", "1.55", "900"}}, {13, {"2000", "250", "1.6", "450"}}, {14, {"2400", "250", "1.9", "560"}},
    {15, {"3000", "250", "2.2", "650"}}, {16, {"3100", "300", "2.0", "750"}}, {17, {"3000", "300", "1.8", "750"}},
    {18, {"2750", "290", "1.7", "700"}}, {19, {"1700", "220", "1.3", "600"}}, {20, {"2250", "220", "1.5", "575"}},
    {21, {"3100", "290", "2.0", "750"}}, {22, {"3000", "265", "2.1", "650"}}, {25, {"2400", "265", "1.8", "650"}},
    {-1, {"", "", "", ""}},
};

// Runs the Load test for each row of kBuiltIn.
class SclLoad : public SclFormTest, public ::testing::WithParamInterface<BuiltInRow> {};

TEST_P(SclLoad, PutsTheMakersValuesIntoTheBoxes)
{
    const BuiltInRow& row = GetParam();
    // Pick(-1) shows its error during the pick, so that message is queued first.
    if (row.index == -1) Expect("Error, not able to load values. form2.combo1");
    Pick(row.index);
    // Fb must hold text for the replacement notice to show, so the boxes are filled before Load.
    Fill("1", "2", "3", "4");
    // The replacement notice comes first whenever Fb holds a text.
    Expect("Your previous values will replaced with the default values.\r"
           "Verify with the manufacturer that these are the most current values.\r\r"
           " To retain these values for general use, click on the 'Save' button to save the values to your hard "
           "drive.");
    // Messages are queued in the order they show: the replacement notice, then the product's own
    // notice.
    if (row.index == 11) Expect("Please note that this product has been discontinued.");
    if (row.index == -1) Expect("No default SCL values could be loaded. Please select Manufacturer/product above.");
    Load();
    EXPECT_EQ(Text("Text1"), row.boxes[0]);
    EXPECT_EQ(Text("Text2"), row.boxes[1]);
    EXPECT_EQ(Text("Text4"), row.boxes[2]);
    EXPECT_EQ(Text("Text3"), row.boxes[3]);
    EXPECT_FALSE(Ctl("Text8").Visible());
    // Load fills only the boxes, so the working copy stays default-constructed.
    EXPECT_EQ(app.scl.default_values, state::SclDefaultValues{}) << "Load changes no working copy";
}

// The test name becomes Index0 … Index25, or NoEntry for -1.
INSTANTIATE_TEST_SUITE_P(EveryMakersEntry, SclLoad, ::testing::ValuesIn(kBuiltIn), [](const auto& info) {
    return info.param.index < 0 ? std::string("NoEntry") : "Index" + std::to_string(info.param.index);
});

TEST_F(SclFormTest, LoadOnACustomSlotShowsTheEmptyExponentBoxAndKeepsTheValues)
{
    // On a custom slot Load has no built-in values.
    Pick(23);
    Fill("2600", "285", "1.9", "750");
    Type("Text8", "0.136");
    Expect("Your previous values will replaced");
    Load();
    // The typed Fb and E stay as they were.
    EXPECT_EQ(Text("Text1") + " " + Text("Text4"), "2600 1.9");
    EXPECT_TRUE(Ctl("Text8").Visible());
    // Text8 is shown but emptied.
    EXPECT_EQ(Text("Text8"), "");
}

// The checks in their order: each empty box stops the save there.
TEST_F(SclFormTest, SaveAsksForEachEmptyBoxInTurn)
{
    // For each case every box is filled, then one is emptied. That box's message shows, the save
    // is refused, and the focus goes to the emptied box.
    struct Case {
        std::int16_t index;
        const char* empty;
        const char* message;
    };
    // Fb, Fv, E and Fc are checked for every entry. Text8 is checked on entry 23 and the name
    // Text5 on entry 24. Text8 is filled in the Text5 case, so the name check is reached.
    const Case cases[] = {
        {0, "Text1", "Please enter a value for the Fb."},
        {0, "Text2", "Please enter a value for the Fv."},
        {0, "Text4", "Please enter a value for the E."},
        {0, "Text3", "Please enter a value for the Fc."},
        {23, "Text8", "Please enter a decimal value for the Cf Size factor that is less than one."},
        {24, "Text5",
         "Please enter the SCL manufacturer's name and grade designation (below) to document the member before "
         "saving properties."},
    };
    for (const Case& c : cases) {
        Pick(c.index);
        Fill("2400", "265", "1.8", "650");
        Type("Text8", "0.136");
        Type("Text5", "ACME");
        Type(c.empty, "");
        Expect(c.message);
        EXPECT_EQ(Save(), SclSaveOutcome::Refused) << c.empty;
        EXPECT_EQ(Form2().ActiveControl(), &Ctl(c.empty)) << c.empty;
    }
    // A refused save writes neither file.
    EXPECT_FALSE(platform.FileExists(DefaultsPath()));
    EXPECT_FALSE(platform.FileExists(CustomPath()));
}

// Entry 25 is saved into default group 23. The 244-byte file has a 4-byte header and twenty-four
// 10-byte groups, so group 23 starts at 4 + 23 × 10 = 234.
TEST_F(SclFormTest, SaveOfTheGluedLaminatedBeamWritesGroup23OfTheDefaultsFile)
{
    Pick(25);
    Fill("2400", "265", "1.8", "650");
    Expect("SCL default values for this product have been saved to hard drive.");
    EXPECT_EQ(Save(), SclSaveOutcome::Saved);
    // Every byte not set below is expected to be zero, so groups other than 23 are written empty.
    Bytes expected(244, 0);
    const Bytes header{0x71, 0x00, 0x19, 0x00};
    const Bytes group23{0x60, 0x09, 0x09, 0x01, 0x66, 0x66, 0xE6, 0x3F, 0x8A, 0x02};
    std::copy(header.begin(), header.end(), expected.begin());
    std::copy(group23.begin(), group23.end(), expected.begin() + 234);
    EXPECT_EQ(FileBytes(DefaultsPath()), expected);
    EXPECT_FALSE(platform.FileExists(CustomPath()));
    // The write leaves no temporary file beside the defaults file.
    EXPECT_FALSE(platform.FileExists(files::TemporaryPathFor(DefaultsPath())));
}

TEST_F(SclFormTest, SaveOfCustomOneWritesTheCustomFileWithItsNamePadded)
{
    Pick(23);
    Fill("2600", "285", "1.9", "750");
    Type("Text8", "0.136");
    Type("Text5", "ACME 1.9E LVL");
    Expect("SCL Custom values have been saved to hard drive.");
    EXPECT_EQ(Save(), SclSaveOutcome::Saved);
    // Only the 18 numeric bytes of custom set 1 are listed. The 30-character name, space-padded,
    // and set 2 follow.
    Bytes expected{0xD0, 0x07, 0x17, 0x00, 0x28, 0x0A, 0x1D, 0x01, 0x33, 0x33,
                   0xF3, 0x3F, 0xEE, 0x02, 0x96, 0x43, 0x0B, 0x3E};
    const std::string name = "ACME 1.9E LVL" + std::string(17, ' ');
    expected.insert(expected.end(), name.begin(), name.end());
    // Custom set 2 was never saved, so its numbers are written as zeros and its name as spaces.
    expected.insert(expected.end(), 14, 0);    // set 2's numbers
    expected.insert(expected.end(), 30, ' ');  // set 2's name
    EXPECT_EQ(FileBytes(CustomPath()), expected);
    // A custom save writes only the custom file.
    EXPECT_FALSE(platform.FileExists(DefaultsPath()));
    // The in-memory last product index still becomes 23, though the defaults file is not written.
    EXPECT_EQ(app.scl.default_values.header.last_product_index, 23);
}

TEST_F(SclFormTest, BothFilesReadBackIntoAFreshFormsPicks)
{
    Pick(25);
    Fill("2400", "265", "1.8", "650");
    Expect("SCL default values");
    Save();
    Pick(23);
    Fill("2600", "285", "1.9", "750");
    Type("Text8", "0.136");
    Type("Text5", "ACME 1.9E LVL");
    Expect("SCL Custom values");
    Save();
    // The working state is reset before both files are read back.
    app.scl = state::SclState{};
    Run([&] { files::ReadSclValuesFiles(app); });
    // The defaults file was last written by the save of entry 25, and the later custom save did
    // not rewrite it, so 25 comes back.
    EXPECT_EQ(app.scl.default_values.header.last_product_index, 25);
    Pick(25);
    EXPECT_EQ(Text("Text1") + " " + Text("Text2") + " " + Text("Text4") + " " + Text("Text3"), "2400 265 1.8 650");
    Pick(23);
    EXPECT_EQ(Text("Text1") + " " + Text("Text2") + " " + Text("Text4") + " " + Text("Text3"), "2600 285 1.9 750");
    EXPECT_EQ(Text("Text8") + "|" + Text("Text5"), "0.136|ACME 1.9E LVL");
}

// 12.5 lies halfway: the even 12; 13.5 gives 14.
TEST_F(SclFormTest, SaveRoundsHalvesToTheEvenWholeNumber)
{
    Pick(0);
    // Fb 12.5 becomes 12, Fv 13.5 becomes 14, and Fc 650.4 becomes 650.
    Fill("12.5", "13.5", "1.8", "650.4");
    Expect("SCL default values");
    Save();
    EXPECT_EQ(app.scl.default_values.product_values[0], (state::SclValueSet{12, 14, 1.8f, 650}));
}

TEST_F(SclFormTest, ANameOfFortyCharactersKeepsItsFirstThirty)
{
    Pick(24);
    Fill("2600", "285", "1.9", "750");
    Type("Text8", "0.1");
    // The name is 40 characters: thirty digits, then ten letters.
    Type("Text5", "123456789012345678901234567890ABCDEFGHIJ");
    Expect("SCL Custom values");
    Save();
    EXPECT_EQ(app.scl.custom_sets[1].name_text, "123456789012345678901234567890");
    const Bytes bytes = *FileBytes(CustomPath());
    // Each set takes 14 numeric bytes and a 30-byte name after 4 leading bytes, so set 2's name
    // starts at 4 + 14 + 30 + 14 = 62 and runs to the end.
    EXPECT_EQ(std::string(bytes.begin() + 62, bytes.end()), "123456789012345678901234567890");
}

// A value that does not fit its field stops the save before anything is
// stored or written, for the custom products too.
TEST_F(SclFormTest, AValueBeyondItsFieldSavesNothing)
{
    struct Case {
        std::int16_t index;
        const char* box;
        const char* text;
    };
    // 32767.5 rounds to the even 32768, one past the Integer range.
    const Case cases[] = {{0, "Text1", "32768"}, {0, "Text2", "32767.5"}, {25, "Text3", "1e6"},
                          {0, "Text4", "1e39"},  {23, "Text1", "40000"}, {24, "Text8", "4e38"}};
    for (const Case& c : cases) {
        Pick(c.index);
        Fill("2400", "265", "1.8", "650");
        Type("Text8", "0.1");
        Type("Text5", "ACME");
        Type(c.box, c.text);
        Expect("Error saving default SCL values.");
        // A value too large for its field fails the save outright rather than asking again.
        EXPECT_EQ(Save(), SclSaveOutcome::Failed) << c.box << " " << c.text;
    }
    // Neither the working copy nor the custom sets change, and neither file exists afterwards.
    EXPECT_EQ(app.scl.default_values, state::SclDefaultValues{});
    EXPECT_EQ(app.scl.custom_sets, (std::array<state::SclCustomSet, 2>{}));
    EXPECT_FALSE(platform.FileExists(DefaultsPath()));
    EXPECT_FALSE(platform.FileExists(CustomPath()));
}

TEST_F(SclFormTest, AFailedWriteKeepsTheOldFileAndTheWorkingCopy)
{
    Pick(0);
    Fill("2800", "285", "2.0", "750");
    Expect("SCL default values");
    Save();
    const Bytes before = *FileBytes(DefaultsPath());
    Fill("3100", "285", "2.0", "750");
    // A failed rename leaves the earlier file and the stored Fb of 2800, so the save changes
    // nothing on disk or in memory.
    platform.FailFileStep(platform::FileStep::Rename);
    Expect("Error saving default SCL values.");
    EXPECT_EQ(Save(), SclSaveOutcome::Failed);
    EXPECT_EQ(FileBytes(DefaultsPath()), before);
    EXPECT_EQ(app.scl.default_values.product_values[0].fb, 2800);

    Pick(24);
    Fill("2600", "285", "1.9", "750");
    Type("Text8", "0.1");
    Type("Text5", "ACME");
    // A failed write on a first custom save leaves no custom file, and set 2 stays empty.
    platform.FailFileStep(platform::FileStep::Write);
    Expect("Error saving your Custom SCL values.");
    EXPECT_EQ(Save(), SclSaveOutcome::Failed);
    EXPECT_FALSE(platform.FileExists(CustomPath()));
    EXPECT_EQ(app.scl.custom_sets[1], state::SclCustomSet{});
    // The failed custom save does not move the last product index from entry 0.
    EXPECT_EQ(app.scl.default_values.header.last_product_index, 0);
}

// The user's clicks reach the handlers: the list, "Load", then "Save".
TEST_F(SclFormTest, TheListAndTheTwoButtonsAnswerTheUsersClicks)
{
    Run([&] { Ctl("Frame3D4").SetVisible(true); });  // the SCL group's frame
    // The choice goes through the user's list path, not SetListIndex, so the list's own handler
    // must run the pick.
    forms::user::ChooseItem(Ctl("Combo1"), 25);
    EXPECT_EQ(Text("LVLname"), "Rosboro X-Beam Glu-Lam");
    Type("Text1", "1");
    Expect("Your previous values will replaced with the default values.");
    Click("Form2", "LVLLoadDefault");
    EXPECT_EQ(Text("Text1"), "2400");
    Expect("SCL default values for this product have been saved to hard drive.");
    Click("Form2", "LVLsavedefault");
    // A save through the button writes the full 244-byte defaults file.
    EXPECT_EQ(FileBytes(DefaultsPath())->size(), 244u);
}

TEST_F(SclFormTest, SaveWithNoEntryChosenDoesNothing)
{
    Expect("Error, not able to load values. form2.combo1");
    Pick(-1);
    Fill("2400", "265", "1.8", "650");
    // With no entry, Save returns NoProduct and shows nothing more.
    EXPECT_EQ(Save(), SclSaveOutcome::NoProduct);
    // The single message is the pick's error.
    EXPECT_EQ(platform.messages().size(), 1u);
    EXPECT_FALSE(platform.FileExists(DefaultsPath()));
}

}  // namespace
}  // namespace kelvorin::testing
