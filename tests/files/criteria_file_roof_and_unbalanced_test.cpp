// What the criteria file keeps of the hips-and-valleys calculator's slope
// rewrite, and what it does to a beam whose live loads were removed.

#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

class CriteriaRoofLoadFile : public FilesTest {};

// Pitch 12 multiplies the dead part by 1.4142: 20 + (30 - 20) x 1.4142 =
// 34.14 psf. Had the adjusted 34.14 been stored, the load would come back
// adjusted twice: 20 + 14.14 x 1.4142 = 40.0 psf.
TEST_F(CriteriaRoofLoadFile, StoresTheTypedLoadAndTheLoadedBeamIsAdjustedOnce)
{
    Choose("IncButton");
    Type("Trib1", "12");
    Type("Trib2", "16");
    Type("IncLL", "20");
    Type("IncTL", "30");
    Choose("Roofbutton");
    Type("Pitchtext", "12");
    Choose("IncCalcButton");
    ASSERT_EQ(Ctl("IncTL").Text(), "34.14");

    SaveCriteria("roof.CRI");
    const Bytes bytes = Read("roof.CRI");
    ASSERT_FALSE(bytes.empty());
    NewBeam();
    platform.QueueFileChoice("roof.CRI");
    platform.ExpectMessage({MsgAnswer::Ok, "This criteria was saved under", {}, MsgIcon::Information});
    // The file's span "20" is rewritten by the rerun calculator as "20.0".
    platform.ExpectMessage({MsgAnswer::Ok, "The Span Auto-calc feature is currently selected."});
    platform.ExpectMessage({MsgAnswer::Ok, "Your SAVED CRITERIA Has Been Loaded...", {}, MsgIcon::Information});
    Click("Form1", "MnuLoadBeam");

    EXPECT_EQ(Ctl("IncTL").Text(), "34.14");
    EXPECT_EQ(app.criteria_record.hip_valley_total_load, 30.0f);
}

// Backspan 12 ft, 100/40 plf, overhang load 1,500/900 lb: "Unbalance OH"
// removes the overhang's live load and leaves the button reading "Restore
// OH LL". A file loaded now brings its own loads, and the buttons rest.
TEST_F(CriteriaRoofLoadFile, ALoadedFilePutsTheUnbalancedButtonsToRest)
{
    Choose("OHbutton");
    Type("Span", "12");
    Type("UNIF", "100");
    Type("LUNIF", "40");
    SaveCriteria("plain.CRI");

    Type("PT", "1500", 4);
    Type("LPT", "900", 4);
    Type("DIS", "4", 4);
    platform.ExpectMessage({MsgAnswer::Ok, "Live loads have been removed from Overhang."});
    Choose("UBOH");
    ASSERT_NE(Ctl("UBOH").Caption(), "Unbalance OH");

    LoadCriteria("plain.CRI");
    EXPECT_EQ(Ctl("UBOH").Caption(), "Unbalance OH");
    EXPECT_EQ(Ctl("UBSpan").Caption(), "Unbalance Span");
    EXPECT_TRUE(Ctl("UBOH").Enabled());
    EXPECT_TRUE(Ctl("UBSpan").Enabled());
    EXPECT_EQ(Ctl("LUNIF").Text(), "40");
    // Saving is no longer refused as unbalanced.
    SaveCriteria("again.CRI");
}

}  // namespace
}  // namespace kelvorin::testing
