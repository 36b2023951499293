// The species lists of the column form by value group, and the first
// species chosen by the beam's material group.

#include <string>
#include <vector>

#include "column_values_fixture.h"

namespace kelvorin::testing {
namespace {

// The 36 names that open every list: 12 species, each with Select, #1 and #2 in that order.
const std::vector<std::string> kFirst36{
    "DF-L Select",          "DF-L #1",          "DF-L #2",          "DF-L North Select",      "DF-L North #1",
    "DF-L North #2",        "DF-L South Select", "DF-L South #1",   "DF-L South #2",          "Hem-Fir Select",
    "Hem-Fir #1",           "Hem-Fir #2",       "Hem-Fir North Select", "Hem-Fir North #1",   "Hem-Fir North #2",
    "Eastern Hem-Tam Select", "Eastern Hem-Tam #1", "Eastern Hem-Tam #2", "Red Oak Select",   "Red Oak #1",
    "Red Oak #2",           "White Oak Select", "White Oak #1",     "White Oak #2",           "SPF Select",
    "SPF #1",               "SPF #2",           "SPF South Select", "SPF South #1",           "SPF South #2",
    "Western Cedar Select", "Western Cedar #1", "Western Cedar #2", "Western Woods Select",    "Western Woods #1",
    "Western Woods #2"};

class SpeciesLists : public ColumnValuesTest {
protected:
    void SetUp() override
    {
        ColumnValuesTest::SetUp();
        OpenColumnForm();
    }
    // The combo's items in order, as the user sees them.
    std::vector<std::string> List() { return C("ColSpeciesCombo").List(); }
};

TEST_F(SpeciesLists, PostAndTimberAtLoadAndOnItsOption)
{
    // Post and Timber adds the three Southern Pine grades and Custom: 40 items.
    std::vector<std::string> expected = kFirst36;
    for (const char* name : {"Southern Pine Select", "Southern Pine #1", "Southern Pine #2", "Custom"})
        expected.push_back(name);
    EXPECT_EQ(List(), expected);
    // Leaving the group and coming back checks that the option rebuilds the list, not just the
    // load.
    Press("StringerButton");
    Press("TimberButton");
    EXPECT_EQ(List(), expected);
}

TEST_F(SpeciesLists, BeamAndStringerHasNoSouthernPine)
{
    Press("StringerButton");
    std::vector<std::string> expected = kFirst36;
    expected.push_back("Custom");
    EXPECT_EQ(List(), expected);
}

TEST_F(SpeciesLists, DimensionLumberHasStudGradesEveryFourth)
{
    Press("FramingButton");
    const std::vector<std::string> list = List();
    // 12 species with four grades each, plus Custom: 49 items.
    ASSERT_EQ(list.size(), 49u);
    const std::vector<std::string> studs{"DF-L Stud",          "DF-L North Stud",      "DF-L South Stud",
                                         "Hem-Fir Stud",       "Hem-Fir North Stud",   "Eastern Hem-Tam Stud",
                                         "Red Oak Stud",       "White Oak Stud",       "SPF Stud",
                                         "SPF South Stud",     "Western Cedar Stud",   "Western Woods Stud"};
    for (std::size_t k = 0; k < studs.size(); ++k) {
        // For k = 2 the stud is at 11 and positions 8 to 10 hold kFirst36[6] to [8], the DF-L
        // South grades.
        EXPECT_EQ(list[3 + 4 * k], studs[k]) << "position " << 3 + 4 * k;
        // The other three grades of the species are the timber names in order.
        for (std::size_t g = 0; g < 3; ++g) EXPECT_EQ(list[4 * k + g], kFirst36[3 * k + g]);
    }
    EXPECT_EQ(list[48], "Custom");
}

// name is the test name; group is the beam's material group; species, fc and e are what the column
// form shows when it opens.
struct FirstSpecies {
    const char* name;
    std::int16_t group;
    const char* species;
    const char* fc;
    const char* e;
};

class FirstSpeciesByGroup : public ColumnValuesTest, public ::testing::WithParamInterface<FirstSpecies> {};

TEST_P(FirstSpeciesByGroup, OpensOnItsSpeciesWithPostValues)
{
    // The group is chosen on the criteria form before the column form opens, since the form picks
    // its first species when it opens.
    ChooseMaterialGroup(GetParam().group);
    OpenColumnForm();
    EXPECT_EQ(Species(), GetParam().species);
    EXPECT_EQ(Fc(), GetParam().fc);
    EXPECT_EQ(E(), GetParam().e);
}

// Groups 5, 7 and 8 open on Custom with empty Fc and E; group 9 opens like group 0, on DF-L
// Select.
INSTANTIATE_TEST_SUITE_P(, FirstSpeciesByGroup,
                         ::testing::Values(FirstSpecies{"HemFirAndDouglasFir", 0, "DF-L Select", "1150", "1.6"},
                                           FirstSpecies{"DouglasFirSouthAndNorth", 1, "DF-L North Select", "1150", "1.6"},
                                           FirstSpecies{"SprucePineFir", 2, "SPF Select", "800", "1.3"},
                                           FirstSpecies{"CedarAndWesternWoods", 3, "Western Cedar Select", "925", "1.0"},
                                           FirstSpecies{"EasternSpecies", 4, "Eastern Hem-Tam Select", "1000", "1.2"},
                                           FirstSpecies{"SouthernPine", 5, "Custom", "", ""},
                                           FirstSpecies{"Oak", 6, "Red Oak Select", "875", "1.2"},
                                           FirstSpecies{"SclProducts", 7, "Custom", "", ""},
                                           FirstSpecies{"CustomValues", 8, "Custom", "", ""},
                                           FirstSpecies{"Steel", 9, "DF-L Select", "1150", "1.6"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorin::testing
