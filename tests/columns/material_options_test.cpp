// "Wood" and "Steel": the form's layout for each material, its caption by
// the edition, and the values the species gives back on a return to wood.

#include <string>

#include "column_values_fixture.h"

namespace kelvorin::testing {
namespace {

using state::Nds;

// One row of the caption cases: name becomes the test name, edition is set before the form opens
// (or left empty to clear the flag instead), and caption is the exact expected text, leading space
// and double space included.
struct Caption {
    const char* name;
    std::optional<Nds> edition;
    const char* caption;
};

class WoodCaption : public ColumnValuesTest, public ::testing::WithParamInterface<Caption> {};

TEST_P(WoodCaption, NamesTheEditionInForce)
{
    // With no edition, the flag of whatever edition NamedInCaptions reports is cleared by passing
    // 0; the NoEdition row then expects the caption to name NDS 2001.
    if (GetParam().edition) SetEdition(*GetParam().edition);
    else app.nds.SetFlag(app.nds.NamedInCaptions(), 0);
    OpenColumnForm();
    // Steel first, then Wood, so the caption checked is the one written on the return to wood
    // rather than the one the form had at load.
    Press("SteelButton");
    Press("WoodButton");
    EXPECT_EQ(Column().Caption(), GetParam().caption);
}

// The empty prefix leaves only the parameter name in each test name, taken from the name field by
// the lambda.
INSTANTIATE_TEST_SUITE_P(
    , WoodCaption,
    ::testing::Values(Caption{"Nds1997", Nds::E1997, " Kelvorin Column Criteria Form 1  NDS 1997"},
                      Caption{"Nds2001", Nds::E2001, " Kelvorin Column Criteria Form 1  NDS 2001"},
                      Caption{"Nds2005", Nds::E2005, " Kelvorin Column Criteria Form 1  NDS 2005"},
                      Caption{"Nds2012", Nds::E2012, " Kelvorin Column Criteria Form 1  NDS 2012"},
                      Caption{"Nds2015", Nds::E2015, " Kelvorin Column Criteria Form 1  NDS 2015"},
                      Caption{"Nds2018", Nds::E2018, " Kelvorin Column Criteria Form 1  NDS 2018"},
                      Caption{"Nds2024", Nds::E2024, " Kelvorin Column Criteria Form 1  NDS 2024"},
                      Caption{"NoEdition", std::nullopt, " Kelvorin Column Criteria Form 1  NDS 2001"}),
    [](const auto& info) { return std::string(info.param.name); });

class MaterialOptions : public ColumnValuesTest {
protected:
    // Every MaterialOptions test starts with the column form already open on its load defaults.
    void SetUp() override
    {
        ColumnValuesTest::SetUp();
        OpenColumnForm();
    }
    bool Shown(const char* name) { return C(name).Visible(); }
    bool Enabled(const char* name) { return C(name).Enabled(); }
};

TEST_F(MaterialOptions, SteelLayout)
{
    // Dimension lumber with wet service, incising and a duration of 1.15 gives the Steel press
    // non-default values to undo, as checked below.
    Press("FramingButton");
    ChooseSpecies("DF-L #1");
    Run([&] {
        C("cWetButton").SetValue(std::int16_t{-1});
        C("ColIncised").SetValue(std::int16_t{-1});
    });
    SetByProgram("cDurText", "1.15");
    Press("SteelButton");
    EXPECT_EQ(Column().Caption(), " Kelvorin Column Criteria Form 1");
    // Steel switches the value group from Dimension Lumber to Post and Timber; 40 items are the 36
    // shared names, three Southern Pine grades and Custom.
    EXPECT_NE(C("TimberButton").Value(), 0);
    EXPECT_EQ(C("ColSpeciesCombo").ListCount(), 40);  // the Post and Timber list
    EXPECT_EQ(C("Label16").Caption(), "Fy");
    // Steel writes its fixed Fy with a thousands comma and E as 29, and locks both boxes.
    EXPECT_EQ(Fc(), "36,000");
    EXPECT_EQ(E(), "29");
    EXPECT_FALSE(Enabled("cFcText"));
    EXPECT_FALSE(Enabled("cEtext"));
    EXPECT_EQ(C("cWetButton").Value(), 0);
    EXPECT_FALSE(Enabled("cWetButton"));
    EXPECT_EQ(C("ColIncised").Value(), 0);
    EXPECT_FALSE(Shown("ColIncised"));
    // The duration box is forced back to 1.00 and disabled, and its adjust button loses its
    // caption.
    EXPECT_EQ(C("cDurText").Text(), "1.00");
    EXPECT_FALSE(Enabled("cDurText"));
    EXPECT_EQ(C("DurAdjbutton").Caption(), "");
    EXPECT_FALSE(Enabled("DurAdjbutton"));
    for (const char* hidden : {"ColSpeciesCombo", "Panel3D2", "CusColLabel", "ValueTypeFrame", "ColTypeFrame", "Label3",
                               "Label10", "cD2text"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Shown("SteelInfoLabel"));
    EXPECT_TRUE(Shown("SteelInfoTitle"));
}

// Back to wood, the species handler replaces the steel "36,000" and "29"
// with the values of the species text.
TEST_F(MaterialOptions, WoodAfterSteelRestoresTheWoodLayout)
{
    // Hem-Fir #2 under the load's Post and Timber group gives Fc 575 and E 1.1, which must come
    // back after the steel values.
    ChooseSpecies("Hem-Fir #2");
    Press("SteelButton");
    Press("WoodButton");
    EXPECT_EQ(Species(), "Hem-Fir #2");
    EXPECT_EQ(Fc(), "575");
    EXPECT_EQ(E(), "1.1");
    EXPECT_EQ(C("Label16").Caption(), "Fc II");
    for (const char* enabled : {"cFcText", "cEtext", "cWetButton", "cDurText", "DurAdjbutton"})
        EXPECT_TRUE(Enabled(enabled)) << enabled;
    // The duration stays at the 1.00 that Steel wrote; the species lookup does not touch it.
    EXPECT_EQ(C("cDurText").Text(), "1.00");
    EXPECT_EQ(C("DurAdjbutton").Caption(), "<>");
    for (const char* shown : {"ColIncised", "ColSpeciesCombo", "Panel3D2", "CusColLabel", "ValueTypeFrame",
                              "ColTypeFrame", "Label3", "Label10", "cD2text"})
        EXPECT_TRUE(Shown(shown)) << shown;
    // Incising comes back visible but unchecked, though it was never checked in this test.
    EXPECT_EQ(C("ColIncised").Value(), 0);
    EXPECT_FALSE(Shown("SteelInfoLabel"));
    EXPECT_FALSE(Shown("SteelInfoTitle"));
}

// Steel turns "Post and Timber" on only when it was off; from Beam and
// Stringer the list becomes the Post and Timber one.
TEST_F(MaterialOptions, SteelFromBeamAndStringerLoadsThePostList)
{
    // Beam and Stringer lists 37 items: the 36 shared names and Custom, with no Southern Pine.
    Press("StringerButton");
    ASSERT_EQ(C("ColSpeciesCombo").ListCount(), 37);
    Press("SteelButton");
    // Steel turned Post and Timber on, so the list grew from 37 to 40 items.
    EXPECT_NE(C("TimberButton").Value(), 0);
    EXPECT_EQ(C("ColSpeciesCombo").ListCount(), 40);
    EXPECT_EQ(Fc(), "36,000");
}

}  // namespace
}  // namespace kelvorin::testing
