// What the tool's load sets up: the edition taken from the program's, the
// duration, the date, the notch type, the member type kept from the last
// use, and the design's own content.

#include <optional>

#include "notch_form_fixture.h"

namespace kelvorin::testing {
namespace {

namespace user = forms::user;

using Items = std::vector<std::string>;

// With the clock and the degrees flag set first, one open is enough to check the caption, the list
// contents and selections, the date, the flag, the shapes and the absence of any message box.
TEST_F(NotchFormTest, TheLoadFillsTheListsAndSelectsTheirFirstPositions)
{
    platform.SetNow({2026, 3, 7, 9, 5, 0});
    // The flag starts at -1, not its default, so the expected 0 after opening can only have come
    // from the load resetting it.
    app.notch.degrees_flag = -1;
    OpenNotches();
    EXPECT_EQ(Tool().Caption(), "Kelvorin     Tessivane for Notched Wood Members");
    // The years run 2018, 2015, 2012, 2024, not in date order; the positions in kEditionCases
    // below index this same order.
    EXPECT_EQ(Ctl("NDSyearList").List(), (Items{"2018", "2015", "2012", "2024"}));
    EXPECT_EQ(Ctl("DurListbox").List(), (Items{"1.0", "1.15", "1.25", "0.9"}));
    EXPECT_EQ(Ctl("DurListbox").ListIndex(), 0);
    // Each member item starts with a space, and the comparison is exact, so the space is part of
    // the expected text.
    EXPECT_EQ(Ctl("MemberListBox").List(),
              (Items{" Solid Sawn, Rectangular", " Solid Sawn, Round (Log)", " Glu-Lam, Rectangular"}));
    EXPECT_EQ(Ctl("MemberListBox").ListIndex(), 0);
    EXPECT_EQ(Ctl("NotchListBox").ListIndex(), 0);
    EXPECT_EQ(Text("DateTV"), "3/7/26");
    EXPECT_EQ(app.notch.degrees_flag, 0) << "roof pitch in inches per 12";
    // With the first member position selected at load, these three controls are visible and the
    // other three below are hidden.
    for (const char* shown : {"RecShape", "bLabel", "dLabel"}) EXPECT_TRUE(Ctl(shown).Visible()) << shown;
    for (const char* hidden : {"Rdshape", "diamline", "diamlabel"}) EXPECT_FALSE(Ctl(hidden).Visible()) << hidden;
    EXPECT_TRUE(Showing("FormTessivane"));
    EXPECT_FALSE(Showing("Form1"));
    // A plain load raises no message box, so any question or warning here would fail the test.
    EXPECT_TRUE(platform.messages().empty());
}

// Month 12 and day 25 already have two digits, so only the year is shortened: 2031 shows as "31".
TEST_F(NotchFormTest, TheDateHasNoLeadingZerosAndATwoDigitYear)
{
    platform.SetNow({2031, 12, 25, 23, 59, 0});
    OpenNotches();
    EXPECT_EQ(Text("DateTV"), "12/25/31");
}

// The program's edition, looked for in the order 2018, 2015, 2012, 2024,
// selects its year in the list and becomes the tool's; an edition the list
// lacks, or none, leaves the list without a selection and the tool's year
// as it was.
struct EditionCase {
    // Becomes the instance's test name through PrintTo and the name generator below.
    const char* name;
    // nullopt sets no edition flag at all, which gives the NoEdition row.
    std::optional<state::Nds> edition;
    // Expected ListIndex of NDSyearList; -1 means the list is left without a selection.
    std::int16_t position;
    // Expected nds_year after the load: the row's year when found, otherwise the 2015 set before
    // opening.
    std::int16_t year;
};

// gtest prints just the row's name, not the whole struct.
void PrintTo(const EditionCase& row, std::ostream* out) { *out << row.name; }

class NotchEditionAtLoadTest : public NotchFormTest, public ::testing::WithParamInterface<EditionCase> {};

// clang-format off
const EditionCase kEditionCases[] = {
    {"Nds2018", state::Nds::E2018, 0,  2018},
    {"Nds2015", state::Nds::E2015, 1,  2015},
    {"Nds2012", state::Nds::E2012, 2,  2012},
    {"Nds2024", state::Nds::E2024, 3,  2024},
    {"Nds1997", state::Nds::E1997, -1, 2015},
    {"Nds2001", state::Nds::E2001, -1, 2015},
    {"Nds2005", state::Nds::E2005, -1, 2015},
    {"NoEdition", std::nullopt,    -1, 2015},
};
// clang-format on

TEST_P(NotchEditionAtLoadTest, TheProgramsEditionSelectsTheToolsYear)
{
    const EditionCase& row = GetParam();
    Run([&] { Form("Form1").Show(); });
    app.notch.nds_year = 2015;  // the tool's year of an earlier use
    // Every edition flag is cleared first so that at most one is set (to -1) below, and the load
    // finds only the row's edition.
    for (state::Nds edition : state::kAllNds) app.nds.SetFlag(edition, 0);
    if (row.edition) app.nds.SetFlag(*row.edition, -1);
    // The flags and the tool year are set before the click, because the load reads them when the
    // tool opens.
    Click("Form1", "MnuNotches");
    EXPECT_EQ(Ctl("NDSyearList").ListIndex(), row.position);
    EXPECT_EQ(app.notch.nds_year, row.year);
    EXPECT_TRUE(Showing("FormTessivane"));
}

// Each instance is named after its row, such as
// Editions/NotchEditionAtLoadTest.TheProgramsEditionSelectsTheToolsYear/Nds2012.
INSTANTIATE_TEST_SUITE_P(Editions, NotchEditionAtLoadTest, ::testing::ValuesIn(kEditionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The member type chosen last is selected again; a position the list does
// not hold is taken as the first.
TEST_F(NotchFormTest, TheLoadSelectsTheMemberTypeKeptFromTheLastUse)
{
    // A kept member_index and the ListIndex the load is expected to select for it.
    struct Kept {
        std::int16_t member_index;
        std::int16_t selected;
    };
    // -1 and 3 fall outside the three member items, so both expect position 0; 0, 1 and 2 are
    // selected as kept.
    for (const Kept kept : {Kept{-1, 0}, Kept{0, 0}, Kept{1, 1}, Kept{2, 2}, Kept{3, 0}}) {
        app.notch.member_index = kept.member_index;
        OpenNotches();
        EXPECT_EQ(Ctl("MemberListBox").ListIndex(), kept.selected) << kept.member_index;
        // Leaving by Exit with OK unloads the tool, so the next pass's OpenNotches runs a fresh
        // load that reads the new member_index.
        ExpectExitQuestion(platform::MsgAnswer::Ok, "Tessivane");
        Click("FormTessivane", "MnuExit");
        // ASSERT stops the loop here: if the tool stayed loaded, later passes would reopen it
        // without a load and test nothing.
        ASSERT_FALSE(Loaded("FormTessivane"));
    }
}

// The design's entry boxes and their maximum lengths, the help buttons'
// captions and the captions the user reads before any handler rewrites them.
TEST_F(NotchFormTest, TheDesignHoldsTheEntriesCaptionsAndMenus)
{
    OpenNotches();
    struct Length {
        const char* box;
        int max_length;
    };
    // Text boxes limit length in two groups: the report fields (30, 35, 35 and 10 for the date)
    // and the numeric entries (8 or 6).
    for (const Length entry : {Length{"ProjectNameTV", 30}, Length{"DescriptionTV", 35}, Length{"LocationTV", 35},
                               Length{"DateTV", 10}, Length{"MaxVtextbox", 8}, Length{"breadthtextbox", 8},
                               Length{"depthtextbox", 8}, Length{"Fvtextbox", 6}, Length{"dnTextbox", 6},
                               Length{"eTextbox", 6}, Length{"rdTextbox", 6}, Length{"tTextbox", 6},
                               Length{"rpTextbox", 8}})
        EXPECT_EQ(Ctl(entry.box).MaxLength(), entry.max_length) << entry.box;

    struct Caption {
        const char* control;
        const char* caption;
    };
    // Captions are compared exactly, including the spaces around " Notch Attributes " and " Report
    // " and Frame1General's empty caption.
    for (const Caption shown : {
             Caption{"Vbutton", "V="},        Caption{"Bbutton", "b="},          Caption{"Dbutton", "d="},
             Caption{"Fvbutton", "Fv="},      Caption{"NDSbutton", "NDS="},      Caption{"Cmbutton", "Cm="},
             Caption{"Chbutton", "Ch="},      Caption{"Cdbutton", "Cd="},        Caption{"dnButton", "dn="},
             Caption{"eButton", "e="},        Caption{"rdButton", "rd="},        Caption{"tButton", "t="},
             Caption{"rpButton", "rp="},      Caption{"StdSizeCmd", "Select Standard Sizes..."},
             Caption{"OKcalcCmd", "OK Calculate"}, Caption{"PrintCmd", "Print"},
             Caption{"Frame1", "Member Attributes"}, Caption{"Frame2", " Notch Attributes "},
             Caption{"Frame3", " Report "},   Caption{"Frame1General", ""},
             Caption{"Label14", "Complete Entries to find dn:"},
         })
        EXPECT_EQ(Ctl(shown.control).Caption(), shown.caption) << shown.control;
    // The bold font on these help buttons is what the design sets, checked for each one.
    for (const char* help : {"Vbutton", "Bbutton", "Dbutton", "Fvbutton", "NDSbutton", "Cmbutton", "Chbutton",
                             "Cdbutton", "dnButton", "eButton", "rdButton", "tButton", "rpButton"})
        EXPECT_TRUE(Ctl(help).GetFont().bold) << help;

    struct Menu {
        const char* name;
        const char* caption;
        const char* parent;
    };
    // A null parent marks a menu on the bar; the four File items name MnuFileNotch as their
    // container.
    for (const Menu menu : {Menu{"MnuBack", "<- Back", nullptr}, Menu{"MnuFileNotch", "&File", nullptr},
                            Menu{"MnuNew", "&New Notch", "MnuFileNotch"}, Menu{"MnuSave", "&Save Notch...", "MnuFileNotch"},
                            Menu{"MnuLoad", "&Load Notch...", "MnuFileNotch"},
                            Menu{"MnuPrintnotch", "&Print Notch", "MnuFileNotch"}, Menu{"MnuHelp", "&Help", nullptr},
                            Menu{"MnuExit", "E&xit", nullptr}}) {
        EXPECT_EQ(Ctl(menu.name).Caption(), menu.caption);
        EXPECT_EQ(Ctl(menu.name).Container(), menu.parent ? &Ctl(menu.parent) : nullptr) << menu.name;
    }
    std::vector<std::string> bar;
    std::vector<std::string> file;
    // The loop follows the order of Tool().Controls(), so the vectors check menu order too, and it
    // also picks up the "-" separators the list above does not name.
    for (forms::Control* item : Tool().Controls()) {
        if (item->Kind() != forms::ControlKind::Menu) continue;
        if (item->Container() == nullptr) bar.push_back(item->Caption());
        if (item->Container() == &Ctl("MnuFileNotch")) file.push_back(item->Caption());
    }
    EXPECT_EQ(bar, (Items{"<- Back", "&File", "&Help", "E&xit"}));
    EXPECT_EQ(file, (Items{"&New Notch", "-", "&Save Notch...", "&Load Notch...", "-", "&Print Notch"}));
}

}  // namespace
}  // namespace kelvorin::testing
