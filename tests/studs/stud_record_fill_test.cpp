// The stud data record's fill, each time it becomes active: the hand-worked
// stud of the fixture label by label, the "--" cases, repetitive use, the
// edition in force, and a stud area of 0.
//
// Per-stud wind loads: spacing / 12 x load, "##0.0": 16 / 12 x 20 = 26.667
// -> "26.7"; 12 / 12 x 15 = 15 -> "15.0"; a spacing of 0 -> "0.0".
// Heights in inches: 8 x 12 = 96. Ratios from the unrounded values:
// le/d 27.4286 / 50 = 54.9 % -> "55 %" (the displayed 27 would give 54 %);
// fc 76.190 / (3002.48 / 5.25 = 571.90) = 13.3 % -> "13 %";
// fb 835.92 / 4696.71 = 17.8 % -> "18 %"; index 0.39986 / 1 -> "40 %".

#include "stud_record_fixture.h"

namespace kelvorin::testing {
namespace {

using StudRecordFill = StudRecordTest;

TEST_F(StudRecordFill, HandWorkedStudFillsEveryLabel)
{
    ShowRecord();
    const std::pair<const char*, const char*> expected[] = {
        {"Label1", "Acme Engineering"}, {"Label2", "Structural Calculations"}, {"Label4", "Smith Residence"},
        {"Label5", "Exterior wall"}, {"Label6", "W-1"}, {"Label7", ""}, {"Label8", ""},
        {"Label13", "2x 4   Douglas Fir-Larch #2   @ 16 in. o.c."},
        {"Label11", "NDS 2018, Repetitive Use, Wind Duration of Load = 1.6, Axial Duration of Load = 1.0"},
        // data block
        {"Label24", "8"}, {"Label60", "96"}, {"Label69", "96"}, {"Label63", "5.25"}, {"Label65", "3.06"},
        {"Label83", "213"},
        // loads
        {"Label21", "300"}, {"Label53", "400"}, {"Label57", "0"}, {"Label80", "0"}, {"Label145", "400"},
        {"Label31", "20"}, {"Label34", "26.7"}, {"Label43", "0"}, {"Label131", "8"},
        {"Label32", "--"}, {"Label35", "--"}, {"Label44", "--"}, {"Label47", "--"},
        {"Label33", "--"}, {"Label36", "--"}, {"Label45", "--"}, {"Label48", "--"},
        // factors
        {"Label67", "1.000"}, {"Label74", "0.800"}, {"Label79", "12.22"}, {"Label72", "0.300"},
        {"Label136", "N/A"}, {"Label76", "639"}, {"Label138", "4697"},
        // value grid
        {"Label116", "900"}, {"Label117", "1350"}, {"Label118", "1.6"}, {"Label119", "2484"}, {"Label120", "572"},
        {"Label121", "1.6"}, {"Label122", "1.5"}, {"Label123", "1.15"}, {"Label124", "--"}, {"Label125", "1.60"},
        {"Label126", "1.00"}, {"Label127", "--"}, {"Label128", "1.0"}, {"Label129", "0.368"}, {"Label130", "--"},
        {"Label133", "1.15"}, {"Label134", "--"}, {"Label135", "--"},
        // result grid
        {"Label92", "27"}, {"Label93", "76"}, {"Label94", "836"}, {"Label95", "0.40"},
        {"Label96", "50"}, {"Label97", "572"}, {"Label98", "4697"}, {"Label99", "1.00"},
        {"Label100", "Ok"}, {"Label101", "Ok"}, {"Label102", "Ok"}, {"Label103", "Ok"},
        {"Label104", "55 %"}, {"Label105", "13 %"}, {"Label106", "18 %"}, {"Label107", "40 %"},
        {"Label49", "Status: Adequate"},
    };
    for (const auto& [label, text] : expected) EXPECT_EQ(Caption(label), text) << label;
    EXPECT_FALSE(Record().Ctl("Label140").Visible());
    EXPECT_EQ(Record().Ctl("Label100").ForeColor(), forms::kBlack);
    EXPECT_TRUE(platform.messages().empty());
}

struct WindCase {
    const char* name;
    const char* spacing;
    const char* load_b;  // WindB as typed
    const char* beg_b;
    const char* end_b;
    const char* load_label;  // Label32
    const char* per_stud;    // Label35
    const char* beg_label;   // Label44
    const char* end_label;   // Label47
};

class StudRecordWind : public StudRecordTest, public ::testing::WithParamInterface<WindCase> {};

// A box with no characters is "--"; the panel shows a load of 0 empty. A
// spacing of 0 gives per-stud loads of 0.
TEST_P(StudRecordWind, LoadsAndTheirEnds)
{
    const WindCase& c = GetParam();
    Type("WindStudSpacing", c.spacing);
    Type("WindB", c.load_b);
    Type("BegB", c.beg_b);
    Type("EndB", c.end_b);
    ShowRecord();
    EXPECT_EQ(Caption("Label32"), c.load_label);
    EXPECT_EQ(Caption("Label35"), c.per_stud);
    EXPECT_EQ(Caption("Label44"), c.beg_label);
    EXPECT_EQ(Caption("Label47"), c.end_label);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StudRecordWind,
    ::testing::Values(WindCase{"EmptyLoadTypedEnds", "16", "", "2", "5", "--", "--", "2", "5"},
                      WindCase{"EmptyLoadOneEnd", "16", "", "", "5", "--", "--", "--", "5"},
                      WindCase{"LoadAtSpacing12", "12", "15", "2", "5", "15", "15.0", "2", "5"},
                      WindCase{"ZeroLoadShownEmpty", "16", "0", "", "", "--", "--", "--", "--"},
                      WindCase{"ZeroSpacing", "0", "15", "2", "5", "15", "0.0", "2", "5"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RepetitiveCase {
    const char* name;
    std::int16_t repetitive;
    std::int16_t ibc;
    float cr;
    const char* cr_label;  // Label133
    bool ibc_line;         // Label140 shown
    const char* selection;
    const char* conditions;
};

class StudRecordRepetitive : public StudRecordTest, public ::testing::WithParamInterface<RepetitiveCase> {};

TEST_P(StudRecordRepetitive, FactorLineAndSelection)
{
    const RepetitiveCase& c = GetParam();
    app.stud.results.stud_repetitive_flag = c.repetitive;
    app.stud.results.stud_ibc_repetitive_flag = c.ibc;
    app.stud.results.stud_cr = c.cr;
    ShowRecord();
    EXPECT_EQ(Caption("Label133"), c.cr_label);
    EXPECT_EQ(Record().Ctl("Label140").Visible(), c.ibc_line);
    EXPECT_EQ(Caption("Label13"), c.selection);
    EXPECT_EQ(Caption("Label11"), c.conditions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StudRecordRepetitive,
    ::testing::Values(
        RepetitiveCase{"SpecialIbc", -1, -1, 1.5f, "1.5", true, "2x 4   Douglas Fir-Larch #2   @ 16 in. o.c.",
                       "NDS 2018, Repetitive Use, Wind Duration of Load = 1.6, Axial Duration of Load = 1.0"},
        RepetitiveCase{"RepetitiveOnly", -1, 0, 1.5f, "1.15", false, "2x 4   Douglas Fir-Larch #2   @ 16 in. o.c.",
                       "NDS 2018, Repetitive Use, Wind Duration of Load = 1.6, Axial Duration of Load = 1.0"},
        RepetitiveCase{"NoRepetitive", 0, -1, 1.5f, "1.0", false, "2x 4  Douglas Fir-Larch #2   @ 16 in. o.c.",
                       "NDS 2018, Wind Duration of Load = 1.6, Axial Duration of Load = 1.0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EditionCase {
    const char* name;
    std::optional<state::Nds> edition;
    const char* conditions;
    const char* kbe;
};

class StudRecordEdition : public StudRecordTest, public ::testing::WithParamInterface<EditionCase> {};

// The conditions line names the edition in force by its year, none without
// one; "Kbe =" is "N/A" from NDS 2005 on, where FbE takes 0.3653 x 1.2.
TEST_P(StudRecordEdition, ConditionsAndKbe)
{
    const EditionCase& c = GetParam();
    app.nds.SetFlag(state::Nds::E2018, 0);
    if (c.edition) app.nds.SetFlag(*c.edition, -1);
    app.stud.results.stud_cd_wind = 1.33f;
    app.stud.results.stud_cd_axial = 1.15f;
    ShowRecord();
    EXPECT_EQ(Caption("Label11"), c.conditions);
    EXPECT_EQ(Caption("Label136"), c.kbe);
}

#define STUD_EDITION(name, edition, year, kbe)                                                                      \
    EditionCase                                                                                                    \
    {                                                                                                              \
        name, edition, year "Repetitive Use, Wind Duration of Load = 1.33, Axial Duration of Load = 1.15", kbe \
    }

INSTANTIATE_TEST_SUITE_P(Cases, StudRecordEdition,
                         ::testing::Values(STUD_EDITION("None", std::nullopt, "", "0.439"),
                                           STUD_EDITION("Nds1997", state::Nds::E1997, "NDS 1997, ", "0.439"),
                                           STUD_EDITION("Nds2001", state::Nds::E2001, "NDS 2001, ", "0.439"),
                                           STUD_EDITION("Nds2005", state::Nds::E2005, "NDS 2005, ", "N/A"),
                                           STUD_EDITION("Nds2012", state::Nds::E2012, "NDS 2012, ", "N/A"),
                                           STUD_EDITION("Nds2015", state::Nds::E2015, "NDS 2015, ", "N/A"),
                                           STUD_EDITION("Nds2018", state::Nds::E2018, "NDS 2018, ", "N/A"),
                                           STUD_EDITION("Nds2024", state::Nds::E2024, "NDS 2024, ", "N/A")),
                         [](const auto& info) { return std::string(info.param.name); });

// A stud area of 0: the two stresses per area and the axial ratio divide by
// it; each failing step shows the message, keeps its label as it was (empty
// on a fresh form) and the rest of the record fills.
TEST_F(StudRecordFill, ZeroAreaShowsTheMessageOncePerFailingStep)
{
    app.stud.results.stud_a = 0;
    for (int i = 0; i < 3; ++i)
        platform.ExpectMessage({platform::MsgAnswer::Ok, "Error loading Wind/Stud Report Form", "Kelvorin",
                                platform::MsgIcon::None, platform::MsgButtons::Ok});
    ShowRecord();
    EXPECT_EQ(platform.messages().size(), 3u);
    EXPECT_TRUE(Showing("Form28"));
    EXPECT_EQ(Caption("Label93"), "");
    EXPECT_EQ(Caption("Label97"), "");
    EXPECT_EQ(Caption("Label105"), "");
    EXPECT_EQ(Caption("Label63"), "0.00");
    EXPECT_EQ(Caption("Label104"), "55 %");
    EXPECT_EQ(Caption("Label49"), "Status: Adequate");
}

// Each activation fills the record anew from the panel and the results;
// the preparer and date lines the report header form wrote stay.
TEST_F(StudRecordFill, EveryActivationRebuildsAndKeepsThePrintedLines)
{
    ShowRecord();
    Run([&] {
        Record().Ctl("Label7").SetCaption("Prepared by: JS");
        Record().Ctl("Label8").SetCaption("Date: 12/12/2026");
    });
    Type("ColumnProj", "Jones Garage");
    Type("WindStudHt", "10");
    app.stud.results.stud_le_over_d = 34.285714f;  // 120 / 3.5
    ReturnToRecord();
    EXPECT_EQ(Caption("Label4"), "Jones Garage");
    EXPECT_EQ(Caption("Label24"), "10");
    EXPECT_EQ(Caption("Label60"), "120");
    EXPECT_EQ(Caption("Label92"), "34");
    EXPECT_EQ(Caption("Label104"), "69 %");  // 34.2857 / 50 = 68.6 %
    EXPECT_EQ(Caption("Label7"), "Prepared by: JS");
    EXPECT_EQ(Caption("Label8"), "Date: 12/12/2026");
}

}  // namespace
}  // namespace kelvorin::testing
