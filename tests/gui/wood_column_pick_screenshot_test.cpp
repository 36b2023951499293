// The wood column selection form through the Qt view, with the report of a
// 6x6 post picked by its depth button: every visible control stands inside
// the window, and a picture goes to the folder named by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "columns/wood_column_selection_form.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

class WoodColumnPickFaceTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1280, 1024); }

    // A DF-L #1 post and timber column under 10,000 lb, NDS 2018, unbraced
    // over the height given in both planes, with the search's captions.
    forms::Form& PostOfHeight(const char* feet)
    {
        app.nds.SetFlag(state::Nds::E2018, -1);
        forms::Form& form18 = app.form("Form18");
        forms::Form& form20 = app.form("Form20");
        app.forms().Run([&] {
            form18.Ctl("TimberButton").SetValue(true);
            form18.Ctl("CSolidButton").SetValue(true);
            const std::pair<const char*, const char*> boxes[] = {
                {"cReacText", "10000"}, {"cHTtext", feet}, {"cD1text", feet},    {"cD2text", feet},
                {"cFcText", "1000"},    {"cEtext", "1.6"}, {"cDurText", "1.00"}, {"cModeText", "1.00"}};
            for (const auto& [box, text] : boxes) form18.Ctl(box).SetText(text);
            app.column.inputs.column_species_text = "DF-L #1";
            form20.Show();
            form20.Ctl("ColDep", 2).SetCaption("6");
            form20.Ctl("ColDep", 3).SetCaption("8");
            form20.Ctl("ColDep", 4).SetCaption("10");
        });
        return form20;
    }

    // The factor titles of the third column stand on one line in their boxes.
    void ExpectFactorTitlesFit(forms::Form& form20)
    {
        for (const char* name : {"Label34", "Label36"}) {
            const QWidget* title = view.WidgetOf(form20.Ctl(name));
            ASSERT_NE(title, nullptr) << name;
            const QString text = QString::fromStdString(form20.Ctl(name).Caption());
            EXPECT_LE(title->fontMetrics().horizontalAdvance(text), title->width()) << name;
        }
    }
};

TEST_F(WoodColumnPickFaceTest, APickWithItsReport)
{
    forms::Form& form20 = PostOfHeight("10");
    forms::user::Click(form20.Ctl("ColDep", 2));
    EXPECT_EQ(form20.Ctl("Label55").Caption(), "694");
    ExpectFactorTitlesFit(form20);
    ExpectControlsInsideTheWindow(form20, " Kelvorin   Wood Column Selection Form 2");
    Shoot(form20, "Form20_report");
}

// 30 ft: le/d = 360 / 5.5 = 65.5, shown "65" and failing in dark red italics.
TEST_F(WoodColumnPickFaceTest, ATooSlenderPick)
{
    forms::Form& form20 = PostOfHeight("30");
    forms::user::Click(form20.Ctl("ColDep", 2));
    EXPECT_EQ(form20.Ctl("Label25").Caption(), "65");
    EXPECT_EQ(form20.Ctl("Label3").Caption(), "Fail");
    ExpectControlsInsideTheWindow(form20);
    Shoot(form20, "Form20_slender");
}

// Incised and wet: the factor boxes show the products under their titles.
TEST_F(WoodColumnPickFaceTest, AnIncisedWetPick)
{
    forms::Form& form20 = PostOfHeight("10");
    app.forms().Run([&] {
        app.form("Form18").Ctl("ColIncised").SetValue(std::int16_t{1});
        app.form("Form18").Ctl("cWetButton").SetValue(std::int16_t{1});
    });
    forms::user::Click(form20.Ctl("ColDep", 2));
    EXPECT_EQ(form20.Ctl("Label36").Caption(), "CmCiFc");
    ExpectFactorTitlesFit(form20);
    ExpectControlsInsideTheWindow(form20);
    Shoot(form20, "Form20_incised_wet");
}

// Incised only: the incising factors under their own titles.
TEST_F(WoodColumnPickFaceTest, AnIncisedPick)
{
    forms::Form& form20 = PostOfHeight("10");
    app.forms().Run([&] { app.form("Form18").Ctl("ColIncised").SetValue(std::int16_t{1}); });
    forms::user::Click(form20.Ctl("ColDep", 2));
    EXPECT_EQ(form20.Ctl("Label36").Caption(), "CiFc");
    ExpectFactorTitlesFit(form20);
    ExpectControlsInsideTheWindow(form20);
    Shoot(form20, "Form20_incised");
}

// Incised and picked, then wet as well and calculated again: the emptied
// boxes stand under the titles of both factors.
TEST_F(WoodColumnPickFaceTest, TheEmptiedBoxesOfAColumnNowAlsoWet)
{
    forms::Form& form20 = PostOfHeight("10");
    app.forms().Run([&] { app.form("Form18").Ctl("ColIncised").SetValue(std::int16_t{1}); });
    forms::user::Click(form20.Ctl("ColDep", 2));
    ASSERT_EQ(form20.Ctl("Label36").Caption(), "CiFc");
    app.forms().Run([&] {
        app.form("Form18").Ctl("cWetButton").SetValue(std::int16_t{1});
        // What " OK Calculate" does to the form before its search.
        columns::ResetColumnPick(app);
        columns::ClearColumnResults(app);
    });
    EXPECT_EQ(form20.Ctl("Label35").Caption(), "");
    EXPECT_EQ(form20.Ctl("Label34").Caption(), "CmCiE");
    EXPECT_EQ(form20.Ctl("Label36").Caption(), "CmCiFc");
    ExpectFactorTitlesFit(form20);
    Shoot(form20, "Form20_emptied_wet_incised");
}

}  // namespace
}  // namespace kelvorin::gui::testing
