// The steel selection form after "OK Calculate" through the Qt view: a wide
// flange list on both pages, a tube and a double flitch plate, each with its
// pictogram, loads, heads, bracing and status lines; and the "Database"
// message of the wide flanges. Every visible control stands inside the
// window, and a picture of each goes to the folder named by
// KELVORIN_SHOT_DIR.

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"
#include "gui/qt_platform.h"
#include "steel/steel_database_listing.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

// One listed row: designation, depth, breadth, unbraced length, section
// and shear ratios.
using Row = std::array<const char*, 6>;

constexpr std::array<const char*, 6> kRowControls{"StlPick", "StlDepLab", "StlWidLab",
                                                  "UBLlab",  "StlSecPerct", "StlShearPerct"};

// Sixteen wide flanges, as a candidate list of a 24 ft beam might hold them.
const std::array<Row, 16> kWideFlanges{{
    {"W 16x 26", "15-3/4", "5-1/2", "Lu = 6.3", "97%", "41%"},
    {"W 14x 30", "13-7/8", "6-3/4", "Lu = 8.7", "95%", "38%"},
    {"W 16x 31", "15-7/8", "5-1/2", "Lu = 7.1", "80%", "36%"},
    {"W 12x 35", "12-1/2", "6-1/2", "Lc = 6.9", "83%", "36%"},
    {"W 14x 34", "14", "6-3/4", "Lc = 7.1", "80%", "32%"},
    {"W 16x 36", "15-7/8", "7", "Lc = 7.4", "67%", "30%"},
    {"W 18x 35", "17-3/4", "6", "Lu = 6.7", "68%", "26%"},
    {"W 14x 38", "14-1/8", "6-3/4", "Lc = 7.1", "70%", "29%"},
    {"W 12x 40", "11-7/8", "8", "Lc = 8.4", "79%", "37%"},
    {"W 16x 40", "16", "7", "Lc = 7.4", "60%", "26%"},
    {"W 18x 40", "17-7/8", "6", "Lc = 6.3", "59%", "23%"},
    {"W 10x 45", "10-1/8", "8", "Lc = 8.5", "99%", "39%"},
    {"W 14x 43", "13-5/8", "8", "Lc = 8.4", "69%", "33%"},
    {"W 16x 45", "16-1/8", "7", "Lc = 7.4", "53%", "23%"},
    {"W 18x 46", "18", "6", "Lc = 6.4", "50%", "19%"},
    {"W 21x 44", "20-5/8", "6-1/2", "Lc = 6.6", "45%", "17%"},
}};

const std::array<Row, 5> kTubes{{
    {"T 10x 4x 3/16", "10", "4", "any OK", "96%", "27%"},
    {"T 8x 6x 1/4", "8", "6", "any OK", "99%", "32%"},
    {"T 10x 6x 1/4", "10", "6", "any OK", "73%", "26%"},
    {"T 12x 4x 1/4", "12", "4", "any OK", "62%", "21%"},
    {"T 10x 8x 1/4", "10", "8", "any OK", "60%", "26%"},
}};

const std::array<Row, 3> kDoublePlates{{
    {"(2) PL 17-1/2x 1/2", "17-1/2", "1/2", "0", "94%", "22%"},
    {"(2) PL 15-1/2x 3/4", "15-1/2", "3/4", "0", "80%", "17%"},
    {"(2) PL 19-1/2x 1/2", "19-1/2", "1/2", "0", "76%", "20%"},
}};

class SteelSelectionFaceTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1280, 1024); }

    forms::Form& Form22() { return app.form("Form22"); }

    // The list written before "OK Calculate", as a list built earlier
    // stands: the form shows it and builds none.
    template <std::size_t N>
    void List(const std::array<Row, N>& rows)
    {
        app.forms().Run([&] {
            for (std::size_t i = 0; i < N; ++i) {
                for (std::size_t c = 0; c < kRowControls.size(); ++c) {
                    Form22().Ctl(kRowControls[c], static_cast<std::int16_t>(i)).SetCaption(rows[i][c]);
                }
            }
        });
    }
    // The steel beam of a 24 ft span under 850 plf (500 plf live), the
    // family's option chosen, the unbraced length typed and the list
    // written (a change of material group unloads the form).
    template <std::size_t N>
    void Calculate(const char* family, const char* unbraced, const std::array<Row, N>& rows)
    {
        app.forms().Run([&] { app.form("Form1").Show(); });
        forms::Form& form1 = app.form("Form1");
        user::ChooseItem(form1.Ctl("Combo1"), 9);
        user::Click(form1.Ctl(family));
        app.forms().Run([&] {
            form1.Ctl("Span").SetText("24");
            form1.Ctl("UNIF").SetText("850");
            form1.Ctl("LUNIF").SetText("500");
            form1.Ctl("UBLtext").SetText(unbraced);
        });
        List(rows);
        user::Click(form1.Ctl("CmdOK"));
        ASSERT_TRUE(Form22().Visible());
    }
    std::string Caption(const char* name, std::int16_t index = -1) { return Form22().Ctl(name, index).Caption(); }

    // The controls Tab visits from the entry, by name and index.
    std::vector<std::string> TabStops(int presses)
    {
        std::vector<std::string> stops;
        for (int i = 0; i < presses; ++i) {
            forms::Control* focused = app.forms().ActiveControl();
            if (focused == nullptr) break;
            QTest::keyClick(view.WidgetOf(*focused), Qt::Key_Tab);
            forms::Control* next = app.forms().ActiveControl();
            stops.push_back(next->Name() + (next->Index() < 0 ? "" : std::to_string(next->Index())));
        }
        return stops;
    }
};

TEST_F(SteelSelectionFaceTest, AWideFlangeListOnBothPages)
{
    Calculate("WFbutton", "8", kWideFlanges);
    forms::Form& form22 = Form22();
    EXPECT_EQ(Caption("StlMoment"), "Max Moment = 61,200 ft-lbs");
    EXPECT_EQ(Caption("StlReac1"), "Reaction 1 = 10,200");
    EXPECT_EQ(Caption("StlPanel"), "Proposed Max Unbraced Length is 8 ft");
    EXPECT_EQ(Caption("StlStatis"), "   Selection:  None");
    EXPECT_TRUE(form22.Ctl("WF", 1).Visible());
    ExpectControlsInsideTheWindow(form22, " Kelvorin     Steel Selection Form 2");
    Shoot(form22, "Form22_wide_flange");

    // Tab goes from the entry to its buttons, down the list, to the list's
    // buttons ("Return" is disabled) and round to the entry.
    app.forms().Run([&] { form22.Ctl("StlChoice").SetFocus(); });
    EXPECT_EQ(TabStops(15), (std::vector<std::string>{"CmdOK", "Command3D2", "StlPick0", "StlPick1", "StlPick2",
                                                      "StlPick3", "StlPick4", "StlPick5", "StlPick6", "StlPick7",
                                                      "Morebutton", "Steeldatabasecmd", "Command3D1", "StlChoice",
                                                      "CmdOK"}));

    user::Click(form22.Ctl("Morebutton"));
    EXPECT_EQ(Caption("StlPick", 0), "W 12x 40");
    EXPECT_TRUE(form22.Ctl("Backbutton").Enabled());
    ExpectControlsInsideTheWindow(form22);
    Shoot(form22, "Form22_wide_flange_page2");
}

TEST_F(SteelSelectionFaceTest, ATube)
{
    Calculate("TUbutton", "0", kTubes);
    forms::Form& form22 = Form22();
    EXPECT_EQ(Caption("Label6"), "Structural Tube");
    EXPECT_EQ(Caption("StlPanel"), "Compression flange lateral support not required");
    EXPECT_FALSE(form22.Ctl("Morebutton").Enabled());
    EXPECT_TRUE(form22.Ctl("TU", 3).Visible());
    ExpectControlsInsideTheWindow(form22);
    Shoot(form22, "Form22_tube");
}

TEST_F(SteelSelectionFaceTest, ADoubleFlitchPlate)
{
    Calculate("DblPLbutton", "0", kDoublePlates);
    forms::Form& form22 = Form22();
    EXPECT_EQ(Caption("StlFormatLabel"), "(2) PL 9x 5/8");
    EXPECT_EQ(Caption("StlPanel"), "Top loading and full lateral support required");
    EXPECT_TRUE(form22.Ctl("Line3", 2).Visible());
    ExpectControlsInsideTheWindow(form22);
    Shoot(form22, "Form22_double_plate");
}

// The other families' faces: the name and pattern fit their panels.
TEST_F(SteelSelectionFaceTest, TheOtherFamiliesFaces)
{
    for (const char* option : {"SFbutton", "CFbutton", "MCbutton", "PLbutton"}) {
        SCOPED_TRACE(option);
        if (Form22().Visible()) user::Click(Form22().Ctl("backmnu"));
        Calculate(option, "0", kDoublePlates);
        ExpectControlsInsideTheWindow(Form22());
        Shoot(Form22(), std::string("Form22_") + option);
    }
}

// The listing as the Qt platform shows it: its own title, the information
// icon, one OK button and a line per carriage return.
TEST(SteelDatabaseMessage, TheWideFlangeListing)
{
    QtApp();
    QtPlatform platform;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            box->grab().save(QDir(folder).filePath(QStringLiteral("Form22_database_wide_flange.png")));
        }
        box->button(QMessageBox::Ok)->click();
    });
    platform.ShowMessage(steel::DatabaseListing(steel::SteelFamily::WideFlange), platform::MsgIcon::Information,
                         platform::MsgButtons::Ok, {.title = steel::kDatabaseTitle});
    EXPECT_EQ(title, "Kelvorin Steel Database");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(text.count(QLatin1Char('\n')), 13);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Wide Flange Steel database sizes in Kelvorin:\nW 5x 16,19 \n")));
}

}  // namespace
}  // namespace kelvorin::gui::testing
