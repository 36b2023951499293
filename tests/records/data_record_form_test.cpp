// The data record form as designed: its labels' places, looks and captions.

#include <gtest/gtest.h>

#include "../shell/app_fixture.h"

namespace kelvorin::testing {
namespace {

using forms::Alignment;

// Adds nothing to AppTest; Form("Form6") and the rest come from that fixture.
class DataRecordFormTest : public AppTest {};

// One label's expected caption, place, size and alignment. The floats are compared exactly, so
// each value must match the form's design to the last digit.
struct LabelCase {
    const char* name;
    const char* caption;
    float left, top, width, height;
    Alignment alignment;
};

// Negative values such as a top of -540 or a left of -180 place a label above or left of the
// form's scale area, and the test keeps them as designed. An empty caption means the label is
// designed blank. SCOPED_TRACE adds the control name to any failure.
TEST_F(DataRecordFormTest, LabelsStandWhereTheRecordPrintsThem)
{
    // One row per band, taken from the form's tables.
    const LabelCase cases[] = {
        {"Label132", "", 300, -540, 8832, 255, Alignment::Center},
        {"Label133Missing", "", 300, -300, 8832, 255, Alignment::Center},
        {"Label169", "", 4464, 516, 1812, 252, Alignment::Left},
        {"Label5", "Label 5 BeamChoice", 1500, 810, 4815, 195, Alignment::Left},
        {"Label61", "Label61", 2880, 1620, 735, 255, Alignment::Right},
        {"Label185", "'#", 3660, 2340, 255, 255, Alignment::Left},
        {"Label107", "label107", 5340, 2820, 915, 255, Alignment::Right},
        {"Label187", "", 1400, 11850, 7512, 252, Alignment::Left},
        {"Label9", "Section (in\u00b3)", 1500, 3120, 1272, 204, Alignment::Center},
        {"Label164", "Label164", 7800, 3840, 1275, 255, Alignment::Center},
        {"Label155", "Label155", 5280, 4080, 1275, 255, Alignment::Center},
        {"Label194", "", -180, 4356, 3180, 228, Alignment::Right},
        {"Label172", " l ", 7140, 4360, 255, 195, Alignment::Center},
        {"Label34", "Cm  Wet Use", 1500, 6048, 1428, 192, Alignment::Left},
        {"Label193", "Label193", 3816, 6552, 5304, 192, Alignment::Left},
        {"Label85", "Label85", 3120, 7320, 612, 252, Alignment::Right},
        {"Label90", "Label90", 3180, 8520, 552, 252, Alignment::Right},
        {"Label129", "Label129", 4620, 8280, 852, 252, Alignment::Left},
        {"Label105", "Label105", 7980, 8280, 792, 252, Alignment::Right},
        {"Label200", "", 252, 7062, 8940, 240, Alignment::Left},
        {"Label197", "", 1380, 3345, 7800, 990, Alignment::Left},
    };
    // Ctl is called once for each case, so a name missing from the form fails there rather than in
    // a later comparison.
    forms::Form& form = Form("Form6");
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const forms::Control& label = form.Ctl(c.name);
        EXPECT_EQ(label.Caption(), c.caption);
        EXPECT_EQ(label.Left(), c.left);
        EXPECT_EQ(label.Top(), c.top);
        EXPECT_EQ(label.Width(), c.width);
        EXPECT_EQ(label.Height(), c.height);
        EXPECT_EQ(label.Align(), c.alignment);
    }
    // These are the form's inner scale and its caption, spacing included, which the labels above
    // are placed against.
    EXPECT_EQ(form.ScaleWidth(), 9840);
    EXPECT_EQ(form.ScaleHeight(), 9705);
    EXPECT_EQ(form.Caption(), " Kelvorin      Data Record Form 4");
}

// Headings are italic and underlined but not bold; status cells are dark red; a label with no
// colour set returns an empty optional.
TEST_F(DataRecordFormTest, FontsMarkHeadingsFormFontAndStatusCells)
{
    forms::Form& form = Form("Form6");
    // Each heading is checked for all three style flags at once, so one failure does not say which
    // flag is wrong.
    for (const char* heading : {"Label171", "Label139", "Label138", "Label108", "Label50", "Label30", "Label166"}) {
        const forms::Font& font = form.Ctl(heading).GetFont();
        EXPECT_TRUE(font.italic && font.underline && !font.bold) << heading;
    }
    for (const char* bold : {"Label132", "Label5", "Label194", "Label195", "Label199"}) {
        EXPECT_TRUE(form.Ctl(bold).GetFont().bold) << bold;
    }
    EXPECT_TRUE(form.Ctl("Label172").GetFont().underline);
    EXPECT_FALSE(form.Ctl("Label61").GetFont().bold);
    EXPECT_EQ(form.Ctl("Label61").GetFont().name, "MS Sans Serif");
    EXPECT_EQ(form.Ctl("Label61").GetFont().size, 8.25f);
    for (const char* status : {"Label111", "Label112", "Label113", "Label114", "Label159", "Label164"}) {
        EXPECT_EQ(form.Ctl(status).ForeColor(), forms::OptionalColor(forms::kDarkRed)) << status;
    }
    EXPECT_FALSE(form.Ctl("Label152").ForeColor().has_value());
    // Boxed labels have border style 1, and a plain label such as Label61 has 0.
    for (const char* boxed : {"Label195", "Label196", "Label197", "Label198", "Label199", "Label200"}) {
        EXPECT_EQ(form.Ctl(boxed).BorderStyle(), 1) << boxed;
    }
    EXPECT_EQ(form.Ctl("Label61").BorderStyle(), 0);
    // Command1 is the Print button; the "&" in its caption marks its access key.
    const forms::Control& print = form.Ctl("Command1");
    EXPECT_EQ(print.Caption(), "&Print");
    EXPECT_EQ(print.Left(), 8160);
    EXPECT_EQ(print.Top(), 300);
}

}  // namespace
}  // namespace kelvorin::testing
