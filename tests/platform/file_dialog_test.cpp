/*
 * Tests the string helpers behind the file dialog and the message box, feeding them literal
 * strings and comparing the results; no dialog is shown. They cover splitting a bar-separated
 * filter string into description and pattern pairs, picking a filter by its index, turning
 * patterns into listing globs that match either case, adding a default extension, resolving the
 * chosen name against the start folder, and turning carriage returns into line feeds.
 */
#include "platform/file_dialog.h"

#include <gtest/gtest.h>

#include "platform/message.h"

namespace kelvorin::platform {
namespace {

// Descriptions and patterns alternate between bars, so a trailing description with no pattern
// after it, such as "Dangling", makes no filter.
TEST(FileDialogFilter, ParsesDescriptionAndPatternPairs)
{
    const std::vector<FileFilter> filters =
        ParseFilter("All Files (*.*)|*.*|Kelvorin Files (*.CRI)|*.CRI|");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].description, "All Files (*.*)");
    EXPECT_EQ(filters[0].patterns, "*.*");
    EXPECT_EQ(filters[1].description, "Kelvorin Files (*.CRI)");
    EXPECT_EQ(filters[1].patterns, "*.CRI");

    EXPECT_EQ(ParseFilter("Data (*.Dat)|*.Dat").size(), 1u) << "the closing bar is optional";
    EXPECT_EQ(ParseFilter("Data (*.Dat)|*.Dat|Dangling").size(), 1u);
    EXPECT_TRUE(ParseFilter("").empty());
}

// The index counts from one, so 2 picks position 1; both 0 and 3, which is past the end of two
// filters, fall back to position 0.
TEST(FileDialogFilter, IndexCountsFromOneAndFallsBackToTheFirst)
{
    const std::vector<FileFilter> filters = ParseFilter("A|*.*|B|*.CRI|");
    EXPECT_EQ(SelectedFilter(filters, 2), 1u);
    EXPECT_EQ(SelectedFilter(filters, 1), 0u);
    EXPECT_EQ(SelectedFilter(filters, 0), 0u);
    EXPECT_EQ(SelectedFilter(filters, 3), 0u);
}

// "*.*" becomes a bare "*"; each extension letter becomes a bracket of its two cases, and "; "
// splits a list into one glob per pattern.
TEST(FileDialogFilter, ListingPatternsMatchEitherCase)
{
    EXPECT_EQ(ListingPatterns("*.*"), std::vector<std::string>{"*"});
    EXPECT_EQ(ListingPatterns("*.CRI"), std::vector<std::string>{"*.[cC][rR][iI]"});
    EXPECT_EQ(ListingPatterns("*.SCo"), std::vector<std::string>{"*.[sS][cC][oO]"});
    EXPECT_EQ(ListingPatterns("*.bmp; *.jpg"),
              (std::vector<std::string>{"*.[bB][mM][pP]", "*.[jJ][pP][gG]"}));
}

struct ExtensionCase {
    const char* typed;
    const char* defaultExtension;
    const char* expected;
};

// Only the last path component is checked for a dot, and a leading dot on the default is not
// doubled; an empty default or a name ending in a slash is left as typed.
TEST(FileDialogDefaultExtension, IsAddedOnlyToANameWithoutOne)
{
    const ExtensionCase cases[] = {
        {"beam", "CRI", "beam.CRI"},
        {"beam.cri", "CRI", "beam.cri"},   // any case counts as an extension
        {"beam.txt", "CRI", "beam.txt"},   // another extension is kept
        {"/a.b/beam", "Wsc", "/a.b/beam.Wsc"},  // a dotted folder is no extension
        {"beam", ".Val", "beam.Val"},
        {"beam", "", "beam"},
        {"/a/dir/", "CRI", "/a/dir/"},
    };
    for (const ExtensionCase& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.typed, c.defaultExtension), c.expected) << c.typed;
}

// A relative answer is joined to the start folder and ".." is folded away, so "../beam.CRI" from
// /work/jobs lands in /work.
TEST(FileDialogPaths, RelativeAnswersLandInTheStartFolder)
{
    EXPECT_EQ(ResolveChosenPath("beam.CRI", "/work/jobs"), "/work/jobs/beam.CRI");
    EXPECT_EQ(ResolveChosenPath("../beam.CRI", "/work/jobs"), "/work/beam.CRI");
    EXPECT_EQ(ResolveChosenPath("/other/beam.CRI", "/work/jobs"), "/other/beam.CRI");
    EXPECT_EQ(FolderOf("/work/jobs/beam.CRI"), "/work/jobs");
    EXPECT_TRUE(IsWildcardName("*.CRI"));
    EXPECT_FALSE(IsWildcardName("beam.CRI"));
}

// A CR LF pair counts as one line end, while each lone CR becomes its own LF.
TEST(MessagePrompt, CarriageReturnsBecomeLineFeeds)
{
    EXPECT_EQ(WithLineFeeds("a\rb"), "a\nb");
    EXPECT_EQ(WithLineFeeds("a\r\rb"), "a\n\nb");
    EXPECT_EQ(WithLineFeeds("a\r\nb"), "a\nb");
    EXPECT_EQ(WithLineFeeds("a\r\n\r\nb\r"), "a\n\nb\n");
    EXPECT_EQ(WithLineFeeds("a\nb"), "a\nb");
}

}  // namespace
}  // namespace kelvorin::platform
