// The messages of the steel selection form's buttons, word for word: the
// two help messages and the "Database" listing of each family.

#include <gtest/gtest.h>

#include "steel_form_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

struct MessageCase {
    const char* name;
    const char* option;  // the steel type chosen first
    const char* button;
    const char* title;
    MsgIcon icon;
    std::string text;
};

// The help and listing texts are compared with EXPECT_EQ, so every "\r" break, doubled space and
// trailing blank inside these literals is part of what the form must produce.
const std::string kListHelp =
    "Lc and Lu lengths:\r\r"
    "W and S shapes are tested for the bonus of unbraced lengths less than Lc where Fb can be taken at 0.66Fy.  "
    "The Fb for shapes with unbraced lengths between Lc and Lu is taken at 0.60Fy.  All C shapes (Channels) are "
    "evaluated to Lu only and Fb is taken at 0.60Fy.  T Shapes (Tubes) all have depths less than 6 times their width "
    "and lateral bracing (except at supports) is not required.  Lateral unsupported length is evaluated up to the "
    "maximum Lu, as the special analysis for unbraced lengths beyond Lu is beyond the scope of Kelvorin.\r\r"
    "Section and shear percentages are the Actual beam properties divided by the Critical properties.  A percentage "
    "over 100% indicates an unacceptable ratio.";

const std::string kEntryHelp =
    "To manually edit the white text box you must enter your selection exactly in the correct format with spaces "
    "correctly located, the 'x' following the number without a space.  Of course the size must be a real "
    "manufactured size, and be in the Kelvorin database.  See your Kelvorin manual or Help for a list of database "
    "sizes.\r\rExamples:\r\rW 10x 22    'Depth x Weight'\r\rS 12x 40.8    'Depth x Weight'\r\r"
    "C 8x 13.75    'Depth x Weight'\r\rT 7x 5x 3/8    'Depth x Width x Thickness'\r\r"
    "(2) PL 9x 1/2  '(Quantity > 1) x Depth x Thickness'";

// The blank before many "\r" breaks belongs to the expected listing as well; trimming it would
// fail the WideFlange case.
const std::string kWideFlange =
    "Wide Flange Steel database sizes in Kelvorin:\r"
    "W 5x 16,19 \r"
    "W 6x 9,12,15,16,20,25 \r"
    "W 8x 10,13,15,18,21,24,28,31,35,40,48,58,67 \r"
    "W 10x 12,15,17,19,22,26,30,33,39,45,49,54,60,68,77,88,100,112 \r"
    "W 12x 14,16,19,22,26,30,35,40,45,50,53,58,65,72,79,87,96,106,120,136 \r"
    "W 14x 22,26,30,34,38,43,48,53,61,68,74,82,90,99,109,120,132,145,159,176,193,211 \r"
    "W 16x 26,31,36,40,45,50,57,67,77,89,100 \r"
    "W 18x 35,40,46,50,55,60,65,71,76,86,97,106,119,130,143,158,175\r"
    "W 21x 44,50,57,62,68,73,83,93,101,111,122,132,147,166\r"
    "W 24x 55,62,68,76,84,94,104,117,131,146,162,176,192,\r"
    "W 27x 84,94,102,114,129,146,161,178\r"
    "W 30x 90,99,108,116,124,132\r"
    "W 36x 170,210,230";

const std::string kStandard =
    "Standard Flange Steel database sizes in Kelvorin:\r"
    "S 3x  5.7, 7.5 \rS 4x  7.7, 9.5 \rS 5x  10, 14.75 \rS 6x  12.5, 17.25 \rS 7x  15.3, 20 \rS 8x  18.4, 23\r"
    "S 10x  25.4, 35 \rS 12x  31.8, 35, 40.8, 50\rS 15x  42.9, 50 \rS 18x  54.7, 70\rS 20x  66, 75, 86, 96 \r"
    "S 24x  80, 90, 100, 106, 121 ";

const std::string kChannel =
    "Channel Steel database sizes in Kelvorin:\r"
    "C 3x  3.5, 4.1, 5, 6 \rC 4x  4.5, 5.4, 7.25 \rC 5x  6.7, 9 \rC 6x  8.2, 10.5, 13 \rC 7x  9.8, 12.25, 14.75 \r"
    "C 8x  11.5, 13.75, 18.75 \rC 9x  13.4, 15, 20 \rC 10x  15.3, 20, 25, 30 \rC 12x  20.7, 25, 30 \rC 15x  33.9 ";

const std::string kMiscChannel =
    "Miscellaneous Channel Steel database sizes in Kelvorin:\r"
    "MC 3x  7.1\rMC 4x  13.8 \rMC 6x  6.5, 7, 12, 15.1, 16.3, 15.3, 18 \rMC 7x  19.1, 22.7 \r"
    "MC 8x  8.5, 18.7, 20, 21.4, 22.8 \rMC 9x  23.9, 25.4 \rMC 10x  22, 25, 28.5, 33.6, 41.1 \r"
    "MC 12x  31, 35, 40, 45, 50 \rMC 13x  31.8, 35, 40, 50 \rMC 18x  42.7, 45.8, 51.9, 58 ";

const std::string kTube =
    "Tube Steel database sizes in Kelvorin:\r"
    "Thickness, when available, are 3/16, 1/4, 5/16, 3/8, and 1/2 \r\r"
    "T 4x  2x, 3x, 4x \rT 5x  4x \rT 6x  4x, 5x \rT 7x  4x, 5x \rT 8x  4x, 6x \rT 9x  6x\rT 10x  4x, 6x, 8x \r"
    "T 12x  4x, 6x, 8x\rT 14x  4x, 6x, 10x \rT 16x  4x, 8x \rT 18x  6x \rT 20x  4x, 8x, 12x ";

// Both the PLbutton and DblPLbutton cases expect this one listing, so single and double plate
// options show the same text.
const std::string kPlate =
    "Plate database sizes in Kelvorin (for flitch beams):\r"
    "Thickness are 1/4, 3/8, 1/2, 5/8, 3/4, 1 \r\r"
    "Single Plates:\r"
    "PL 3x, PL 5x, PL 7x, PL 9x, PL 11x, PL 13-1/2x, PL 15-1/2x, PL 17-1/2x, PL 19-1/2x\r\r"
    "Double Plates:\r"
    "(2) PL 3x, (2) PL 5x, (2) PL 7x, (2) PL 9x, (2) PL 11x, (2) PL 13-1/2x, (2) PL 15-1/2x, (2) PL 17-1/2x, "
    "(2) PL 19-1/2x";

// Each row picks an option, then clicks a button on Form22. The two help rows use Command3D1 and
// Command3D2 with no icon and the title "Kelvorin". The Steeldatabasecmd rows differ only in
// option and text, and show the Information icon under "Kelvorin Steel Database".
const MessageCase kMessageCases[] = {
    {"ListHelp", "WFbutton", "Command3D1", "Kelvorin", MsgIcon::None, kListHelp},
    {"EntryHelp", "TUbutton", "Command3D2", "Kelvorin", MsgIcon::None, kEntryHelp},
    {"WideFlange", "WFbutton", "Steeldatabasecmd", "Kelvorin Steel Database", MsgIcon::Information, kWideFlange},
    {"Standard", "SFbutton", "Steeldatabasecmd", "Kelvorin Steel Database", MsgIcon::Information, kStandard},
    {"Channel", "CFbutton", "Steeldatabasecmd", "Kelvorin Steel Database", MsgIcon::Information, kChannel},
    {"MiscChannel", "MCbutton", "Steeldatabasecmd", "Kelvorin Steel Database", MsgIcon::Information, kMiscChannel},
    {"Tube", "TUbutton", "Steeldatabasecmd", "Kelvorin Steel Database", MsgIcon::Information, kTube},
    {"Plate", "PLbutton", "Steeldatabasecmd", "Kelvorin Steel Database", MsgIcon::Information, kPlate},
    {"DoublePlate", "DblPLbutton", "Steeldatabasecmd", "Kelvorin Steel Database", MsgIcon::Information, kPlate},
};

// Joins the steel form fixture with gtest's parameter interface, so each MessageCase row runs as
// its own test on a fresh fixture.
class ButtonMessage : public SteelFormTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ButtonMessage, WordForWord)
{
    const MessageCase& c = GetParam();
    // The option is chosen before the list is built, as on the form, so the database button lists
    // that family.
    Choose(c.option);
    CalculateWithList(3);
    // The OK answer is queued before the click because the message box is raised inside the click
    // and takes the next queued answer.
    platform.QueueAnswer(platform::MsgAnswer::Ok);
    Click("Form22", c.button);
    // An ASSERT rather than an EXPECT: with no message, LastMessage would have nothing to read,
    // and with more than one, the later checks would look at the wrong one.
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(LastMessage().prompt, c.text);
    EXPECT_EQ(LastMessage().title, c.title);
    EXPECT_EQ(LastMessage().icon, c.icon);
    // Every case, help or listing, expects a message with only an OK button.
    EXPECT_EQ(LastMessage().buttons, MsgButtons::Ok);
    // After OK, the selection form is still showing; the message does not close or replace it.
    EXPECT_TRUE(Showing("Form22"));
}

// The name lambda turns each row's name into the test suffix, for example
// Steel/ButtonMessage.Tube. Names must stay unique and be valid identifiers.
INSTANTIATE_TEST_SUITE_P(Steel, ButtonMessage, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no steel type chosen the listing shows nothing.
TEST_F(SteelFormTest, NoSteelTypeListsNothing)
{
    // The list is built first and the options are cleared afterwards. Clearing them first could
    // not show what the listing does when no family is set on a form that is already filled.
    CalculateWithList(3);
    // All seven options are set false inside Run, so the form holds no chosen steel type when the
    // button is clicked.
    Run([&] {
        for (const char* option :
             {"WFbutton", "SFbutton", "CFbutton", "MCbutton", "TUbutton", "PLbutton", "DblPLbutton"}) {
            Ctl(option).SetValue(false);
        }
    });
    Click("Form22", "Steeldatabasecmd");
    // No message at all, not even an empty one: with no family the database button shows nothing.
    EXPECT_TRUE(platform.messages().empty());
}

}  // namespace
}  // namespace kelvorin::testing
