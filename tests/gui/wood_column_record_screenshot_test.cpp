// The wood column data record on screen with a record in it, saved as a
// screenshot to look at.

#include <utility>

#include "app_view_fixture.h"

namespace kelvorin::gui::testing {
namespace {

// Every case sets the Form19 labels straight, so the record on screen comes from these captions
// and not from a column calculation.
class WoodColumnRecordView : public AppViewTest {};

TEST_F(WoodColumnRecordView, RecordOfABuiltUpColumn)
{
    UseScreen(1280, 1024);
    forms::Form& record = app.form("Form19");
    // Each pair names one label of the record and the caption it shows, covering the heading, the
    // member line, the loads, the results and the notes.
    const std::pair<const char*, const char*> captions[] = {
        {"Label1", "Acme Engineering"}, {"Label2", "Structural Calculations"}, {"Label3", "Smith Residence"},
        {"Label4", "Garage post"}, {"Label5", "P-1"}, {"Label6", "Prepared by: JS"}, {"Label7", "Date: 12/12/2026"},
        {"Label10", "  (3) 2x 6 DF-L #2         Nailed Built-Up Wood Column"},
        {"Label59", " NDS 2018, Using values for 2x and 4x solid sawn, Dimension Lumber."},
        {"Label12", "Laminate built-up nailed columns per NDS 15.3.3.1 or per local code."},
        {"Label15", "6000"}, {"Label17", "8.0"}, {"Label19", "0.0"}, {"Label23", "8.0"}, {"Label29", "24.75"},
        {"Label30", "1.0"}, {"Label60", "0"}, {"Label61", "96"}, {"Label71", "1.00"}, {"Label75", "0.8"},
        {"Label76", "0.3"}, {"Label77", "1877"}, {"Label86", "4.5 inches"}, {"Label36", "21"}, {"Label38", "242"},
        {"Label81", "24.75"}, {"Label50", "682"}, {"Label82", "8.8"}, {"Label40", "OK"}, {"Label51", "OK"},
        {"Label83", "OK"}, {"Label41", "42%"}, {"Label52", "35%"}, {"Label84", "36%"}, {"Label48", "1350"},
        {"Label49", "1.6"}, {"Label54", "682"}, {"Label55", "1.60"}, {"Label67", "1.10"}, {"Label68", "1.00"},
        {"Label69", "1.00"}, {"Label70", "1.00"}, {"Label80", "0.459"},
        {"Label66", "Note: A wood plate under this column must have an Fc value, perpendicular to the grain, "
                    "greater than 242 psi."},
        {"SheathNote", "ATTENTION: This column is required to be laterally stabilzed on at least one face by "
                       "securing full"},
        {"Sheathnote2", "height sheathing applied to a side Parallel to the build-up nails."},
    };
    // The captions are written inside Run, as the program itself would write them, before the form
    // is shown.
    app.forms().Run([&] {
        for (const auto& [label, text] : captions) record.Ctl(label).SetCaption(text);
    });
    // A record read from a file stays as it is when the form shows.
    app.printing.wood_column_record_on_form = true;
    app.forms().Run([&] { record.Show(); });
    ASSERT_TRUE(record.Visible());
    // Label15 still reads "6000" after Show, so showing the form with the flag set left the
    // written record in place.
    EXPECT_EQ(record.Ctl("Label15").Caption(), "6000");
    // A picture of no more than two colours fails, such as a window drawn as plain background with
    // nothing on it.
    EXPECT_GT(Colours(Picture(record)), 2);
    Shoot(record);
}

}  // namespace
}  // namespace kelvorin::gui::testing
