// Importing a reaction of the current beam into the column's load.
// R1 = 412.5 lb rounds half away from zero to 413; doubled 825. A reaction
// of 0 writes "0" for R1 alone (format "###0") and an empty box otherwise
// ("####"); R2 = 1249.5 lb gives 1250 and doubled 2499 with no comma.

#include "column_form_fixture.h"

namespace kelvorin::testing {
namespace {

// name is the test name; r1 and r2 are the beam's reactions; use_r2 and doubled are the choices
// made in the import frame; reaction is the expected text of cReacText.
struct ImportCase {
    const char* name;
    float r1;
    float r2;
    bool use_r2;
    bool doubled;
    const char* reaction;
};

class ReactionImportTest : public ColumnFormTest, public ::testing::WithParamInterface<ImportCase> {
protected:
    void SetUp() override
    {
        // A nonzero v stands for an existing beam record; the no-beam test sets it to 0 to get the
        // empty-record message.
        app.analysis.v = 300;
        OpenColumns();
        // The beam's duration of 1.15, which each import case expects to see copied into cDurText.
        Run([&] { Form("Form1").Ctl("Dur").SetText("1.15"); });
    }
    void Import(bool useR2, bool doubled)
    {
        // Opens the frame, picks R1 or R2, ticks doubling when asked and confirms.
        Click("Form18", "ImportButton");
        Click("Form18", useR2 ? "OptionR2" : "OptionR1");
        if (doubled) Click("Form18", "DblReaction");
        Click("Form18", "CmdImportOK");
    }
};

TEST_P(ReactionImportTest, WritesTheChosenReactionAsAWholeNumber)
{
    const ImportCase& c = GetParam();
    app.analysis.r1 = c.r1;
    app.analysis.r2 = c.r2;
    // A prior value of 999 shows that even the empty results overwrite the box.
    Fill18({{"cReacText", "999"}});
    Import(c.use_r2, c.doubled);
    EXPECT_EQ(Text18("cReacText"), c.reaction);
    EXPECT_EQ(Text18("cDurText"), "1.15");
    EXPECT_FALSE(Ctl18("ImportReaction").Visible());
}

// The uplift row checks rounding away from zero on the negative side: -412.5 gives -413, not -412.
INSTANTIATE_TEST_SUITE_P(
    EveryChoice, ReactionImportTest,
    ::testing::Values(ImportCase{"R1", 412.5f, 0, false, false, "413"},
                      ImportCase{"R1Doubled", 412.5f, 0, false, true, "825"},
                      ImportCase{"R2", 0, 1249.5f, true, false, "1250"},
                      ImportCase{"R2Doubled", 0, 1249.5f, true, true, "2499"},
                      ImportCase{"R1Zero", 0, 0, false, false, "0"},
                      ImportCase{"R1ZeroDoubled", 0, 0, false, true, ""},
                      ImportCase{"R2Zero", 0, 0, true, false, ""},
                      ImportCase{"R2ZeroDoubled", 0, 0, true, true, ""},
                      ImportCase{"R1Uplift", -412.5f, 0, false, false, "-413"}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

TEST_F(ColumnFormTest, WithoutABeamTheImportSaysSoAndChangesNothing)
{
    app.analysis.v = 300;
    OpenColumns();
    Click("Form18", "ImportButton");
    // The frame stays open while the record empties, so OK meets an empty record and must show the
    // message without writing anything.
    app.analysis.v = 0;  // the frame stood open from an earlier beam
    Fill18({{"cReacText", "4500"}, {"cDurText", "1.25"}});
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Cannot import reaction. Data Record is empty.", "Kelvorin"});
    Click("Form18", "CmdImportOK");
    EXPECT_EQ(Text18("cReacText"), "4500");
    EXPECT_EQ(Text18("cDurText"), "1.25");
    EXPECT_FALSE(Ctl18("ImportReaction").Visible());
}

TEST_F(ColumnFormTest, ImportTogglesItsFrameAndEnterPressesItsOk)
{
    app.analysis.v = 300;
    app.analysis.r1 = 2000;
    OpenColumns();
    Click("Form18", "ImportButton");
    EXPECT_TRUE(Ctl18("ImportReaction").Visible());
    // While the frame is open its OK is the default button, so Return in any box presses it.
    EXPECT_EQ(Form18().DefaultButton(), &Ctl18("CmdImportOK"));
    Click("Form18", "ImportButton");
    EXPECT_FALSE(Ctl18("ImportReaction").Visible());

    Click("Form18", "ImportButton");
    Click("Form18", "CmdImportCancel");
    EXPECT_FALSE(Ctl18("ImportReaction").Visible());
    // Cancel closes the frame and writes nothing, leaving the box empty.
    EXPECT_EQ(Text18("cReacText"), "");

    Click("Form18", "ImportButton");
    forms::user::Key(Ctl18("cHTtext"), forms::keys::kReturn);
    EXPECT_EQ(Text18("cReacText"), "2000");

    // With the frame closed Enter imports nothing.
    app.analysis.r1 = 3000;
    // With the frame closed OK is no longer the default, so r1 = 3000 is not imported and the box
    // keeps 2000.
    forms::user::Key(Ctl18("cHTtext"), forms::keys::kReturn);
    EXPECT_EQ(Text18("cReacText"), "2000");
}

}  // namespace
}  // namespace kelvorin::testing
