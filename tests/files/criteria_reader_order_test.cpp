// The criteria reader sets controls whose rules reset other controls: these
// tests fail when its steps are taken in another order.

#include <string>

#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

HandBytes File2007()
{
    HandBytes f(1615);
    f.Zero(92, 230).Zero(550, 24).Zero(694, 10).Zero(1299, 4).Zero(1579, 20).Zero(1605, 10);
    f.Int(0, -2007).Single(92, 14).Single(96, 1).Int(100, 240).Int(102, 360);
    f.Int(106, -1).Int(120, -1).Int(1611, -1);
    return f;
}

class CriteriaReaderOrder : public FilesTest {};

// The material rule clears wet use and repetitive use: they are set after it.
TEST_F(CriteriaReaderOrder, TheMaterialComesBeforeTheChecksItGoverns)
{
    HandBytes f = File2007();
    f.Int(104, 3).Int(108, -1).Int(110, -1).Int(114, -1);  // DF South, wet, repetitive, 16 in.
    Write("b.CRI", f.bytes);
    LoadCriteria("b.CRI");
    EXPECT_EQ(Ctl("Combo1").ListIndex(), 3);
    EXPECT_TRUE(Ctl("Wet").IsChecked());
    EXPECT_TRUE(Ctl("Rep").IsChecked());
    EXPECT_NE(Ctl("Ctr16").Value(), 0);
}

// Repetitive use selects no spacing; the stored spacing follows it.
TEST_F(CriteriaReaderOrder, TheSpacingComesAfterRepetitiveUse)
{
    struct Case {
        std::size_t offset;
        const char* option;
    };
    for (const Case& c : {Case{112, "Ctr12"}, Case{114, "Ctr16"}, Case{116, "Ctr19"}, Case{118, "ctr24"}}) {
        SCOPED_TRACE(c.option);
        HandBytes f = File2007();
        f.Int(110, -1).Int(c.offset, -1);
        Write("b.CRI", f.bytes);
        LoadCriteria("b.CRI");
        EXPECT_TRUE(Ctl("Rep").IsChecked());
        for (const char* option : {"Ctr0", "Ctr12", "Ctr16", "Ctr19", "ctr24"})
            EXPECT_EQ(Ctl(option).Value() != 0, std::string(option) == c.option) << option;
        NewBeam();
    }
}

// Repetitive use sets the self-weight check to match; a stored choice
// unlike it comes back as stored, because it is set last.
TEST_F(CriteriaReaderOrder, AStoredSelfWeightChoiceWinsOverRepetitiveUse)
{
    for (const bool rep : {true, false}) {
        SCOPED_TRACE(rep);
        HandBytes f = File2007();
        f.Int(110, rep ? -1 : 0).Int(1605, rep ? 0 : -1);
        Write("b.CRI", f.bytes);
        LoadCriteria("b.CRI");
        EXPECT_EQ(Ctl("Rep").IsChecked(), rep);
        EXPECT_EQ(Ctl("NoWeight").IsChecked(), !rep);
        NewBeam();
    }
}

// Filling the form clears no selection; a stored span of 0 comes back as
// "0", and the span rule still objects to it.
TEST_F(CriteriaReaderOrder, NoSelectionResetDuringTheLoadButTheSpanRuleStillObjects)
{
    HandBytes f = File2007();
    f.Single(92, 0).Text(574, "3-1/2x11-7/8 LVL").Text(674, "OK").Text(682, "3/07/25");
    f.Text(1303, "3-1/2x").Text(1323, "11-7/8").Text(1343, "LVL 2.0E");
    Write("b.CRI", f.bytes);
    platform.QueueFileChoice("b.CRI");
    platform.ExpectMessage({MsgAnswer::Ok, "Please enter a valid numeric value for"});
    platform.ExpectMessage({MsgAnswer::Ok, "This criteria was saved under NDS 2018 standards.", {}, MsgIcon::Information});
    platform.ExpectMessage({MsgAnswer::Ok, "Your SAVED CRITERIA Has Been Loaded...", {}, MsgIcon::Information});
    const int beeps = platform.beeps();
    Click("Form1", "MnuLoadBeam");
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_EQ(Ctl("Span").Text(), "");  // "0" refused and emptied by the rule
    EXPECT_EQ(app.selection.selection_status_text, "OK");
    EXPECT_EQ(app.selection.selected_member_text, "3-1/2x11-7/8 LVL");
    EXPECT_EQ(app.selection.selected_breadth_text, "3-1/2x");
    EXPECT_EQ(app.selection.selected_species_text, "LVL 2.0E");
    EXPECT_EQ(Ctl("SavePanel").Caption(), "  Saved Selection:   3-1/2x11-7/8 LVL   -  Status: OK   -  Date: 3/07/25");
}

// The duration factor: exactly 1 reads "1.00", others their shortest text.
TEST_F(CriteriaReaderOrder, DurationTexts)
{
    for (const auto& [value, text] : {std::pair{1.0F, "1.00"}, std::pair{1.15F, "1.15"}, std::pair{1.25F, "1.25"}}) {
        HandBytes f = File2007();
        f.Single(96, value);
        Write("b.CRI", f.bytes);
        LoadCriteria("b.CRI");
        EXPECT_EQ(Ctl("Dur").Text(), text);
    }
}

// The overhang's unbraced length comes back only with the overhang span
// type.
TEST_F(CriteriaReaderOrder, TheOverhangUnbracedLengthNeedsTheOverhang)
{
    for (const bool overhang : {true, false}) {
        SCOPED_TRACE(overhang);
        Type("CantUBLtext", "");
        HandBytes f = File2007();
        f.Int(120, overhang ? 0 : -1).Int(126, overhang ? -1 : 0).Single(694, 3.5F);
        Write("b.CRI", f.bytes);
        LoadCriteria("b.CRI");
        EXPECT_EQ(Ctl("CantUBLtext").Text(), overhang ? "3.5" : "");
    }
}

}  // namespace
}  // namespace kelvorin::testing
