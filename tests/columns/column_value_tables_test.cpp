// The value tables the column form's load fills: 39 timber rows and 48
// dimension lumber rows, the latter with the bending value the stud panel
// reads.

#include "column_values_fixture.h"

namespace kelvorin::testing {
namespace {

TEST_F(ColumnValuesTest, LoadFillsBothTablesWithTheirRows)
{
    OpenColumnForm();
    const auto& timber = app.column.value_tables.timber;
    const auto& dimension = app.column.value_tables.dimension;
    ASSERT_EQ(timber.size(), 39u);
    ASSERT_EQ(dimension.size(), 48u);

    EXPECT_EQ(timber[0].name, "DF-L Select");
    EXPECT_EQ(timber[17].name, "Eastern Hem-Tam #2");
    EXPECT_EQ(timber[17].fc_beams_stringers, 500);
    EXPECT_FLOAT_EQ(timber[17].e, 0.9F);
    EXPECT_EQ(timber[17].fc_posts_timbers, 400);
    EXPECT_EQ(timber[38].name, "Southern Pine #2");

    // Fc apart from NDS 1997 in one row only, Hem-Fir #1.
    for (std::size_t i = 0; i < dimension.size(); ++i) {
        if (i == 13) continue;
        EXPECT_EQ(dimension[i].fc, dimension[i].fc_1997) << dimension[i].name;
    }
    EXPECT_EQ(dimension[13].name, "Hem-Fir #1");
    EXPECT_EQ(dimension[13].fc, 1300);
    EXPECT_EQ(dimension[13].fc_1997, 1350);
    EXPECT_EQ(dimension[13].fb, 975);
    EXPECT_EQ(dimension[0].fb, 1500);
    EXPECT_EQ(dimension[30].name, "White Oak #2");
    EXPECT_FLOAT_EQ(dimension[30].e, 0.9F);
    EXPECT_EQ(dimension[30].fb, 850);
    EXPECT_EQ(dimension[47].name, "Western Woods Stud");
    EXPECT_EQ(dimension[47].fb, 525);
}

}  // namespace
}  // namespace kelvorin::testing
