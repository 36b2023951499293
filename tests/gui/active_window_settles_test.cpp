// One active window after the user's last action, under a real window
// manager: the program and the window manager agree on it and stay so,
// and the program goes idle. Each road ends where the program shows one
// window while another of its windows stays on screen (the report header
// over its record, the selection form beside the criteria form after a
// message box): the window manager then reports the window it falls back
// on while the program's own request is on its way, and neither may answer
// the other without end.
//
// The active window is read from the root window's _NET_ACTIVE_WINDOW, as
// a pager reads it: twenty samples over two seconds must all name the
// expected form's window. Message boxes are real windows here, answered a
// moment after they show, as a user reads and presses the first button.
// CMake runs these tests under Xvfb and Openbox where both are installed;
// on the off-screen platform of the other runs they are skipped.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

// Seconds of processor time this process has used.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The window the window manager names active on the root window, 0 for none.
WId RootActiveWindow()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    if (!xprop.waitForFinished(2000)) return 0;
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    const qsizetype hash = out.indexOf(QLatin1Char('#'));
    if (hash < 0) return 0;
    bool ok = false;
    const WId id = out.mid(hash + 1).trimmed().section(QLatin1Char(','), 0, 0).toULongLong(&ok, 16);
    return ok ? id : 0;
}

class ActiveWindowSettlesTest : public AppViewTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        UseScreen(screen.width(), screen.height());
        platform.SetResponder({[](const platform::MessageRequest& request) { return ShowAndPressFirst(request); },
                               [](platform::FileDialogKind, const platform::FileDialogRequest&,
                                  const std::string&) { return std::optional<std::string>("settles"); },
                               {}});
        app.forms().Run([&] { app.form("Form1").Show(); });
        Pause();
    }

    // A real message box on screen, its first button pressed once the
    // window manager has shown it.
    static platform::MsgAnswer ShowAndPressFirst(const platform::MessageRequest& request)
    {
        const bool yesNo = request.buttons == platform::MsgButtons::YesNo ||
                           request.buttons == platform::MsgButtons::YesNoCancel;
        QMessageBox box(QMessageBox::Information, QStringLiteral("Kelvorin"),
                        QString::fromStdString(request.prompt),
                        yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
        QTimer::singleShot(400, &box, [&box] { box.done(0); });
        box.exec();
        return yesNo ? platform::MsgAnswer::Yes : platform::MsgAnswer::Ok;
    }

    // A user's pause between two actions: the window system's answers come in.
    static void Pause() { QTest::qWait(600); }

    void Click(forms::Control& control)
    {
        user::Click(control);
        Pause();
    }
    void Type(forms::Control& box, const char* text)
    {
        user::Focus(box);
        user::Paste(box, text);
    }
    // The user brings a window in front by its title bar (or Alt+Tab): the
    // window manager activates it.
    void BringInFront(const char* form)
    {
        FormWindow* window = view.WindowOf(app.form(form));
        ASSERT_NE(window, nullptr) << form;
        window->windowHandle()->requestActivate();
        Pause();
        ASSERT_EQ(app.forms().ActiveForm(), &app.form(form)) << "the runtime did not follow the window manager";
    }

    // Within a second of the last action the form's window is the active
    // one, and stays so for two seconds with the program idle.
    void ExpectSettlesOn(const char* form)
    {
        FormWindow* window = view.WindowOf(app.form(form));
        ASSERT_NE(window, nullptr) << form;
        QTest::qWait(1000);
        const double processorBefore = ProcessorSeconds();
        QElapsedTimer wall;
        wall.start();
        int samplesElsewhere = 0;
        for (int sample = 0; sample < 20; ++sample) {
            if (RootActiveWindow() != window->winId()) ++samplesElsewhere;
            QTest::qWait(100);
        }
        const double processorUsed = ProcessorSeconds() - processorBefore;
        const double wallSeconds = wall.elapsed() / 1000.0;
        EXPECT_EQ(samplesElsewhere, 0) << form << " was not the active window in every sample";
        EXPECT_EQ(app.forms().ActiveForm(), &app.form(form));
        // Idle but for the sampling itself.
        EXPECT_LT(processorUsed, 0.25 * wallSeconds)
            << "the program was busy for " << processorUsed << " s of " << wallSeconds << " s";
    }

    forms::Control* TubeCaptioned(const std::string& caption)
    {
        for (forms::Control* tube : app.form("Form10").Array("TubeCol"))
            if (tube->Caption() == caption) return tube;
        return nullptr;
    }

    // A column of the material typed on the column criteria form: load,
    // actual height, unbraced heights; "OK Calculate".
    void CalculateColumn(const char* material, std::initializer_list<std::pair<const char*, const char*>> boxes)
    {
        Click(app.form("Form1").Ctl("MnuColDesign"));
        forms::Form& criteria = app.form("Form18");
        Click(criteria.Ctl(material));
        for (const auto& [box, text] : boxes) Type(criteria.Ctl(box), text);
        Click(criteria.Ctl("CmdOK"));
    }

    // The steel column record with its report header open over it.
    void SteelColumnRecordWithItsHeader()
    {
        CalculateColumn("SteelButton", {{"cReacText", "40000"}, {"cHTtext", "12"}, {"cD1text", "1.25"}});
        forms::Control* tube = TubeCaptioned("4 x 4 x 1/4");
        ASSERT_NE(tube, nullptr);
        Click(*tube);
        Click(app.form("Form10").Ctl("PrintPreviewbutton"));
        Click(app.form("Form23").Ctl("MnuPrintColumn"));
        ASSERT_TRUE(app.form("Form7").Visible());
        BringInFront("Form23");
    }
};

TEST_F(ActiveWindowSettlesTest, SteelColumnRecordGoesToItsCriteriaWithTheHeaderOpen)
{
    SteelColumnRecordWithItsHeader();
    Click(app.form("Form23").Ctl("MnuCriteria"));
    ExpectSettlesOn("Form18");
}

TEST_F(ActiveWindowSettlesTest, SteelColumnRecordGoesBackToItsSelectionWithTheHeaderOpen)
{
    SteelColumnRecordWithItsHeader();
    Click(app.form("Form23").Ctl("backmnu"));
    ExpectSettlesOn("Form10");
}

TEST_F(ActiveWindowSettlesTest, WoodColumnRecordGoesToItsCriteriaWithTheHeaderOpen)
{
    CalculateColumn("WoodButton", {{"cReacText", "12000"}, {"cHTtext", "10"}, {"cD1text", "10"}, {"cD2text", "10"}});
    Click(app.form("Form20").Ctl("ColDep", 2));  // 6x6
    Click(app.form("Form20").Ctl("CmdColReportOK"));
    Click(app.form("Form19").Ctl("MnuPrint"));
    ASSERT_TRUE(app.form("Form7").Visible());
    BringInFront("Form19");
    Click(app.form("Form19").Ctl("MnuBack"));
    ExpectSettlesOn("Form18");
}

// "OK Test" on the selection form after the span was typed over: the
// message box closes, the program brings the criteria form in front while
// the window manager falls back on the selection form.
TEST_F(ActiveWindowSettlesTest, SelectionFormSendsTheUserToCalculateFirst)
{
    forms::Form& criteria = app.form("Form1");
    Type(criteria.Ctl("Span"), "14");
    Type(criteria.Ctl("UNIF"), "100");
    Click(criteria.Ctl("CmdOK"));
    Click(app.form("Form3").Ctl("ht", 0));
    Click(app.form("Form3").Ctl("CmdOK"));
    Click(app.form("Form5").Ctl("Command2"));
    Click(app.form("Form6").Ctl("Command1"));
    Click(app.form("Form7").Ctl("Command1"));  // saved, and on to the criteria form
    ASSERT_TRUE(criteria.Visible());
    Click(criteria.Ctl("CmdOK"));
    Click(app.form("Form6").Ctl("MnuCriteria"));
    Type(criteria.Ctl("Span"), "16");
    BringInFront("Form3");
    Click(app.form("Form3").Ctl("ht", 1));
    Click(app.form("Form3").Ctl("CmdOK"));
    ExpectSettlesOn("Form1");
}

}  // namespace
}  // namespace kelvorin::gui::testing
