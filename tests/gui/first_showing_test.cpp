// Where each form's window first stands through the Qt view, on a screen of
// 1024 x 768 pixels: 15360 x 11520 twips at 15 twips to the pixel. W and H
// are the form's outer size in twips (its design's client area with the
// frame, title bar and menu bar).
//
// "Automatically Center User Forms" on, for a form the program centres:
//   left = (15360 - W) / 2,  top = max(0, 11520 / 2 x 0.85 - H / 2) = max(0, 4896 - H / 2).
// A form the program does not centre, and every form with the setting off,
// opens where its design puts it; a design that gives no Left and Top puts
// it in the middle of the screen:
//   left = (15360 - W) / 2,  top = max(0, (11520 - H) / 2).
// The start-up form always stands where the centring puts it, setting or not.
// Pixels are twips / 15; a half pixel may round either way, so places are
// compared within one pixel. The place is the window frame's top left, also
// under a window manager that frames the window after it shows (the test
// FirstShowingUnderAWindowManager runs these cases so where Xvfb and
// Openbox are installed).
//
// Example, the criteria form Form1, W 13440, H 8145: left = 960 twips = 64 px;
// top on = 4896 - 4072.5 = 823.5 twips = 54.9 px, top off = 1687.5 twips = 112.5 px.

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <set>

#include "app_view_fixture.h"

namespace kelvorin::gui::testing {
namespace {

struct FirstShowing {
    const char* form;
    float width;   // twips
    float height;  // twips
    QPoint centred;    // pixels, centring on
    QPoint uncentred;  // pixels, centring off
};

void PrintTo(const FirstShowing& row, std::ostream* out) { *out << row.form; }

// clang-format off
const FirstShowing kFirstShowings[] = {
    // centred by the program when the setting is on
    {"Form1",  13440, 8145,  {64, 55},   {64, 113}},
    {"Form2",  10635, 7665,  {158, 71},  {158, 129}},
    {"Form3",  9120,  7425,  {208, 79},  {208, 137}},
    {"Form4",  4680,  1665,  {356, 271}, {356, 329}},
    {"Form5",  10890, 8880,  {149, 30},  {149, 88}},
    {"Form6",  9960,  10410, {180, 0},   {180, 37}},   // 4896 - 5205 < 0
    {"Form7",  9600,  7080,  {192, 90},  {192, 148}},
    {"Form11", 9300,  4080,  {202, 190}, {202, 248}},
    {"Form15", 6120,  4725,  {308, 169}, {308, 227}},
    {"Form16", 6375,  6600,  {300, 106}, {300, 164}},
    {"Form22", 9120,  7605,  {208, 73},  {208, 131}},
    {"Form24", 5400,  3345,  {332, 215}, {332, 273}},
    {"Form25", 3120,  3855,  {408, 198}, {408, 256}},
    {"Form10", 10080, 7425,  {176, 79},  {176, 137}},
    {"Form18", 10560, 7425,  {160, 79},  {160, 137}},
    {"Form19", 9270,  7950,  {203, 61},  {203, 119}},
    {"Form20", 9480,  6825,  {196, 99},  {196, 157}},
    {"Form23", 9480,  7665,  {196, 71},  {196, 129}},
    {"FormTessivane", 11640, 7905, {124, 63}, {124, 121}},
    // the start-up form places itself
    {"Form8",  6120,  4905,  {308, 163}, {308, 163}},
    // not centred by the program: the middle of the screen
    {"Form9",  8715,  7770,  {222, 125}, {222, 125}},
    {"Form12", 10350, 7965,  {167, 119}, {167, 119}},
    {"Form13", 9480,  7605,  {196, 131}, {196, 131}},
    {"Form17", 6525,  3420,  {295, 270}, {295, 270}},
    {"Form21", 9360,  4635,  {200, 230}, {200, 230}},
    {"Form28", 4800,  3600,  {352, 264}, {352, 264}},
    {"TessivanePrintForm", 4800, 3600, {352, 264}, {352, 264}},
    {"StdSizesForm", 5040, 5145, {344, 213}, {344, 213}},  // top 212.5
};
// clang-format on

class FirstShowingTest : public AppViewTest, public ::testing::WithParamInterface<FirstShowing> {
protected:
    void SetUp() override { UseScreen(1024, 768); }

    // The form shown for the first time with the setting given. The
    // criteria form is loaded first: its load reads the program defaults,
    // which switch centring on, and the load location diagram reads its span.
    forms::Form& ShowFirst(bool centring)
    {
        forms::Form& form1 = app.form("Form1");
        app.forms().Run([&] { form1.Ctl("Span").SetText("12"); });
        app.session.center_forms_flag = centring ? -1 : 0;
        if (std::string_view(GetParam().form) == "Form23") AddSteelReport();
        forms::Form& form = *app.forms().Find(GetParam().form);
        app.forms().Run([&] { form.Show(); });
        return form;
    }

    // The steel selection form's size, grade panel and report, which the
    // steel column record reads when it shows, where its design does not
    // hold them yet.
    void AddSteelReport()
    {
        forms::Form& pick = app.form("Form10");
        app.forms().Run([&] {
            if (!pick.Has("StlColSizeText")) pick.Add(forms::ControlKind::TextBox, "StlColSizeText");
            for (const char* label : {"StlColGrade", "Label19", "Label21", "Label22", "Label23", "Label24", "Label25",
                                      "Label26", "Label27", "Label28", "Label29", "Label30", "Label31", "Label32",
                                      "Label34", "Label35", "Label37", "Label38", "Label39"})
                if (!pick.Has(label)) pick.Add(forms::ControlKind::Label, label);
        });
    }

    // The 1024 x 768 screen with the form's window where it stands, to see
    // the place (the off-screen platform's own screen has another size).
    void ShootOnScreen(const forms::Form& form, const QString& name)
    {
        const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        FormWindow* window = view.WindowOf(form);
        QPixmap screen(1024, 768);
        screen.fill(QColor(0, 96, 128));
        QPainter painter(&screen);
        painter.drawPixmap(window->pos() - QGuiApplication::primaryScreen()->geometry().topLeft(), window->grab());
        painter.end();
        EXPECT_TRUE(screen.save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG"));
    }

    void ExpectPlace(const forms::Form& form, QPoint expected)
    {
        const FirstShowing& row = GetParam();
        EXPECT_EQ(form.Width(), row.width);
        EXPECT_EQ(form.Height(), row.height);
        const FormWindow* window = view.WindowOf(form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        const auto place = [window] { return window->pos() - QGuiApplication::primaryScreen()->geometry().topLeft(); };
        const auto near = [&] {
            return std::abs(place().x() - expected.x()) <= 1 && std::abs(place().y() - expected.y()) <= 1;
        };
        // A window manager frames and places the window a moment later.
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            // Without a frame in time the place is compared as it stands.
            (void)QTest::qWaitFor([window] { return !window->windowHandle()->frameMargins().isNull(); }, 1500);
            QTest::qWait(200);
        }
        EXPECT_TRUE(near()) << place().x() << "," << place().y() << " for " << expected.x() << "," << expected.y();
    }
};

TEST_P(FirstShowingTest, CentringOn)
{
    const forms::Form& form = ShowFirst(true);
    ExpectPlace(form, GetParam().centred);
    if (std::string(GetParam().form) == "Form12") ShootOnScreen(form, "Form12_first_showing");
}

TEST_P(FirstShowingTest, CentringOff)
{
    ExpectPlace(ShowFirst(false), GetParam().uncentred);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, FirstShowingTest, ::testing::ValuesIn(kFirstShowings),
                         [](const ::testing::TestParamInfo<FirstShowing>& info) { return info.param.form; });

TEST_F(AppViewTest, TheFirstShowingTableHoldsEveryForm)
{
    std::set<std::string> registered;
    for (const forms::Form* form : app.forms().Forms()) registered.insert(form->Name());
    std::set<std::string> listed;
    for (const FirstShowing& row : kFirstShowings) listed.insert(row.form);
    EXPECT_EQ(listed, registered);
}

}  // namespace
}  // namespace kelvorin::gui::testing
