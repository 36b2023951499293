// The steel column data record on screen with a record in it, saved as a
// screenshot to look at.

#include <utility>

#include "app_view_fixture.h"

namespace kelvorin::gui::testing {
namespace {

class SteelColumnRecordView : public AppViewTest {};

TEST_F(SteelColumnRecordView, RecordOfASquareTube)
{
    UseScreen(1280, 1024);
    forms::Form& record = app.form("Form23");
    const std::pair<const char*, const char*> captions[] = {
        {"Label1", "Acme Engineering"}, {"Label2", "Structural Calculations"}, {"Label3", "Smith Warehouse"},
        {"Label4", "Dock column"}, {"Label5", "C-3"}, {"Label6", "Prepared by: JS"}, {"Label7", "Date: 12/12/2026"},
        {"Label10", "5 x 5 x 1/2   ASTM A500 Grade B"}, {"Label59", "Actual outside dimensions:  5 inches"},
        {"Label12", "Loading is concentric on a primary column member.  Maximum Kl/r is 200.  "},
        {"Label15", "60,000"}, {"Label17", "12.50"}, {"Label19", "20"}, {"Label23", "20"}, {"Label29", "8.4"},
        {"Label60", "46,000"}, {"Label61", "28.43"}, {"Label30", "1.00"}, {"Label71", "8.4"}, {"Label75", "111.5"},
        {"Label76", "1.80"}, {"Label77", "29"}, {"Label36", "133"}, {"Label39", "200"}, {"Label40", "OK"},
        {"Label41", "67%"}, {"Label50", "7.2"}, {"Label38", "8.4"}, {"Label81", "8.4"}, {"Label82", "7.1"},
        {"Label51", "OK"}, {"Label52", "85%"}, {"Label83", "OK"}, {"Label84", "85%"},
    };
    app.forms().Run([&] {
        for (const auto& [label, text] : captions) record.Ctl(label).SetCaption(text);
    });
    // A record read from a file stays as it is when the form shows.
    app.printing.steel_column_record_on_form = true;
    app.forms().Run([&] { record.Show(); });
    ASSERT_TRUE(record.Visible());
    EXPECT_EQ(record.Ctl("Label15").Caption(), "60,000");
    EXPECT_GT(Colours(Picture(record)), 2);
    Shoot(record);
}

}  // namespace
}  // namespace kelvorin::gui::testing
