// The two picture forms that explain load entry: Form9 and Form16, their
// openers, their texts and their "Close".

#include <stdexcept>
#include <string>

#include "criteria/form1_fixture.h"
#include "statics/entry_diagrams.h"

namespace kelvorin::testing {
namespace {

// Double-clicking a span-type option opens Form9, the load entry diagram. A double click on
// another option must reuse the open Form9 rather than reload it, and Form9 must stay the active
// form.
TEST_F(Form1Test, TheSpanTypesDoubleClickOpensOneLoadEntryDiagram)
{
    forms::user::DblClick(Ctl("SimpleSpanbutton"));
    ASSERT_TRUE(Showing("Form9"));
    forms::Form& diagram = Form("Form9");
    EXPECT_EQ(diagram.Caption(), " Kelvorin       Load Entry Diagram");
    // The caption is changed by code so that a reload would show. It survives the second double
    // click only if the same loaded Form9 is kept.
    Run([&] { diagram.Ctl("Label16").SetCaption("still this one"); });
    forms::user::DblClick(Ctl("OHbutton"));
    EXPECT_EQ(diagram.Ctl("Label16").Caption(), "still this one");
    EXPECT_EQ(app.forms().ActiveForm(), &diagram);
    // Modeless: the criteria form goes on taking input.
    forms::user::Type(Ctl("Span"), "12");
    EXPECT_EQ(Ctl("Span").Text(), "12");
    // Command1 unloads Form9 rather than hiding it, and the criteria form is left showing.
    forms::user::Click(diagram.Ctl("Command1"));
    EXPECT_FALSE(Loaded("Form9"));
    EXPECT_TRUE(Showing("Form1"));
}

TEST_F(Form1Test, TheDiagramButtonsOpenTheirPictures)
{
    // Command3D2 is pressed twice, the second time while Form9 already shows. A button that finds
    // its diagram open must leave it showing without a message.
    for (const char* button : {"Command3D2", "Command3D1", "Command3D2"}) {
        forms::user::Click(Ctl(button));
        EXPECT_TRUE(Showing("Form9")) << button;
    }
    forms::user::Click(Ctl("Command3D10"));
    EXPECT_TRUE(Showing("Form16"));
    // Form16 is closed through its Cmd_OK before IncButton and Command3D12 are clicked. After
    // those two clicks, Form16 and Form9 both show at once.
    forms::user::Click(Form("Form16").Ctl("Cmd_OK"));
    forms::user::Click(Ctl("IncButton"));
    forms::user::Click(Ctl("Command3D12"));
    EXPECT_TRUE(Showing("Form16"));
    EXPECT_TRUE(Showing("Form9"));
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(Form1Test, ADiagramButtonWhoseFormCannotBeShownNamesItsDiagram)
{
    struct Case {
        const char* button;
        const char* diagram;
        const char* message;
    };
    const Case cases[] = {
        {"Command3D2", "Form9", "Cannot load Simple span on line help diagram."},
        {"Command3D1", "Form9", "Cannot load overhanging on line help diagram."},
        {"Command3D10", "Form16", "Cannot load hip and valley on line help diagram."},
    };
    // Unloading the diagram first makes the click load it anew, so its activation, which throws
    // here, runs during this click.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The diagram cannot be shown: its activation fails.
        forms::Form& diagram = *app.forms().Find(c.diagram);
        if (diagram.Loaded()) Run([&] { diagram.Unload(); });
        diagram.on_activate = [](forms::Form&) { throw std::runtime_error("picture missing"); };
        // The refusal is a plain Ok box titled with the product name and no icon. Its prompt names
        // the diagram by its help wording, not its form name, and the criteria form stays showing.
        platform.ExpectMessage(
            {platform::MsgAnswer::Ok, c.message, "Kelvorin", platform::MsgIcon::None, platform::MsgButtons::Ok});
        forms::user::Click(Ctl(c.button));
        EXPECT_EQ(LastMessage().prompt, c.message);
        EXPECT_TRUE(Showing("Form1"));
    }
    // Exactly one message comes per case, so nothing else was shown along the way.
    EXPECT_EQ(platform.messages().size(), 3u);
}

TEST_F(Form1Test, TheLoadEntryDiagramOpensInTheMiddleOfTheScreen)
{
    // The flag is cleared, yet the diagram is still centred. For a 15,360 by 11,520 twip screen
    // and a 9,000 by 6,000 form, Left is 3,180 and Top is 2,760.
    app.session.center_forms_flag = 0;
    Run([&] { statics::ShowLoadEntryDiagram(app); });
    const forms::Form& diagram = Form("Form9");
    const platform::ScreenSize screen = platform.ScreenSizeTwips();
    EXPECT_FLOAT_EQ(diagram.Left(), static_cast<float>((screen.width - diagram.Width()) / 2));
    EXPECT_FLOAT_EQ(diagram.Top(), static_cast<float>((screen.height - diagram.Height()) / 2));
    EXPECT_EQ(diagram.Border(), forms::FormBorder::Sizable);
}

TEST_F(Form1Test, TheDiagramFormsCarryTheirTexts)
{
    struct Text {
        const char* form;
        const char* label;
        const char* caption;
    };
    const Text texts[] = {
        {"Form9", "Label19", "Enter backspan loads in WHITE boxes..."},
        {"Form9", "Label20", "O.H. loads in BLUE boxes"},
        {"Form9", "Label8", "Distance to a Point Load"},
        {"Form9", "Label14", "Distance to a Point Load"},
        {"Form9", "Panel3D1", "Beam Self-weight"},
        {"Form9", "Label18", "(Backspan of overhanging beams)"},
        {"Form9", "Label2", "R 2"},
        {"Form9", "Label7",
         "SPAN is the distance from R1 to R2 plus a minimum of 1-1/2 inches at each end or 1/2 the minimum "
         "required bearing area."},
        {"Form9", "Label17",
         "Enter Overhang data in blue boxes only. Overhang Length is determined by the largest distance or end "
         "value entered.  A Uniform load on the overhang should be entered as a Partial Uniform Load, Start "
         "distance = 0 (at R2), End distance = end of overhang."},
        {"Form16", "Label1", "Possible contributing loads on a valley"},
        {"Form16", "Label7", " Weight at R1 = zero PLF"},
        {"Form16", "Label9", "'Yes' denotes an area contributing load to the hip or valley member."},
        {"Form16", "Label10", "Possible contributing loads on a hip ridge"},
        {"Form16", "Label14", " R2"},
        {"Form16", "Label17", "PLAN VIEWS"},
    };
    for (const Text& t : texts) EXPECT_EQ(Form(t.form).Ctl(t.label).Caption(), t.caption) << t.form << "." << t.label;
    // Label15's caption is long, so only its start is checked: rfind from position 0 finds the
    // text only as a prefix and then returns 0.
    EXPECT_EQ(Form("Form9").Ctl("Label15").Caption().rfind("UNBALANCED LOADS:", 0), 0u);
}

TEST_F(Form1Test, TheHipsDiagramOpensCentredAndCloses)
{
    Run([&] { statics::ShowHipsDiagram(app); });
    ASSERT_TRUE(Showing("Form16"));
    forms::Form& diagram = Form("Form16");
    EXPECT_EQ(diagram.Caption(), " Increasing Loads ( Hips and Valleys ) Diagram");
    // Form centring is on without a defaults file.
    const platform::ScreenSize screen = platform.ScreenSizeTwips();
    EXPECT_FLOAT_EQ(diagram.Left(), static_cast<float>((screen.width - diagram.Width()) / 2));
    // A second call while Form16 is open must not show it modally, so no form becomes modal.
    Run([&] { statics::ShowHipsDiagram(app); });
    EXPECT_EQ(app.forms().ModalForm(), nullptr);
    // Cmd_OK unloads Form16 rather than hiding it.
    forms::user::Click(diagram.Ctl("Cmd_OK"));
    EXPECT_FALSE(Loaded("Form16"));
}

}  // namespace
}  // namespace kelvorin::testing
