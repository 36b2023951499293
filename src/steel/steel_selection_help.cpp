/*
 * Holds the two help texts and wires them to the tip buttons: Command3D1 on the list frame and
 * Command3D2 beside the size entry. Each text is a table of lines joined by
 * platform::JoinMessageLines when its button is clicked. The empty entries give blank lines
 * between paragraphs.
 */
#include "steel/steel_selection_help.h"

#include <array>
#include <string_view>

#include "platform/message.h"

namespace kelvorin::steel {
namespace {

// Adding a line means raising the size 5. Fewer initialisers leave empty trailing entries, and
// more will not compile.
constexpr std::array<std::string_view, 5> kCandidateListHelp{
    "Lc and Lu lengths:",
    "",
    "W and S shapes are tested for the bonus of unbraced lengths less than Lc where Fb can be taken at 0.66Fy.  "
    "The Fb for shapes with unbraced lengths between Lc and Lu is taken at 0.60Fy.  All C shapes (Channels) are "
    "evaluated to Lu only and Fb is taken at 0.60Fy.  T Shapes (Tubes) all have depths less than 6 times their "
    "width and lateral bracing (except at supports) is not required.  Lateral unsupported length is evaluated up "
    "to the maximum Lu, as the special analysis for unbraced lengths beyond Lu is beyond the scope of Kelvorin.",
    "",
    "Section and shear percentages are the Actual beam properties divided by the Critical properties.  A "
    "percentage over 100% indicates an unacceptable ratio.",
};

// Thirteen entries: the format paragraph, a blank line and "Examples:", then five examples, each
// preceded by its own blank line.
constexpr std::array<std::string_view, 13> kSizeEntryHelp{
    "To manually edit the white text box you must enter your selection exactly in the correct format with spaces "
    "correctly located, the 'x' following the number without a space.  Of course the size must be a real "
    "manufactured size, and be in the Kelvorin database.  See your Kelvorin manual or Help for a list of database "
    "sizes.",
    "",
    "Examples:",
    "",
    "W 10x 22    'Depth x Weight'",
    "",
    "S 12x 40.8    'Depth x Weight'",
    "",
    "C 8x 13.75    'Depth x Weight'",
    "",
    "T 7x 5x 3/8    'Depth x Width x Thickness'",
    "",
    "(2) PL 9x 1/2  '(Quantity > 1) x Depth x Thickness'",
};

}  // namespace

// Both texts are joined again on each call, not cached.
std::string CandidateListHelpText() { return platform::JoinMessageLines(kCandidateListHelp); }

std::string SizeEntryHelpText() { return platform::JoinMessageLines(kSizeEntryHelp); }

void InstallSelectionHelp(state::App& app, forms::Form& form)
{
    // Each click builds its text afresh and shows it with ShowMessage's default icon.
    form.Ctl("Command3D1").on_click = [&app](forms::Control&) { app.platform().ShowMessage(CandidateListHelpText()); };
    form.Ctl("Command3D2").on_click = [&app](forms::Control&) { app.platform().ShowMessage(SizeEntryHelpText()); };
}

}  // namespace kelvorin::steel
