// Every kind of control shows as its Qt widget with the model's captions,
// geometry, visibility, state, fonts and colours; the window takes the
// form's outer position and client size.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "gui/painted_widgets.h"
#include "view_fixture.h"

namespace kelvorin::gui::testing {
namespace {

// Each check names a control of the fixture's sample form and the Qt class its widget must be,
// then compares the widget's content with the model's.
TEST_F(ViewTest, EachKindShowsAsItsWidgetWithItsContent)
{
    EXPECT_EQ(Widget<QLabel>("Title")->text(), "Span Length");  // the mnemonic sign is not drawn
    EXPECT_NE(Widget<QLineEdit>("Box"), nullptr);
    EXPECT_EQ(Widget<QPlainTextEdit>("Notes")->toPlainText(), "one\ntwo");
    // A button keeps the ampersand as Qt's mnemonic mark, while the label's text has lost it.
    EXPECT_EQ(Widget<QPushButton>("Calc")->text(), "OK &Calculate");
    EXPECT_EQ(Widget<QPushButton>("Calc")->toolTip(), "Runs the statics.");
    EXPECT_FALSE(Widget<QPushButton>("Tip")->icon().isNull());
    EXPECT_EQ(Widget<QCheckBox>("Keep")->text(), "Keep open");
    EXPECT_EQ(Widget<QGroupBox>("Group")->title(), "Load Types");
    // Qt's auto-exclusion is off for options, so which one is checked follows the model alone:
    // index 0 is checked and index 1 is not.
    EXPECT_TRUE(Widget<QRadioButton>("Opt", 0)->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>("Opt", 1)->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>("Opt", 0)->autoExclusive());
    EXPECT_EQ(Widget<QComboBox>("Combo")->count(), 3);
    EXPECT_EQ(Widget<QComboBox>("Combo")->currentText(), "Hem Fir / DF-Larch");
    EXPECT_FALSE(Widget<QComboBox>("Combo")->isEditable());
    EXPECT_EQ(Widget<QListWidget>("List")->count(), 3);
    // Panels carry the model's caption and bevel, and Bar's flood is shown at 40 %.
    EXPECT_EQ(Widget<PanelWidget>("Status")->Caption(), "Selection:  None");
    EXPECT_EQ(Widget<PanelWidget>("Status")->GetBevel(), Bevel::Sunken);
    EXPECT_TRUE(Widget<PanelWidget>("Bar")->FloodShown());
    EXPECT_EQ(Widget<PanelWidget>("Bar")->FloodPercent(), 40);
    EXPECT_EQ(Widget<PictureWidget>("Logo")->PictureName(), "logo");
    EXPECT_NE(Widget<LineWidget>("Rule"), nullptr);
    EXPECT_NE(Widget<ShapeWidget>("Ring"), nullptr);
    EXPECT_EQ(Window()->windowTitle(), "Sample Form");
    Shoot(*form, QStringLiteral("sample_form"));
}

TEST_F(ViewTest, ControlsStandInTheirContainersInPixels)
{
    // Geometry is in pixels, relative to the widget's parent.
    EXPECT_EQ(Widget("Title")->geometry(), QRect(8, 8, 160, 20));
    EXPECT_EQ(Widget("Box")->geometry(), QRect(8, 32, 80, 21));
    // Options are placed relative to their frame, the image to its picture.
    EXPECT_EQ(Widget("Opt", 1)->parentWidget(), Widget("Group"));
    // The second option's rectangle is measured inside Group, not inside the form.
    EXPECT_EQ(Widget("Opt", 1)->geometry(), QRect(8, 44, 160, 17));
    EXPECT_EQ(Widget("Logo")->parentWidget(), Widget("Pic"));
    EXPECT_EQ(Widget("Logo")->geometry(), QRect(4, 4, 60, 60));
    // A line's widget spans the line, widened by its pen.
    const QRect rule = Widget("Rule")->geometry();
    // The stored line is in the widget's own coordinates. Moved by the widget's top-left corner,
    // it lands on the form's line from (8,220) to (380,220).
    EXPECT_EQ(Widget<LineWidget>("Rule")->Line().translated(rule.topLeft()), QLineF(8, 220, 380, 220));
}

TEST_F(ViewTest, WindowTakesTheFormsPositionAndClientSizeBelowTheMenuBar)
{
    FormWindow& window = *Window();
    // The client area sits below the menu bar, so the window is taller than the form's 400 by 300
    // client by exactly the bar's height.
    const int bar = window.MenuBarHeight();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(window.Client().geometry(), QRect(0, bar, 400, 300));
    EXPECT_EQ(window.size(), QSize(400, 300 + bar));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());  // a fixed border
    // The window's outer top-left is the form's position: 100 and 80 pixels from the screen's
    // corner.
    EXPECT_EQ(window.pos(), QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(100, 80));

    // A sizable border lifts the fixed size. A Left of 3000 twips puts the window 200 pixels in,
    // at 15 twips to a pixel.
    Run([&] {
        form->SetBorder(forms::FormBorder::Sizable);
        form->SetLeft(3000);
    });
    EXPECT_NE(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.pos().x(), QGuiApplication::primaryScreen()->geometry().left() + 200);
}

TEST_F(ViewTest, HiddenOrDisabledFrameHidesOrDisablesWhatItHolds)
{
    QWidget* option = Widget("Opt", 0);
    // Hiding the frame hides the option with it, yet the option's own hidden flag stays unset.
    Run([&] { Ctl("Group").SetVisible(false); });
    EXPECT_FALSE(option->isVisible());
    EXPECT_FALSE(option->isHidden());  // its own Visible stays true
    Run([&] {
        Ctl("Group").SetVisible(true);
        // A disabled frame disables the options inside it while they stay visible, and a hidden
        // label is hidden in its own right.
        Ctl("Group").SetEnabled(false);
        Ctl("Calc").SetEnabled(false);
        Ctl("Title").SetVisible(false);
    });
    EXPECT_TRUE(option->isVisible());
    EXPECT_FALSE(option->isEnabled());
    EXPECT_FALSE(Widget("Calc")->isEnabled());
    EXPECT_TRUE(Widget("Title")->isHidden());
}

TEST_F(ViewTest, FontsAndColoursFollowTheModel)
{
    // Title carries Arial, 12 point, bold, in dark red, and Box has a pale yellow background.
    const QFont font = Widget("Title")->font();
    EXPECT_EQ(font.families().value(0), "Arial");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.0);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(Widget("Title")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(Widget("Box")->palette().color(QPalette::Base), QColor(255, 255, 192));

    // An emptied colour goes back to the system's.
    Run([&] { Ctl("Box").SetBackColor(std::nullopt); });
    // The expected value is the application palette's colour for this widget, which is what an
    // unset colour falls back to.
    EXPECT_EQ(Widget("Box")->palette().color(QPalette::Base), QApplication::palette(Widget("Box")).color(QPalette::Base));
    Run([&] { Ctl("Title").SetFontItalic(true); });
    EXPECT_TRUE(Widget("Title")->font().italic());
}

TEST_F(ViewTest, MenuItemsBecomeMenusActionsAndSeparators)
{
    // An item with sub-items becomes an action that holds a menu of three actions.
    QAction* file = view.ActionOf(Ctl("MnuFile"));
    ASSERT_NE(file, nullptr);
    ASSERT_NE(file->menu(), nullptr);
    EXPECT_EQ(file->text(), "&File");
    EXPECT_EQ(file->menu()->actions().size(), 3);
    EXPECT_TRUE(view.ActionOf(Ctl("MnuSep"))->isSeparator());
    EXPECT_TRUE(view.ActionOf(Ctl("MnuWide"))->isChecked());
    // An item without sub-items stands on the bar itself.
    QAction* help = view.ActionOf(Ctl("MnuHelp"));
    EXPECT_EQ(help->menu(), nullptr);
    EXPECT_TRUE(Window()->MenuBar().actions().contains(help));

    // Disabling, unchecking and hiding an item carry through to its action, which is still the
    // same object afterwards.
    Run([&] {
        Ctl("MnuNew").SetEnabled(false);
        Ctl("MnuWide").SetChecked(false);
        Ctl("MnuHelp").SetVisible(false);
    });
    EXPECT_FALSE(view.ActionOf(Ctl("MnuNew"))->isEnabled());
    EXPECT_FALSE(view.ActionOf(Ctl("MnuWide"))->isChecked());
    EXPECT_FALSE(help->isVisible());
}

TEST_F(ViewTest, ASeparatorShowsNoTextAndACaptionMayMakeOne)
{
    // A separator's action has empty text. A caption of a single dash turns an item into a
    // separator, and a real caption turns it back into an item.
    EXPECT_TRUE(view.ActionOf(Ctl("MnuSep"))->text().isEmpty());
    Run([&] { Ctl("MnuNew").SetCaption("-"); });
    EXPECT_TRUE(view.ActionOf(Ctl("MnuNew"))->isSeparator());
    EXPECT_TRUE(view.ActionOf(Ctl("MnuNew"))->text().isEmpty());
    Run([&] { Ctl("MnuSep").SetCaption("&Open"); });
    EXPECT_FALSE(view.ActionOf(Ctl("MnuSep"))->isSeparator());
    EXPECT_EQ(view.ActionOf(Ctl("MnuSep"))->text(), "&Open");
}

TEST_F(ViewTest, MenuBarGoingAwayGivesItsHeightToNoOne)
{
    // Without a visible menu the model's client area is taller by the bar:
    // the window keeps the client size the model computes.
    Run([&] {
        Ctl("MnuFile").SetVisible(false);
        Ctl("MnuHelp").SetVisible(false);
    });
    // With both top-level items hidden, the bar takes no height, and the client starts at the top,
    // 320 pixels tall instead of 300.
    EXPECT_EQ(Window()->MenuBarHeight(), 0);
    EXPECT_EQ(Window()->Client().geometry(), QRect(0, 0, 400, 320));
}

TEST_F(ViewTest, HourglassPointerShowsTheWaitCursor)
{
    // The hourglass pointer maps to Qt's wait cursor, and the default pointer maps back to the
    // arrow.
    Run([&] { form->SetMousePointer(forms::MousePointer::Hourglass); });
    EXPECT_EQ(Window()->cursor().shape(), Qt::WaitCursor);
    Run([&] { form->SetMousePointer(forms::MousePointer::Default); });
    EXPECT_EQ(Window()->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace kelvorin::gui::testing
