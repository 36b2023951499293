// The rules that carry one box of the stud panel into others: the wind
// bands' chaining, the axial duration button, and the repetitive-use
// options that follow the spacing and the Cr box.

#include "stud_panel_fixture.h"
#include "studs/stud_panel_options.h"

namespace kelvorin::testing {
namespace {

TEST_F(StudPanelTest, BandBStartsWhereBandAEndsOnlyWhenItsLoadIsSet)
{
    TypeOver("EndA", "4");
    TypeOver("WindB", "5");
    EXPECT_EQ(Text("BegB"), "4");
    TypeOver("WindB", "0");
    EXPECT_EQ(Text("WindB"), "");
    EXPECT_EQ(Text("BegB"), "4");
    TypeOver("EndA", "6");
    EXPECT_EQ(Text("BegB"), "4");
}

TEST_F(StudPanelTest, BandCStartsWhereBandBEndsAndEndsAtTheStudHeight)
{
    TypeOver("EndB", "7");
    TypeOver("WindStudHt", "10.75");
    EXPECT_EQ(Text("EndC"), "");  // the height alone copies nothing
    TypeOver("WindC", "12");
    EXPECT_EQ(Text("BegC"), "7");
    EXPECT_EQ(Text("EndC"), "10.75");
    // Any change of WindC, even one that empties it, ends band C at the top.
    PasteOver("EndC", "9");
    PasteOver("BegC", "3");
    TypeOver("WindC", "0");
    EXPECT_EQ(Text("WindC"), "");
    EXPECT_EQ(Text("BegC"), "3");
    EXPECT_EQ(Text("EndC"), "10.75");
}

TEST_F(StudPanelTest, AxialDurationButtonCyclesByExactValue)
{
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        Click("Form18", "AxialDurSpinBut");
        seen.push_back(Text("AxialDurTextbox"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1.15", "1.25", "1.6", "1.0", "1.15"}));
    struct Case {
        const char* from;
        const char* to;
    };
    for (const Case c : {Case{"2", "1.0"}, Case{"", "1.0"}, Case{"1", "1.15"}, Case{"1.00", "1.15"},
                         Case{"1.150", "1.25"}, Case{"1.25", "1.6"}, Case{"1.6", "1.0"}, Case{"1.2", "1.0"}}) {
        SetByCode("AxialDurTextbox", c.from);
        Click("Form18", "AxialDurSpinBut");
        EXPECT_EQ(Text("AxialDurTextbox"), c.to) << c.from;
    }
    // A text that is not wholly a number starts the cycle again, even one
    // whose start reads 1.
    EXPECT_EQ(studs::NextAxialDurationText("1x"), "1.0");
    EXPECT_EQ(studs::NextAxialDurationText("1.0"), "1.15");
}

struct Options {
    bool repetitive;
    bool repetitiveEnabled;
    bool ibc;
    bool ibcEnabled;
    bool operator==(const Options&) const = default;
};

class StudOptionsTest : public StudPanelTest {
protected:
    Options Now()
    {
        return {Ctl("RepWindStud").Value() != 0, Ctl("RepWindStud").Enabled(), Ctl("RepIBCCheck").Value() != 0,
                Ctl("RepIBCCheck").Enabled()};
    }
    void Tick(const char* box) { forms::user::Click(Ctl(box)); }
};

TEST_F(StudOptionsTest, EverySpacingChangeUnticksBothOptions)
{
    Tick("RepIBCCheck");
    EXPECT_EQ(Now(), (Options{true, true, true, true}));
    // Typing "24": "2" unticks Cr, whose rule disables the IBC box; "24"
    // leaves Cr enabled.
    TypeOver("WindStudSpacing", "24");
    EXPECT_EQ(Now(), (Options{false, true, false, false}));
    TypeOver("WindStudSpacing", "25");
    EXPECT_EQ(Now(), (Options{false, false, false, false}));
    // Cr unticked before the change: the IBC box follows the spacing alone.
    TypeOver("WindStudSpacing", "12");
    EXPECT_EQ(Now(), (Options{false, true, false, true}));
    TypeOver("WindStudSpacing", "20");
    EXPECT_EQ(Now(), (Options{false, true, false, false}));
}

TEST_F(StudOptionsTest, TickingCrEnablesTheIbcBoxUpToSixteenInches)
{
    TypeOver("WindStudSpacing", "12");
    Tick("RepWindStud");
    EXPECT_EQ(Now(), (Options{true, true, false, true}));
    Tick("RepIBCCheck");
    Tick("RepWindStud");
    EXPECT_EQ(Now(), (Options{false, true, false, false}));
    TypeOver("WindStudSpacing", "20");
    Tick("RepWindStud");
    EXPECT_EQ(Now(), (Options{true, true, false, false}));
    // A spacing of 0 leaves no IBC Cr either.
    TypeOver("WindStudSpacing", "0");
    Tick("RepWindStud");
    EXPECT_EQ(Now(), (Options{true, true, false, false}));
}

}  // namespace
}  // namespace kelvorin::testing
