// The edition in force is one answer: at most one edition, set and cleared
// through the seven flags, and every text that names it says the same
// edition (NDS 2001 where none is in force, as the captions have it).

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "criteria/material_group_caption.h"
#include "files/custom_values_file.h"
#include "report/report_fill_texts.h"
#include "state/nds_edition.h"
#include "wood/selection_activation.h"

namespace kelvorin::testing {
namespace {

using state::Nds;

TEST(NdsEditionTest, OneEditionAtMostWhateverTheFlagsWritten)
{
    state::NdsEdition nds;
    EXPECT_EQ(nds.Current(), std::nullopt);
    nds.SetFlag(Nds::E2012, -1);
    nds.SetFlag(Nds::E1997, -1);  // the later flag wins
    EXPECT_EQ(nds.Current(), Nds::E1997);
    nds.SetFlag(Nds::E2012, 0);  // clearing another flag changes nothing
    EXPECT_EQ(nds.Current(), Nds::E1997);
    for (Nds each : state::kAllNds) EXPECT_EQ(nds.Flag(each), each == Nds::E1997 ? -1 : 0) << state::NdsYear(each);
    nds.SetFlag(Nds::E1997, 0);
    EXPECT_EQ(nds.Current(), std::nullopt);
    for (Nds each : state::kAllNds) EXPECT_EQ(nds.Flag(each), 0) << state::NdsYear(each);
}

struct EditionCase {
    std::optional<Nds> edition;
    const char* report;        // the test report's grade label
    const char* selection;     // the selection form's in-grade label
    const char* criteria;      // the criteria form's caption by its in-grade box
    const char* alert;         // the custom values courtesy alert's question
};

class EveryReader : public ::testing::TestWithParam<EditionCase> {};

TEST_P(EveryReader, NamesTheEditionInForce)
{
    const EditionCase& c = GetParam();
    state::NdsEdition nds;
    // Another edition first: only the last one set may show.
    nds.SetFlag(Nds::E2015, -1);
    if (c.edition) {
        nds.SetFlag(*c.edition, -1);
    } else {
        nds.SetFlag(Nds::E2015, 0);
    }
    EXPECT_EQ(report::EditionText(nds), c.report);
    EXPECT_EQ(wood::InGradeCaption(true, nds), c.selection);
    EXPECT_EQ(criteria::InGradeCaption(nds), c.criteria);
    EXPECT_EQ(files::CourtesyAlert(nds).substr(0, std::string(c.alert).size()), c.alert);
}

INSTANTIATE_TEST_SUITE_P(
    NdsEdition, EveryReader,
    ::testing::Values(
        EditionCase{std::nullopt, "NDS 2001 Values", "Using NDS 2001 Values", " Kelvorin  Criteria Form 1  NDS 2001 ",
                    "Courtesy Alert:   Are you loading NDS 2001 VALUES?"},
        EditionCase{Nds::E1997, "NDS 1997 Values", "Using NDS 1997 Values", " Kelvorin  Criteria Form 1  NDS 1997  ",
                    "Courtesy Alert:      Are you loading NDS 1997 VALUES?"},
        EditionCase{Nds::E2001, "NDS 2001 Values", "Using NDS 2001 Values", " Kelvorin  Criteria Form 1  NDS 2001 ",
                    "Courtesy Alert:   Are you loading NDS 2001 VALUES?"},
        EditionCase{Nds::E2005, "NDS 2005 Values", "Using NDS 2005 Values", " Kelvorin  Criteria Form 1  NDS 2005 ",
                    "Courtesy Alert:   Are you loading NDS 2005 VALUES?"},
        EditionCase{Nds::E2012, "NDS 2012 Values", "Using NDS 2012 Values", " Kelvorin  Criteria Form 1  NDS 2012 ",
                    "Courtesy Alert:   Are you loading NDS 2012 VALUES?"},
        EditionCase{Nds::E2015, "NDS 2015 Values", "Using NDS 2015 Values", " Kelvorin  Criteria Form 1  NDS 2015 ",
                    "Courtesy Alert:   Are you loading NDS 2015 VALUES?"},
        EditionCase{Nds::E2018, "NDS 2018 Values", "Using NDS 2018 Values", " Kelvorin  Criteria Form 1  NDS 2018 ",
                    "Courtesy Alert:   Are you loading NDS 2018 VALUES?"},
        EditionCase{Nds::E2024, "NDS 2024 Values", "Using NDS 2024 Values", " Kelvorin  Criteria Form 1  NDS 2024 ",
                    "Courtesy Alert:   Are you loading NDS 2024 VALUES?"}),
    [](const ::testing::TestParamInfo<EditionCase>& info) {
        return info.param.edition ? "Nds" + std::to_string(state::NdsYear(*info.param.edition)) : std::string("None");
    });

}  // namespace
}  // namespace kelvorin::testing
