// The information buttons of the custom values form: each shows its fixed
// message (title "Kelvorin", OK only) whatever the form holds, and " Add
// Notes" brings up the notes form over the form, which stays.

#include "files/scl_files_saved.h"
#include "shown_form_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// One button per case, with its exact prompt and icon. The title "Kelvorin" and the OK-only
// buttons are the same for every case, so they are given where the expectation is built.
struct MessageCase {
    const char* button;
    const char* text;
    MsgIcon icon;
};

// The prompts are compared character for character, with their \r breaks, \t tabs and doubled
// blanks as shown. Any change in a button's wording or spacing fails its case.
const MessageCase kMessages[] = {
    {"Command2",
     "Contact these manufacturers for dealers or regional distributors in your area for current information.\r\r"
     "Boise Cascade\t\t\rPacific WoodTech\t\t\rBlue Linx     \t\t\rLouisiana-Pacific\t\t (West)\r\t\t\t (East)\r"
     "Trus Joist\t\t\t\r\rChantiers Chibougamau\t\rWest Fraser\t\t\rRoseburg Forest Products\t\rRosboro\t\t\t\r\r"
     "All manufacturer's names and product names are trademarks or registered trademarks of their respective owners.",
     MsgIcon::Information},
    {"Command3",
     "SCL Structural Composite Beams refers to LVL, PSL, LSL, etc.\r\r"
     "The user is responsible for obtaining SCL values and keeping those values up to date.  Specifying these products "
     "appropriately, per the manufacturer's recommendations, is very important.\r\r"
     "READ THE MANUFACTURERS REQUIREMENTS!\r"
     "Generally, SCL products should not be notched, not trimmed inside the face of a support, or used in a wet "
     "location.  Provide continuous lateral support at the top of beam as required.  Each product has manufacturer "
     "defined limitations and recommended deflection limits. Most SCL's are not manufacturered with camber.\r\r"
     "It is advisable to the check the bearing psi strength of supporting plates and posts.  Verify suitablity of "
     "sideloading built-up members. Depths greater than 16 in. require multiple, built-up 1-3/4 wide members.\r\r"
     "Some manufacturers provide additional breadths and depths. ",
     MsgIcon::Information},
    {"Command3D1",
     "GLU-LAM HEADERS are manufactured by many Glu-Lam Beam suppliers such as Willamette, Weyerhauser and Roseburg.  "
     "These are industrial grade glu-lams specifically made for use as structural headers.  The product comes in "
     "exact net widths (breadth) of 3-1/2 in. and 5-1/2 in.\rSome are available in 7 in. widths\r"
     "(Kelvorin provides 3-1/2 in. and 5-1/2 in. only)\r\r"
     "Most Glu-Lam Headers have a maximum depth of 18 in. (this is the maximum size provided in Kelvorin).  Some are "
     "available in a depth as small as 7-1/2 in.\r\r"
     "NOTE: You MUST enter values specific to this type of product and as provided to you by the SPECIFIC "
     "MANUFACTURER... every brand is different.",
     MsgIcon::None},
    {"Command3D2",
     "If you a located in a region where both Eastern Species and Western Species SCLs are available, you may wish to "
     "edit the species text box below (add ES or WS) to identify your selection.",
     MsgIcon::Information},
    {"Command3D3",
     "To size round members:\r\r"
     "Enter an actual or approximate net diameter in inches and decimal fraction, if any. The diameter should be the "
     "anticipated stable, 'dry' diameter, after shrinkage.\r\r"
     "If the member is slightly tapered, enter the smallest diameter.  Kelvorin has no provision for very tapered "
     "members (members of varied cross section). Using the smallest diameter is acceptable and conservative.\r\r"
     "Minimum diameter allowable 5.0 inches, maximum 36.0 inches.\r\r"
     "On the next form, you can easily increment the diameter up and down, in 1 inch increments, using the Depth+ and "
     "Depth- buttons.",
     MsgIcon::None},
    {"PointerFb",
     "Fb is the extreme fiber bending stress in PSI.   DO NOT ENTER CANADIAN VALUES.\r\r"
     "Fv is the horizontal shear value in PSI.\r\r"
     "Fc (perpendicular to the grain) is the compression limit at right angles to the grain direction of the member "
     "in PSI.\r\r"
     "E is the Modulus of Elasticity in PSI.\rEnter the appropriate value divided by 1,000,000\r"
     "(as shown in the example immediately below the box).\r\r"
     "Custom SCLs require a specific Size Factor. Enter the exponent of (12/d) in decimal form as stated in the manuf. "
     "literature.\r\r"
     "You may save and reload custom entered values. Select the buttons or File from the menu bar, selecting either "
     "SAVE or LOAD.  Your custom wood values have a default extension of '*.VAL'.  You may save values for standard "
     "and custom SCL beams by clicking the SAVE button and these values will be loaded automatically when you return "
     "and select that SCL.",
     MsgIcon::Information},
    {"SSCommand1",
     "Mechanically Graded Dimension Lumber - MSR and MEL\r\r"
     "Check this box if testing Machine Stress Rated (MSR) or Machine Evaluated Lumber (MEL).\r"
     "Enter the Fb and E values stated in NDS Table 4C and enter Fv and Fc from Table 4C Footnotes. Document your "
     "selection by entering the Commercial Grade and Species selected in the edit box below.\r"
     "Please Note: The Size factor, Cf, does not apply to mechanically graded lumber.",
     MsgIcon::None},
};

// Differs from ShownFormTest only in writing the SCL values files before the form is first shown.
class InformationButtons : public ShownFormTest {
protected:
    void SetUp() override
    {
        // This must come before the base SetUp. On a first start with no SCL values files, the
        // form's load shows its own notice, and that message is not among the expectations below.
        SaveSclValuesFiles(app);  // not a first start
        ShownFormTest::SetUp();
    }
};

// Both groups are tried because the SCL frame's and the custom frame's buttons are expected to
// work whichever group is chosen.
TEST_F(InformationButtons, EachShowsItsMessageAndChangesNothing)
{
    // The SCL frame's buttons and the custom frame's show in either group.
    for (const std::int16_t group : {kScl, kCustomValues}) {
        Group(group);
        Show();
        // A value typed beforehand works as a marker: if it is still 1200 after every button, no
        // button reset the value boxes.
        Set("Text1", "1200");
        for (const MessageCase& c : kMessages) {
            SCOPED_TRACE(c.button);
            // Scripts an OK answer for a message with exactly this text, title, icon and buttons,
            // so any other message fails the case.
            platform.ExpectMessage({MsgAnswer::Ok, c.text, "Kelvorin", c.icon, MsgButtons::Ok});
            Run([&] { Ctl(c.button).RaiseClick(); });
            // Also confirms from the recorded messages that the last prompt shown was this
            // button's text.
            EXPECT_EQ(LastMessage().prompt, c.text);
            EXPECT_EQ(Ctl("Text1").Text(), "1200");
            // The form must still be showing, so no information button leaves it.
            EXPECT_TRUE(Showing("Form2"));
        }
    }
}

TEST_F(InformationButtons, AddNotesShowsTheNotesFormOverTheForm)
{
    Group(kCustomValues);
    Show();
    Set("Text1", "1200");
    // Goes through the Click helper with the form's name, as for the menu items in the other
    // tests.
    Click("Form2", "Command1");
    EXPECT_TRUE(Showing("Form21"));
    // Both forms must be showing at once, so the notes form opens over Form2 instead of replacing
    // it.
    EXPECT_TRUE(Showing("Form2"));
    EXPECT_EQ(Ctl("Text1").Text(), "1200");
    // No message may come with the notes form, not even a notice, so its opening is silent.
    EXPECT_TRUE(platform.messages().empty());
}

}  // namespace
}  // namespace kelvorin::testing
