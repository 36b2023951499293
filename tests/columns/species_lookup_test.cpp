// Fc and E looked up by the species text in the table of the value group
// on, and by the edition for dimension lumber; the species handler.

#include <string>

#include "column_values_fixture.h"

namespace kelvorin::testing {
namespace {

using state::Nds;

struct Lookup {
    const char* name;
    const char* group;  // the value group option
    Nds edition;
    const char* species;
    const char* fc;
    const char* e;
};

class SpeciesLookup : public ColumnValuesTest, public ::testing::WithParamInterface<Lookup> {};

// The species chosen from the group's list, as a user picks it.
TEST_P(SpeciesLookup, ChoosingTheSpeciesWritesItsValues)
{
    const Lookup& c = GetParam();
    SetEdition(c.edition);
    OpenColumnForm();
    Press(c.group);
    SetByProgram("cFcText", "999");
    ChooseSpecies(c.species);
    EXPECT_EQ(Fc(), c.fc);
    EXPECT_EQ(E(), c.e);
}

// The species text kept while the group is chosen: the option looks it up.
TEST_P(SpeciesLookup, ChoosingTheGroupLooksTheTextUp)
{
    const Lookup& c = GetParam();
    SetEdition(c.edition);
    OpenColumnForm();
    if (std::string(c.group) == "TimberButton") Press("StringerButton");
    else Press("TimberButton");
    SetByProgram("ColSpeciesCombo", c.species);
    Press(c.group);
    EXPECT_EQ(Species(), c.species);
    EXPECT_EQ(Fc(), c.fc);
    EXPECT_EQ(E(), c.e);
}

INSTANTIATE_TEST_SUITE_P(
    , SpeciesLookup,
    ::testing::Values(
        Lookup{"PostDflSelect", "TimberButton", Nds::E2018, "DF-L Select", "1150", "1.6"},
        Lookup{"StringerDflSelect", "StringerButton", Nds::E2018, "DF-L Select", "1100", "1.6"},
        Lookup{"PostEasternHemTam2", "TimberButton", Nds::E2018, "Eastern Hem-Tam #2", "400", "0.9"},
        Lookup{"StringerEasternHemTam2", "StringerButton", Nds::E2018, "Eastern Hem-Tam #2", "500", "0.9"},
        Lookup{"PostRedOak2", "TimberButton", Nds::E2018, "Red Oak #2", "350", "1.0"},
        Lookup{"StringerRedOak2", "StringerButton", Nds::E2018, "Red Oak #2", "450", "1.0"},
        Lookup{"PostWhiteOak2", "TimberButton", Nds::E2018, "White Oak #2", "400", "0.8"},
        Lookup{"StringerWhiteOak2", "StringerButton", Nds::E2018, "White Oak #2", "475", "0.8"},
        Lookup{"PostSouthernPine2LastRow", "TimberButton", Nds::E2018, "Southern Pine #2", "525", "1.2"},
        Lookup{"PostUnder1997", "TimberButton", Nds::E1997, "Hem-Fir #1", "850", "1.3"},
        Lookup{"DimensionDflSelectFirstRow", "FramingButton", Nds::E2018, "DF-L Select", "1700", "1.9"},
        Lookup{"DimensionHemFir1", "FramingButton", Nds::E2018, "Hem-Fir #1", "1300", "1.5"},
        Lookup{"DimensionHemFir1Under2001", "FramingButton", Nds::E2001, "Hem-Fir #1", "1300", "1.5"},
        Lookup{"DimensionHemFir1Under1997", "FramingButton", Nds::E1997, "Hem-Fir #1", "1350", "1.5"},
        Lookup{"DimensionDfl2Under1997", "FramingButton", Nds::E1997, "DF-L #2", "1350", "1.6"},
        Lookup{"DimensionWhiteOak2", "FramingButton", Nds::E2018, "White Oak #2", "700", "0.9"},
        Lookup{"DimensionSpfSouthStud", "FramingButton", Nds::E2018, "SPF South Stud", "625", "1.0"},
        Lookup{"DimensionWesternWoodsStudLastRow", "FramingButton", Nds::E2024, "Western Woods Stud", "575", "0.9"},
        Lookup{"CustomPost", "TimberButton", Nds::E2018, "Custom", "", ""},
        Lookup{"CustomStringer", "StringerButton", Nds::E2018, "Custom", "", ""},
        Lookup{"CustomDimension", "FramingButton", Nds::E2018, "Custom", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class SpeciesHandler : public ColumnValuesTest {
protected:
    void SetUp() override
    {
        ColumnValuesTest::SetUp();
        OpenColumnForm();
    }
};

// The Beam and Stringer list has no Southern Pine, but its lookups cover all
// 39 timber rows: a text carried over still finds its beam values.
TEST_F(SpeciesHandler, BeamAndStringerFindsSouthernPineCarriedOver)
{
    ChooseSpecies("Southern Pine #1");
    EXPECT_EQ(Fc(), "825");
    Press("StringerButton");
    EXPECT_EQ(Species(), "Southern Pine #1");
    EXPECT_EQ(Fc(), "825");
    EXPECT_EQ(E(), "1.5");
    // The handler looks it up likewise after a list choice elsewhere.
    ChooseSpecies("Red Oak #2");
    SetByProgram("ColSpeciesCombo", "Southern Pine Select");
    Run([&] { C("ColSpeciesCombo").RaiseClick(); });
    EXPECT_EQ(Fc(), "950");
    EXPECT_EQ(E(), "1.5");
}

TEST_F(SpeciesHandler, TextsCompareExactly)
{
    for (const char* near : {"DF-L select", "DF-L Select ", " DF-L Select", "DF-L  Select", "Dfl Select"}) {
        SCOPED_TRACE(near);
        ChooseSpecies("DF-L #1");
        SetByProgram("ColSpeciesCombo", near);
        Run([&] { C("ColSpeciesCombo").RaiseClick(); });
        EXPECT_EQ(Fc(), "");
        EXPECT_EQ(E(), "");
        EXPECT_EQ(Species(), near);
    }
}

// Typing a name runs no lookup: the boxes keep the last values.
TEST_F(SpeciesHandler, TypingRunsNoLookup)
{
    ChooseSpecies("DF-L #1");
    forms::user::Select(C("ColSpeciesCombo"), 0, static_cast<std::int32_t>(Species().size()));
    forms::user::Type(C("ColSpeciesCombo"), "My own fir");
    EXPECT_EQ(Species(), "My own fir");
    EXPECT_EQ(Fc(), "1000");
    EXPECT_EQ(E(), "1.6");
}

TEST_F(SpeciesHandler, EmptiesThePickedColumnOfTheSelectionForm)
{
    Run([&] { Form("Form20").Ctl("SelectColumnText").SetText("DF-L #1"); });
    ChooseSpecies("DF-L #2");
    EXPECT_EQ(PickedColumn(), "");
    EXPECT_EQ(Fc(), "700");
    EXPECT_EQ(E(), "1.3");
}

// With no value group on, the species and both boxes are emptied.
TEST_F(SpeciesHandler, NoValueGroupEmptiesSpeciesAndValues)
{
    Run([&] {
        for (const char* option : {"FramingButton", "StringerButton", "TimberButton"}) C(option).SetValue(false);
    });
    ChooseSpecies("DF-L #1");
    EXPECT_EQ(Species(), "");
    EXPECT_EQ(Fc(), "");
    EXPECT_EQ(E(), "");
}

}  // namespace
}  // namespace kelvorin::testing
