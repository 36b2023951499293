// The value group options: the column types each allows, the species text
// kept across a switch (Southern Pine aside), "D1 Fully Braced" cleared.

#include "column_values_fixture.h"

namespace kelvorin::testing {
namespace {

class ValueGroups : public ColumnValuesTest {
protected:
    void SetUp() override
    {
        ColumnValuesTest::SetUp();
        OpenColumnForm();
    }
    bool On(const char* option) { return C(option).Value() != 0; }
    bool Enabled(const char* option) { return C(option).Enabled(); }
};

TEST_F(ValueGroups, DimensionLumberAllowsTwoByFourByAndBuiltUp)
{
    ChooseSpecies("DF-L #2");
    Press("FramingButton");
    EXPECT_TRUE(On("cSolid4xbutton"));
    EXPECT_FALSE(On("CSolidButton"));
    EXPECT_FALSE(Enabled("CSolidButton"));
    for (const char* option : {"cSolid4xbutton", "CNailedButton", "CBoltedButton"}) EXPECT_TRUE(Enabled(option)) << option;
    EXPECT_EQ(Species(), "DF-L #2");
    EXPECT_EQ(Fc(), "1350");
    EXPECT_EQ(E(), "1.6");
}

TEST_F(ValueGroups, DimensionLumberEmptiesSouthernPine)
{
    for (const char* pine : {"Southern Pine Select", "Southern Pine #1", "Southern Pine #2"}) {
        SCOPED_TRACE(pine);
        Press("TimberButton");
        ChooseSpecies(pine);
        ASSERT_NE(Fc(), "");
        Press("FramingButton");
        EXPECT_EQ(Species(), "");
        EXPECT_EQ(Fc(), "");
        EXPECT_EQ(E(), "");
    }
}

TEST_F(ValueGroups, TimberGroupsAllowSolidSixByOnly)
{
    for (const char* group : {"StringerButton", "TimberButton"}) {
        SCOPED_TRACE(group);
        Press("FramingButton");
        Press("CNailedButton");
        Press(group);
        EXPECT_TRUE(On("CSolidButton"));
        EXPECT_TRUE(Enabled("CSolidButton"));
        for (const char* option : {"cSolid4xbutton", "CNailedButton", "CBoltedButton"})
            EXPECT_FALSE(Enabled(option)) << option;
        EXPECT_FALSE(C("ResetKf").Visible());
        EXPECT_FALSE(C("ResetLabel").Visible());
        EXPECT_FALSE(C("SheathHelpNote").Visible());
    }
}

// A ticked "D1 Fully Braced" is cleared by a switch of group, and its
// handler empties L1; an unticked one leaves L1 alone.
TEST_F(ValueGroups, GroupSwitchClearsTheTickAndItsHeight)
{
    for (const char* group : {"StringerButton", "TimberButton"}) {
        SCOPED_TRACE(group);
        Press("FramingButton");
        Press("CNailedButton");
        Run([&] { C("ResetKf").SetVisible(true); });  // as the built-up options show it
        platform.ExpectMessage({MsgAnswer::Ok, "Unbraced Height of L1 should be zero"});
        Press("ResetKf");
        ASSERT_EQ(C("cD1text").Text(), "0");
        Press(group);
        EXPECT_EQ(C("ResetKf").Value(), 0);
        EXPECT_EQ(C("cD1text").Text(), "");
    }
    Press("FramingButton");
    SetByProgram("cD1text", "8");
    Press("StringerButton");
    EXPECT_EQ(C("cD1text").Text(), "8");
}

TEST_F(ValueGroups, ValuesOfTheNewGroupReplaceTheOld)
{
    ChooseSpecies("DF-L Select");
    EXPECT_EQ(Fc(), "1150");
    Press("StringerButton");
    EXPECT_EQ(Fc(), "1100");
    Press("FramingButton");
    EXPECT_EQ(Fc(), "1700");
    EXPECT_EQ(E(), "1.9");
    ChooseSpecies("DF-L Stud");
    Press("TimberButton");  // no stud grade among the timbers
    EXPECT_EQ(Species(), "DF-L Stud");
    EXPECT_EQ(Fc(), "");
    EXPECT_EQ(E(), "");
}

}  // namespace
}  // namespace kelvorin::testing
