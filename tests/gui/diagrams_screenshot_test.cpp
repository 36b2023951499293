// The diagram forms through the Qt view, pictured into the folder named by
// KELVORIN_SHOT_DIR: the criteria form with the hips-and-valleys panel after
// a run, Form17 shown modally over it, Form11 with loads of every kind, and
// the two explaining pictures Form9 and Form16.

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

TEST_F(DiagramsViewTest, EntryDiagrams)
{
    app.forms().Run([&] { statics::ShowLoadEntryDiagram(app); });
    Shoot(app.form("Form9"));
    app.forms().Run([&] { statics::ShowHipsDiagram(app); });
    Shoot(app.form("Form16"));
}

}  // namespace
}  // namespace kelvorin::gui::testing
