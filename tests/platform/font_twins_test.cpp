// The printer's font list by the names users know: a classic printout font
// that is not installed is offered where a family with its metrics is, and
// prints in that family's shapes (Liberation Sans for Arial, Liberation Mono
// for Courier New, Liberation Serif for Times New Roman; Arimo, Cousine and
// Tinos likewise).

#include <gtest/gtest.h>

#include "platform/font_twins.h"

namespace kelvorin::platform {
namespace {

TEST(FontTwins, AKnownNameComesToTheFrontWhereOnlyItsTwinIsInstalled)
{
    struct Case {
        const char* name;
        std::vector<std::string> installed;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        {"Liberation Sans", {"DejaVu Sans", "Liberation Sans"}, {"Arial", "DejaVu Sans", "Liberation Sans"}},
        {"Arimo", {"Arimo", "DejaVu Sans"}, {"Arial", "Arimo", "DejaVu Sans"}},
        {"all three Liberation families",
         {"Liberation Mono", "Liberation Sans", "Liberation Serif"},
         {"Arial", "Courier New", "Times New Roman", "Liberation Mono", "Liberation Sans", "Liberation Serif"}},
        {"Arial installed too", {"Arial", "Liberation Sans"}, {"Arial", "Liberation Sans"}},
        {"no twin installed", {"DejaVu Sans", "Nimbus Sans"}, {"DejaVu Sans", "Nimbus Sans"}},
        {"no fonts", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithKnownNames(c.installed), c.offered);
    }
}

}  // namespace
}  // namespace kelvorin::platform
