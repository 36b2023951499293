// Design values, lateral support, adjustment factors and the steel rows.

#include "record_fixture.h"

namespace kelvorin::testing {
namespace {

class RecordValuesTest : public RecordTest {
protected:
    // Marks the beam as steel and picks the steel shape option on the criteria form.
    void Steel(const char* shape)
    {
        app.session.steel_beam_flag = -1;
        Set(shape, true);
    }
};

TEST_F(RecordValuesTest, LuTextsInFeet)
{
    struct Case {
        float lu;
        const char* text;
    };
    // Lu is given in inches and shown in feet. For example, 150 / 12 = 12.5, and 146 / 12 =
    // 12.1667, shown as "12.17".
    const Case cases[] = {{150, "Lu = 12.5 Ft"}, {146, "Lu = 12.17 Ft"}, {0, "Lu = 0.0 Ft"}};
    for (const Case& c : cases) {
        app.stability.lu = c.lu;
        // With no overhang chosen, this leftover overhang Lu must not reach Label174.
        app.stability.overhang_lu = 30;  // left from an earlier beam
        ShowRecordAgain();
        EXPECT_EQ(Label("Label173"), c.text);
        EXPECT_EQ(Label("Label174"), "");
    }
}

TEST_F(RecordValuesTest, DesignValuesAndTheSawnLumberFactorRows)
{
    app.design_values.fb_prime = 950.7f;
    app.stability.rb = 12.345;
    app.stability.le = 150;
    ShowRecord();
    // F'b of 950.7 rounds to "951", E shows one decimal and CF shows three. Rb of 12.345 rounds to
    // 12.35 on the stability line.
    EXPECT_EQ(Label("Label24"), "951");
    EXPECT_EQ(Label("Label25"), "900");
    EXPECT_EQ(Label("Label28"), "1.6");
    EXPECT_EQ(Label("Label23"), "Reference Values");
    EXPECT_EQ(Label("Label31"), "CF Size Factor");
    EXPECT_EQ(Label("Label35"), "1.200");
    EXPECT_EQ(Label("Label36"), "1.00");
    EXPECT_EQ(Label("Label33"), "Cr Repetitive");
    EXPECT_EQ(Label("Label37"), "1.00");
    EXPECT_EQ(Label("Label41"), "N/A");
    EXPECT_EQ(Label("Label34"), "Cm Wet Use");
    EXPECT_EQ(Label("Label38"), "1.00");
    EXPECT_EQ(Label("Label190"), "1.0000");
    // NDS 2018: no Kbe. Le = 150 / 12 = 12.50 ft.
    EXPECT_EQ(Label("Label192"), "  Rb = 12.35     Le = 12.50 Ft");
    EXPECT_EQ(Label("Label193"), "");
    EXPECT_EQ(Label("Label194"), "");
    EXPECT_EQ(Label("Label70"), "625");

    // Under NDS 1997 the stability line gains Kbe, and Label41 shows a factor in place of "N/A".
    app.nds.SetFlag(state::Nds::E1997, -1);
    app.stability.kb_e = 0.439f;
    ShowRecordAgain();
    EXPECT_EQ(Label("Label192"), "  Rb = 12.35     Le = 12.50 Ft    Kbe = 0.439");
    EXPECT_EQ(Label("Label41"), "1.00");
}

TEST_F(RecordValuesTest, WetAndIncisedTable)
{
    state::AdjustmentFactors& f = app.adjustment_factors;
    f.cm_fb = 0.85f;
    f.cm_fv = 0.97f;
    f.cm_e = 0.9f;
    f.cm_fc_perp = 0.67f;
    f.ci_fb = 0.8f;
    f.ci_fv = 1.0f;
    f.ci_e = 0.95f;
    struct Case {
        bool wet;
        std::int16_t incised;
        const char* sizeClass;
        const char* fb;
        const char* fv;
        const char* e;
        const char* fc;
        const char* caption;
    };
    // The Fb and E cells take the product Cm x Ci, Fv shows its own factor, and Fc perp takes Cm
    // alone. Glulam keeps the products but has no "Ci Incised" caption. Neither wet nor incised
    // gives 1.00 throughout.
    const Case cases[] = {
        {true, 0, "2x", "0.85", "0.97", "0.90", "0.67", "Cm Wet Use"},
        {false, -1, "2x", "0.80", "1.00", "0.95", "1.00", "Ci Incised"},
        // 0.85 x 0.8 = 0.68, 0.9 x 0.95 = 0.855
        {true, -1, "2x", "0.68", "0.97", "0.855", "0.67", "Cm Wet+Ci Incised"},
        {true, -1, "GLB", "0.68", "0.97", "0.855", "0.67", "Cm Wet Use"},
        {false, 0, "2x", "1.00", "1.00", "1.00", "1.00", "Cm Wet Use"},
    };
    for (const Case& c : cases) {
        Set("Wet", c.wet);
        app.loads.incised_flag = c.incised;
        app.member_section.size_class = c.sizeClass;
        ShowRecordAgain();
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(Label("Label38"), c.fb);
        EXPECT_EQ(Label("Label42"), c.fv);
        EXPECT_EQ(Label("Label46"), c.e);
        EXPECT_EQ(Label("Label49"), c.fc);
        EXPECT_EQ(Label("Label34"), c.caption);
    }
}

TEST_F(RecordValuesTest, BannerNamesCustomValuesAndLeavesNoOldBanner)
{
    // Option 8 of the species group shows the custom reference values banner. MEL with MSR matches
    // no banner, so the cell is emptied.
    Set("group", true, 8);
    ShowRecord();
    EXPECT_EQ(Label("Label194"), "USER'S CUSTOM REF VALUES");
    app.design_values.mel_lumber_flag = -1;
    app.design_values.msr_lumber_flag = -1;  // unlisted combination
    ShowRecordAgain();
    EXPECT_EQ(Label("Label194"), "");
    app.design_values.so_pine_ref_values_flag = -1;  // conflict
    // Adding So. Pine to MEL/MSR must show this message exactly once during the next fill.
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Error: Both So. Pine AND MEL/MSR", "Kelvorin", {}, {}});
    app.stability.rb_over_50_flag = -1;
    ShowRecordAgain();
    // Rb above 50 takes the banner cell over any value banner.
    EXPECT_EQ(Label("Label194"), "FAILURE: Rb > 50!");
}

TEST_F(RecordValuesTest, SteelRowsThenAWoodRecordRewritesEveryLabel)
{
    // For steel, Fb and Fv hold Fy and E is in thousands of ksi, shown as "29.0". The factors 0.66
    // and 0.40 are the fractions of Fy for bending and shear: 0.40 x 36000 = 14400, the F'v set
    // here.
    app.design_values.fb = 36000;
    app.design_values.fv = 36000;
    app.design_values.fv_prime = 14400;
    app.design_values.e = 29;
    app.design_values.e_prime = 29;
    app.steel.steel_lc_flag = -1;
    app.steel.max_unbraced_length_text = "Lc = 6.9 ft";
    app.steel.bearing_r1 = 3.2f;
    app.steel.bearing_r2 = 2.75f;
    app.steel.point_load_bearings[0] = 3.2f;
    app.design_values.fc_perp_prime = 0;  // never read for steel
    Steel("WFbutton");
    Set("group", true, 8);
    ShowRecord();
    EXPECT_EQ(Label("Label25"), "36000");
    EXPECT_EQ(Label("Label29"), "29.0");
    EXPECT_EQ(Label("Label23"), "Ref. Value Fy");
    EXPECT_EQ(Label("Label31"), "YP Factor, Lc");
    EXPECT_EQ(Label("Label35"), "0.66");
    EXPECT_EQ(Label("Label175"), "0.40");
    EXPECT_EQ(Label("Label173"), "Lateral Support:");
    // The unbraced length text gains " max.". Label34 shows the first point bearing as "B = 3.2",
    // and R2's 2.75 shows as "2.8".
    EXPECT_EQ(Label("Label174"), "Lc = 6.9 ft max.");
    EXPECT_EQ(Label("Label34"), "      B = 3.2");
    EXPECT_EQ(Label("Label38"), "");
    EXPECT_TRUE(Visible("Label176"));
    EXPECT_FALSE(Visible("Label59"));
    EXPECT_FALSE(Visible("Label33"));
    EXPECT_EQ(Label("Label194"), "");
    EXPECT_EQ(Label("Label60"), "Min Bearing Length");
    EXPECT_EQ(Label("Label71"), "R1= 3.2 in.");
    EXPECT_EQ(Label("Label133"), "R2= 2.8 in.");
    EXPECT_EQ(Label("Label168"), "N/A ");

    // The wood record after it shows every wood caption again.
    app.session.steel_beam_flag = 0;
    app.design_values.fc_perp_prime = 625;
    Set("group", true, 0);
    ShowRecordAgain();
    EXPECT_EQ(Label("Label23"), "Reference Values");
    EXPECT_EQ(Label("Label31"), "CF Size Factor");
    EXPECT_EQ(Label("Label175"), "");
    EXPECT_EQ(Label("Label188"), "Cl Stability");
    EXPECT_EQ(Label("Label34"), "Cm Wet Use");
    EXPECT_EQ(Label("Label173").substr(0, 5), "Lu = ");
    EXPECT_FALSE(Visible("Label176"));
    EXPECT_TRUE(Visible("Label59"));
    EXPECT_TRUE(Visible("Label33"));
    EXPECT_EQ(Label("Label60"), "Min Bearing Area");
}

TEST_F(RecordValuesTest, TubesAndFlitchPlates)
{
    // A tube's fill must leave Label34 empty even with a point bearing set.
    app.steel.point_load_bearings[0] = 3.2f;
    app.design_values.fc_perp_prime = 0;
    Steel("TUbutton");
    ShowRecord();
    EXPECT_EQ(Label("Label31"), "YP Factor");
    EXPECT_EQ(Label("Label35"), "0.60");
    EXPECT_EQ(Label("Label174"), "@ Bearing Points");
    EXPECT_EQ(Label("Label34"), "");
    EXPECT_FALSE(Visible("Label176"));

    // A double plate braced by the wood shows wood bearing defaults and the R1 bearing as an area
    // in square inches.
    Steel("DblPLbutton");
    app.steel.bearing_r1 = 3.1f;
    ShowRecordAgain();
    EXPECT_EQ(Label("Label173"), "Top Load Only +");
    EXPECT_EQ(Label("Label174"), "Full Lat. Bracing");
    EXPECT_EQ(Label("Label70"), "Wood Default");
    EXPECT_EQ(Label("Label167"), "405");
    EXPECT_TRUE(Visible("Label59"));
    EXPECT_EQ(Label("Label60"), "Wood Bearing Area");
    EXPECT_EQ(Label("Label71"), "R1= 3.1 in\u00b2");
}

}  // namespace
}  // namespace kelvorin::testing
