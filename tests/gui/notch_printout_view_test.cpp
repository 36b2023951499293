// The notch report through the Qt printer: a passing tension notch
// calculated on the tool and printed to a PDF page for looking at.
//
// b 3.5, d 11.25, dn 9, Fv 180, V 2000 (NDS 2018): Vr' = (9 / 11.25)^2 x 180
// x 0.666667 x 31.5 = 2419 lb, V / Vr' = 82.67 %.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"
#include "gui/qt_printer.h"
#include "state/nds_edition.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class NotchPrintoutViewTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1280, 1024); }

    forms::Form& Tool() { return app.form("FormTessivane"); }
    // Entry goes through focus, select-all and paste, so whatever text the box already holds is
    // replaced, not added to.
    void Enter(const char* box, const std::string& text)
    {
        forms::Control& control = Tool().Ctl(box);
        user::Focus(control);
        user::Select(control, 0, static_cast<std::int32_t>(control.Text().size()));
        user::Paste(control, text);
    }
};

TEST_F(NotchPrintoutViewTest, APassingTensionNotchPrintsToAPdfPage)
{
    app.nds.SetFlag(state::Nds::E2018, -1);
    app.report.default_heading1 = "Kelvorin Structural Engineering";
    app.report.default_heading2 = "12 Main Street, Springfield";
    app.forms().Run([&] { Tool().Show(); });
    Enter("ProjectNameTV", "Garage addition");
    Enter("DescriptionTV", "Header over door");
    Enter("LocationTV", "North wall");
    Enter("MaxVtextbox", "2000");
    Enter("breadthtextbox", "3.5");
    Enter("depthtextbox", "11.25");
    user::ChooseItem(Tool().Ctl("SpecieCombo"), 0);
    Enter("Fvtextbox", "180");
    Enter("dnTextbox", "9");
    user::Click(Tool().Ctl("OKcalcCmd"));
    // These are fatal asserts, so printing is never tried on a calculation that did not give the
    // expected result.
    ASSERT_EQ(Tool().Ctl("CriticalfvLabel").Caption(), "2419");
    ASSERT_EQ(Tool().Ctl("RatioFvLabel").Caption(), "82.67");

    const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
    // Without KELVORIN_SHOT_DIR, the page goes to the system temp folder.
    const QString pdf = QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath("notch_report_page.pdf");
    // An old file is removed first, so the existence check below proves this print wrote the file.
    QFile::remove(pdf);
    QtPrinter printer;
    printer.SetOutputFile(pdf.toStdString());
    platform.UsePrinter(printer);
    // The queued choice asks for landscape and names the PDF as its output.
    platform.QueuePrintChoice(platform::PrintSetup{"", 1, platform::Orientation::Landscape, pdf.toStdString()});
    user::Click(Tool().Ctl("PrintCmd"));
    // The report leaves the printer in portrait even though the queued choice asked for landscape.
    EXPECT_EQ(printer.orientation(), platform::Orientation::Portrait);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 2000);
    // The print form used for the page is not left showing after printing.
    EXPECT_FALSE(app.form("TessivanePrintForm").Visible());
    Shoot(Tool(), "FormTessivane_printed");
}

}  // namespace
}  // namespace kelvorin::gui::testing
