/*
 * Puts the classic font names in front of an installed family list when a name is missing but one
 * of its metric twins is installed. kTwins is scanned in table order, so the added names keep that
 * order ahead of the installed families.
 */
#include "platform/font_twins.h"

#include <algorithm>
#include <array>

namespace kelvorin::platform {
namespace {

struct FontTwins {
    const char* known;
    std::array<const char*, 2> twins;
};

// In the order they come to the front of the list.
constexpr std::array<FontTwins, 3> kTwins{{
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Courier New", {"Liberation Mono", "Cousine"}},
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
}};

bool Holds(const std::vector<std::string>& families, const std::string& name)
{
    return std::find(families.begin(), families.end(), name) != families.end();
}

}  // namespace

std::vector<std::string> WithKnownNames(std::vector<std::string> families)
{
    std::vector<std::string> known;
    for (const FontTwins& font : kTwins) {
        // An installed known name is left where it is and not added a second time.
        if (Holds(families, font.known)) continue;
        if (std::any_of(font.twins.begin(), font.twins.end(),
                        [&families](const char* twin) { return Holds(families, twin); })) {
            known.emplace_back(font.known);
        }
    }
    // For example, {"Arimo", "Tinos"} becomes {"Arial", "Times New Roman", "Arimo", "Tinos"}.
    families.insert(families.begin(), known.begin(), known.end());
    return families;
}

}  // namespace kelvorin::platform
