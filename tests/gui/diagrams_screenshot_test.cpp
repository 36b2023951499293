// The diagram forms through the Qt view, pictured into the folder named by
// KELVORIN_SHOT_DIR: the criteria form with the hips-and-valleys panel after
// a run, Form17 shown modally over it, Form11 with loads of every kind, and
// the two explaining pictures Form9 and Form16, each with its size, its
// controls on screen and something drawn.

#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"
#include "statics/entry_diagrams.h"

namespace kelvorin::gui::testing {
namespace {

class DiagramsViewTest : public AppViewTest {
protected:
    forms::Form* form1 = nullptr;

    void SetUp() override
    {
        UseScreen(1280, 1024);
        app.forms().Run([&] { app.form("Form1").Show(); });
        form1 = &app.form("Form1");
    }

    void Set(const char* name, const char* text, std::int16_t index = -1)
    {
        app.forms().Run([&] { form1->Ctl(name, index).SetText(text); });
    }
    void Click(const char* name) { forms::user::Click(form1->Ctl(name)); }
};

TEST_F(DiagramsViewTest, HipsPanelAndItsIncreasingLoad)
{
    Click("IncButton");
    Set("Trib1", "12");
    Set("Trib2", "16");
    Set("IncTL", "20");
    Set("IncLL", "10");
    Click("IncCalcButton");
    Shoot(*form1, "Form1_hips_calculated");

    Click("ViewDiagrmbutton");
    forms::Form& form17 = app.form("Form17");
    ASSERT_TRUE(form17.Visible());
    FormWindow* window = view.WindowOf(form17);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    Shoot(form17);
    forms::user::Click(form17.Ctl("Command1"));
    EXPECT_FALSE(form17.Loaded());
}

TEST_F(DiagramsViewTest, LoadLocationDiagram)
{
    Click("OHbutton");
    Set("Span", "20");
    Set("UNIF", "100");
    Set("PT", "500", 0);
    Set("DIS", "6", 0);
    Set("PT", "800", 1);
    Set("DIS", "14", 1);
    Set("PAR", "60", 0);
    Set("BEGP", "0", 0);
    Set("ENDP", "8", 0);
    Set("PAR", "40", 1);
    Set("BEGP", "10", 1);
    Set("ENDP", "18", 1);
    Set("PAR", "50", 3);
    Set("BEGP", "0", 3);
    Set("ENDP", "5", 3);
    Set("PT", "1000", 4);
    Set("DIS", "5", 4);
    Click("ViewDiagrmbutton");
    forms::Form& form11 = app.form("Form11");
    ASSERT_TRUE(form11.Visible());
    EXPECT_NE(view.WindowOf(form11)->windowModality(), Qt::ApplicationModal);
    Shoot(form11);
}

// Pixels of the picture in a colour, counted.
int CountColour(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

TEST_F(DiagramsViewTest, EntryDiagrams)
{
    // The load entry diagram: 8595 x 7365 twips of white with its labels,
    // arrows, supports and the "Close" button.
    app.forms().Run([&] { statics::ShowLoadEntryDiagram(app); });
    forms::Form& form9 = app.form("Form9");
    ASSERT_TRUE(form9.Visible());
    ExpectControlsInsideTheWindow(form9, " Kelvorin       Load Entry Diagram");
    ExpectClientSize(form9, 8595, 7365);
    ExpectOnScreen(form9, {"Label19", "Label20", "Label8", "Panel3D5", "Panel3D1", "Picture1", "Picture2", "Picture3",
                           "Picture4", "Label7", "Label17", "Label15", "Command1"});
    ExpectPainted(form9);
    for (const char* picture : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
        EXPECT_GE(Colours(view.WidgetOf(form9.Ctl(picture))->grab().toImage()), 2) << picture << " is blank";
    }
    Shoot(form9);

    // The hips-and-valleys diagram: 6255 x 6195 twips, dark plan lines,
    // blue rafters, and its "Close" button.
    app.forms().Run([&] { statics::ShowHipsDiagram(app); });
    forms::Form& form16 = app.form("Form16");
    ASSERT_TRUE(form16.Visible());
    ExpectControlsInsideTheWindow(form16, " Increasing Loads ( Hips and Valleys ) Diagram");
    ExpectClientSize(form16, 6255, 6195);
    ExpectOnScreen(form16, {"Cmd_OK"});
    ExpectPainted(form16);
    const QImage plans = Picture(form16);
    EXPECT_GT(CountColour(plans, Qt::blue), 100) << "no rafters";
    EXPECT_GT(CountColour(plans, Qt::black), 1000) << "no plan lines";
    Shoot(form16);
}

}  // namespace
}  // namespace kelvorin::gui::testing
