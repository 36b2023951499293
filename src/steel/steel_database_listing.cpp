/*
 * Holds the fixed lines of each family's size listing and shows the chosen family's listing as one
 * information message. LinesOf picks a table, DatabaseListing joins its lines with carriage
 * returns, and ShowSteelDatabase puts the text in a titled box. The family comes from FamilyShown,
 * which tests the options in the order W, S, C, MC, tube, plate, double plate. The tables are
 * local to this file and are used only to build that text.
 */
#include "steel/steel_database_listing.h"

#include <array>
#include <string_view>

#include "platform/message.h"
#include "steel/steel_family_options.h"

namespace kelvorin::steel {
namespace {

// Each line as the listing shows it, trailing blanks included.
constexpr std::array<std::string_view, 14> kWideFlange{
    "Wide Flange Steel database sizes in Kelvorin:",
    "W 5x 16,19 ",
    "W 6x 9,12,15,16,20,25 ",
    "W 8x 10,13,15,18,21,24,28,31,35,40,48,58,67 ",
    "W 10x 12,15,17,19,22,26,30,33,39,45,49,54,60,68,77,88,100,112 ",
    "W 12x 14,16,19,22,26,30,35,40,45,50,53,58,65,72,79,87,96,106,120,136 ",
    "W 14x 22,26,30,34,38,43,48,53,61,68,74,82,90,99,109,120,132,145,159,176,193,211 ",
    "W 16x 26,31,36,40,45,50,57,67,77,89,100 ",
    "W 18x 35,40,46,50,55,60,65,71,76,86,97,106,119,130,143,158,175",
    "W 21x 44,50,57,62,68,73,83,93,101,111,122,132,147,166",
    "W 24x 55,62,68,76,84,94,104,117,131,146,162,176,192,",
    "W 27x 84,94,102,114,129,146,161,178",
    "W 30x 90,99,108,116,124,132",
    "W 36x 170,210,230",
};

// The array size must equal the number of initializers: with fewer, the trailing entries are empty
// views that join as extra empty lines, and with more, the code does not compile.
constexpr std::array<std::string_view, 13> kStandard{
    "Standard Flange Steel database sizes in Kelvorin:",
    "S 3x  5.7, 7.5 ",
    "S 4x  7.7, 9.5 ",
    "S 5x  10, 14.75 ",
    "S 6x  12.5, 17.25 ",
    "S 7x  15.3, 20 ",
    "S 8x  18.4, 23",
    "S 10x  25.4, 35 ",
    "S 12x  31.8, 35, 40.8, 50",
    "S 15x  42.9, 50 ",
    "S 18x  54.7, 70",
    "S 20x  66, 75, 86, 96 ",
    "S 24x  80, 90, 100, 106, 121 ",
};

constexpr std::array<std::string_view, 11> kChannel{
    "Channel Steel database sizes in Kelvorin:",
    "C 3x  3.5, 4.1, 5, 6 ",
    "C 4x  4.5, 5.4, 7.25 ",
    "C 5x  6.7, 9 ",
    "C 6x  8.2, 10.5, 13 ",
    "C 7x  9.8, 12.25, 14.75 ",
    "C 8x  11.5, 13.75, 18.75 ",
    "C 9x  13.4, 15, 20 ",
    "C 10x  15.3, 20, 25, 30 ",
    "C 12x  20.7, 25, 30 ",
    "C 15x  33.9 ",
};

constexpr std::array<std::string_view, 11> kMiscChannel{
    "Miscellaneous Channel Steel database sizes in Kelvorin:",
    "MC 3x  7.1",
    "MC 4x  13.8 ",
    "MC 6x  6.5, 7, 12, 15.1, 16.3, 15.3, 18 ",
    "MC 7x  19.1, 22.7 ",
    "MC 8x  8.5, 18.7, 20, 21.4, 22.8 ",
    "MC 9x  23.9, 25.4 ",
    "MC 10x  22, 25, 28.5, 33.6, 41.1 ",
    "MC 12x  31, 35, 40, 45, 50 ",
    "MC 13x  31.8, 35, 40, 50 ",
    "MC 18x  42.7, 45.8, 51.9, 58 ",
};

// The empty entry after the thickness note becomes two carriage returns in a row, which shows as a
// blank line in the box.
constexpr std::array<std::string_view, 15> kTube{
    "Tube Steel database sizes in Kelvorin:",
    "Thickness, when available, are 3/16, 1/4, 5/16, 3/8, and 1/2 ",
    "",
    "T 4x  2x, 3x, 4x ",
    "T 5x  4x ",
    "T 6x  4x, 5x ",
    "T 7x  4x, 5x ",
    "T 8x  4x, 6x ",
    "T 9x  6x",
    "T 10x  4x, 6x, 8x ",
    "T 12x  4x, 6x, 8x",
    "T 14x  4x, 6x, 10x ",
    "T 16x  4x, 8x ",
    "T 18x  6x ",
    "T 20x  4x, 8x, 12x ",
};

// One table serves both plate families; its last entry is a single string made of two adjacent
// literals.
constexpr std::array<std::string_view, 8> kPlate{
    "Plate database sizes in Kelvorin (for flitch beams):",
    "Thickness are 1/4, 3/8, 1/2, 5/8, 3/4, 1 ",
    "",
    "Single Plates:",
    "PL 3x, PL 5x, PL 7x, PL 9x, PL 11x, PL 13-1/2x, PL 15-1/2x, PL 17-1/2x, PL 19-1/2x",
    "",
    "Double Plates:",
    "(2) PL 3x, (2) PL 5x, (2) PL 7x, (2) PL 9x, (2) PL 11x, (2) PL 13-1/2x, (2) PL 15-1/2x, (2) PL 17-1/2x, "
    "(2) PL 19-1/2x",
};

// Each table has static storage, so the returned span stays valid after the call.
std::span<const std::string_view> LinesOf(SteelFamily family)
{
    switch (family) {
    case SteelFamily::WideFlange: return kWideFlange;
    case SteelFamily::Standard: return kStandard;
    case SteelFamily::Channel: return kChannel;
    case SteelFamily::MiscChannel: return kMiscChannel;
    case SteelFamily::Tube: return kTube;
    case SteelFamily::Plate:
    case SteelFamily::DoublePlate: return kPlate;
    }
    // Reached only for a value outside the enumerators; the empty span joins to an empty text.
    return {};
}

}  // namespace

std::string DatabaseListing(SteelFamily family) { return platform::JoinMessageLines(LinesOf(family)); }

void ShowSteelDatabase(state::App& app)
{
    const std::optional<SteelFamily> family = FamilyShown(app);
    // With no option on, no box is shown at all, not even an empty one.
    if (!family) return;
    // Information icon, a single OK button and the fixed title around the joined listing.
    app.platform().ShowMessage(DatabaseListing(*family), platform::MsgIcon::Information, platform::MsgButtons::Ok,
                               {.title = kDatabaseTitle});
}

}  // namespace kelvorin::steel
