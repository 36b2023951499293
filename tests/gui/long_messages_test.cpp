// The program's longest messages as the Qt platform shows them: every line
// of the text shows inside the box, wrapped between words where it is wider
// than the box may grow (three quarters of the screen); a line that fits
// stays whole, as each depth of the steel database listing does with its
// weights. ctest runs these on the offscreen screen and again on a wide
// one, where Qt's own box stops at 1,000 pixels. A picture of each box goes
// to the folder named by KELVORIN_SHOT_DIR.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

#include "gui/qt_platform.h"
#include "qt_app.h"

namespace kelvorin::gui::testing {
namespace {

using platform::MsgIcon;

struct LongMessage {
    const char* name;
    const char* text;  // lines joined by carriage returns
    MsgIcon icon;
};

const LongMessage kLongMessages[] = {
    {"steel_database_wide_flange",
     "Wide Flange Steel database sizes in Kelvorin:\rW 5x 16,19 \rW 6x 9,12,15,16,20,25 \r"
     "W 8x 10,13,15,18,21,24,28,31,35,40,48,58,67 \rW 10x 12,15,17,19,22,26,30,33,39,45,49,54,60,68,77,88,100,112 \r"
     "W 12x 14,16,19,22,26,30,35,40,45,50,53,58,65,72,79,87,96,106,120,136 \r"
     "W 14x 22,26,30,34,38,43,48,53,61,68,74,82,90,99,109,120,132,145,159,176,193,211 \r"
     "W 16x 26,31,36,40,45,50,57,67,77,89,100 \rW 18x 35,40,46,50,55,60,65,71,76,86,97,106,119,130,143,158,175\r"
     "W 21x 44,50,57,62,68,73,83,93,101,111,122,132,147,166\rW 24x 55,62,68,76,84,94,104,117,131,146,162,176,192,\r"
     "W 27x 84,94,102,114,129,146,161,178\rW 30x 90,99,108,116,124,132\rW 36x 170,210,230",
     MsgIcon::Information},
    {"custom_values_design_values",
     "Fb is the extreme fiber bending stress in PSI.   DO NOT ENTER CANADIAN VALUES.\r\r"
     "Fv is the horizontal shear value in PSI.\r\r"
     "Fc (perpendicular to the grain) is the compression limit at right angles to the grain direction of the member "
     "in PSI.\r\rE is the Modulus of Elasticity in PSI.\rEnter the appropriate value divided by 1,000,000\r"
     "(as shown in the example immediately below the box).\r\r"
     "Custom SCLs require a specific Size Factor. Enter the exponent of (12/d) in decimal form as stated in the "
     "manuf. literature.\r\r"
     "You may save and reload custom entered values. Select the buttons or File from the menu bar, selecting either "
     "SAVE or LOAD.  Your custom wood values have a default extension of '*.VAL'.  You may save values for standard "
     "and custom SCL beams by clicking the SAVE button and these values will be loaded automatically when you return "
     "and select that SCL.",
     MsgIcon::Information},
    {"custom_values_courtesy_alert",
     "Courtesy Alert:   Are you loading NDS 2018 VALUES?\r\r"
     "Kelvorin is currently set to calculate using NDS 2018 procedures.\r\r"
     "IF these are NOT NDS 2018 values, either revise these values or change the correct NDS Version.\r\r"
     "To change the NDS version:\rReturn to form 1, on the menu bar select Options, select Set defaults, change the "
     "NDS version, select Save Defaults, and return to this form and re-load the values.",
     MsgIcon::Question},
    {"custom_values_wrong_file",
     "The selected file does not contain Kelvorin Custom Values.  Please check to see if you selected the "
     "appropriate file.\r\rCustom Value files have an extension of *.VAL\r\r"
     "Beam Criteria files have a default extension of *.CRI\rColumn Data Records have an extension of *.COL\r"
     "Beam Data Records have the default extension of *.DAT\r\r"
     "You may have saved the file you are looking for under another filename or file type.",
     MsgIcon::Exclamation},
    {"load_criteria",
     "Your SAVED CRITERIA Has Been Loaded...\r\rTo Load a data record (final print-out) for this saved member, click "
     "on 'File' on the Menu bar, select 'Load Data Record...' and follow the instructions to load your previously "
     "saved Data Record for this beam.\r\rIf you make ANY CHANGES to the criteria form, you will need to "
     "re-calculate, stepping through forms 2 and 3, to get to a revised Data Record.\r\rNOTE: Older files created "
     "and saved under earlier NDS editions will default to the currently supported NDS editions. Final calculation "
     "results may vary from the original.",
     MsgIcon::Information},
};

// What the box showed: its size, the label's place in it, the label's text
// and font, and the room the screen gives.
struct ShownBox {
    QSize box;
    QRect label;  // in the box
    QRect labelContents;
    QString text;
    QFont font;
    bool wordWrap = false;
    int screenWidth = 0;
    bool onScreen = false;
};

// The box as shown, or, with a larger font, as it was laid out again.
ShownBox Show(const LongMessage& message, bool largerFont = false)
{
    QtApp();
    QtPlatform platform;
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (largerFont && label != nullptr) {
            QFont font = box->font();
            font.setPointSizeF(font.pointSizeF() * 1.25);
            box->setFont(font);
            // A window manager answers the new size a moment later: wait for
            // a label inside its box (the checks below fail if it never is).
            (void)QTest::qWaitFor(
                [box, label] {
                    return box->rect().contains(label->geometry()) &&
                           label->height() >= label->heightForWidth(label->width());
                },
                2000);
        }
        if (label != nullptr) {
            shown.label = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
            shown.labelContents = label->contentsRect();
            shown.text = label->text();
            shown.font = label->font();
            shown.wordWrap = label->wordWrap();
        }
        shown.box = box->size();
        shown.screenWidth = box->screen()->availableGeometry().width();
        shown.onScreen = box->screen()->availableGeometry().contains(box->geometry());
        const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            box->grab().save(QDir(folder).filePath(QStringLiteral("message_%1%2_%3.png")
                                                       .arg(QString::fromLatin1(message.name))
                                                       .arg(largerFont ? QStringLiteral("_larger_font") : QString())
                                                       .arg(shown.screenWidth)));
        }
        box->buttons().front()->click();
    });
    platform.ShowMessage(message.text, message.icon);
    return shown;
}

// The text's lines laid out in a width as the label lays them out: the
// widest laid-out line and the height of them all. In no width at all, the
// widest is the longest word (a run of text without a break).
struct Laid {
    qreal widest = 0;
    qreal height = 0;
};

Laid LayOut(const ShownBox& shown, int width)
{
    Laid laid;
    QTextOption option;
    option.setWrapMode(shown.wordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    for (const QString& line : shown.text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, shown.font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine laidLine = layout.createLine(); laidLine.isValid(); laidLine = layout.createLine()) {
            laidLine.setLineWidth(width);
            laid.widest = std::max(laid.widest, laidLine.naturalTextWidth());
            laid.height += laidLine.height();
        }
        layout.endLayout();
    }
    return laid;
}

void ExpectEveryLineInside(const LongMessage& message, const ShownBox& shown)
{
    ASSERT_FALSE(shown.text.isEmpty());
    EXPECT_EQ(shown.text, QString::fromLatin1(message.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));

    // The box stays within three quarters of the screen unless its longest
    // word needs more, placed whole on the screen, and the label within
    // the box.
    const int besideLabel = shown.box.width() - shown.labelContents.width();
    const qreal longestWord = LayOut(shown, 0).widest;
    EXPECT_LE(shown.box.width(), std::max<qreal>(shown.screenWidth * 3 / 4, longestWord + besideLabel + 1));
    EXPECT_TRUE(shown.onScreen);
    EXPECT_GE(shown.label.left(), 0);
    EXPECT_LE(shown.label.right(), shown.box.width() - 1);
    EXPECT_LE(shown.label.bottom(), shown.box.height() - 1);

    // No laid-out line runs past the label's width, and the label is tall
    // enough for them all.
    const Laid laid = LayOut(shown, shown.labelContents.width());
    EXPECT_LE(laid.widest, shown.labelContents.width());
    EXPECT_LE(laid.height, shown.labelContents.height() + 1);

    // A line that fits in the widest box stays whole.
    const QFontMetrics metrics(shown.font);
    for (const QString& line : shown.text.split(QLatin1Char('\n'))) {
        const int advance = metrics.horizontalAdvance(line);
        if (advance + besideLabel <= shown.screenWidth * 3 / 4) {
            EXPECT_LE(advance, shown.labelContents.width()) << line.toStdString();
        }
    }
}

TEST(LongMessages, EveryLineShowsInsideTheBox)
{
    for (const LongMessage& message : kLongMessages) {
        SCOPED_TRACE(message.name);
        ExpectEveryLineInside(message, Show(message));
    }
}

// Qt sizes its box again when the layout asks (a new font or style): the
// box keeps its fit.
TEST(LongMessages, TheBoxKeepsItsFitWhenLaidOutAgain)
{
    for (const LongMessage& message : {kLongMessages[0], kLongMessages[4]}) {
        SCOPED_TRACE(message.name);
        ExpectEveryLineInside(message, Show(message, true));
    }
}

}  // namespace
}  // namespace kelvorin::gui::testing
