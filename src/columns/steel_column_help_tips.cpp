/*
 * Attaches a fixed message to each of five help buttons on the steel column form: available sizes,
 * type and grade, tube size meaning, pipe size meaning, and column self weight. The two longer
 * texts are built from line arrays joined by JoinMessageLines, and the other three are single
 * strings. Each click shows its message through the platform, and nothing else on the form
 * changes.
 */
#include "columns/steel_column_help_tips.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/message.h"

namespace kelvorin::columns {
namespace {

constexpr std::array<std::string_view, 5> kSizes{
    "Steel Column sizes available are:", "", "Round Pipe all strengths:  3 inch to 6 inch diameter", "",
    "Square Tubes:  3x3, 4x4, 5x5, 6x6 and 8x8 in available thickness of 1/4, 3/8, and 1/2.  All columns are "
    "non-compact sections."};

constexpr std::array<std::string_view, 5> kGrades{
    "Type and Grade for steel columns:", "",
    "Steel Pipe Columns are unfilled columns manufactured at Fy = 36 ksi, ASTM A501.  An alternative, ASTM A53, Type "
    "E or S in Grade B may also be specified. It furnishes Fy = 35 ksi. AISC manual allows for A53 to be designed at "
    "stresses allowed for Fy = 36 ksi steel.",
    "",
    "Structural Tubing Columns are manufactured to Fy = 46 ksi per ASTM A500, in Grade B.  All tubes meet the "
    "requirements of non-compact sections."};

constexpr const char* kTubeSizes =
    "Square Tube Sizes are actual net outside dimensions and actual net wall thickness.";
constexpr const char* kPipeSizes =
    "Round Pipe column sizes are identified by their nominal outside diameter.  Their actual net outside dimension "
    "will be displayed in the Column Report below under 'Actual O. D.' in inches.";
constexpr const char* kSelfWeight =
    "Column self weight is ignored in Kelvorin calculations because it is negligible in regards to the allowable "
    "loads.";

// The text is moved into the lambda, so each handler owns its own message. app is captured by
// reference and must outlive the form's controls.
void Tip(state::App& app, forms::Form& form, const char* button, std::string text)
{
    form.Ctl(button).on_click = [&app, text = std::move(text)](forms::Control&) { app.platform().ShowMessage(text); };
}

}  // namespace

void InstallSteelColumnHelpTips(state::App& app, forms::Form& form)
{
    Tip(app, form, "Command3D7", platform::JoinMessageLines(kSizes));
    // This tip names no title of its own: the program's title shows.
    Tip(app, form, "Command3D1", platform::JoinMessageLines(kGrades));
    // The three single-line tips are turned into std::string at the call, so these constants need
    // no joining.
    Tip(app, form, "Command3D2", kTubeSizes);
    Tip(app, form, "Command3D3", kPipeSizes);
    Tip(app, form, "Command3D4", kSelfWeight);
}

}  // namespace kelvorin::columns
