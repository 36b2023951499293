/*
 * Checks conversion between UTF-8 text and single-byte Windows-1252: characters that have a byte
 * convert both ways, anything else becomes question marks, and all 256 bytes survive a round trip.
 */
#include "files/text_1252.h"

#include <gtest/gtest.h>

namespace kelvorin::files {
namespace {

struct TextCase {
    const char* utf8;
    const char* bytes;
};

TEST(Windows1252, ConvertsCharactersThatHaveAForm)
{
    const TextCase cases[] = {
        {"AB 12", "AB 12"},
        {"é", "\xE9"},
        {"°", "\xB0"},
        {"€", "\x80"},
        {"“x”", "\x93x\x94"},
        {"Œ", "\x8C"},
        {"®", "\xAE"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(ToWindows1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(FromWindows1252(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Windows1252, CharactersWithoutAFormBecomeQuestionMarks)
{
    EXPECT_EQ(ToWindows1252("ā"), "?");
    EXPECT_EQ(ToWindows1252("a→b"), "a?b");
    EXPECT_EQ(ToWindows1252("😀"), "?") << "one character, one mark";
    EXPECT_EQ(ToWindows1252("\xC3"), "?") << "a cut sequence";
    // The mark count follows how the input is judged, not how long it is. The four-byte emoji is
    // one valid character and gives one mark, but these invalid bytes give one mark each.
    EXPECT_EQ(ToWindows1252("\xC0\xA9"), "??") << "an overlong form";
    EXPECT_EQ(ToWindows1252("\xED\xA0\x80"), "???") << "a surrogate";
}

TEST(Windows1252, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Every byte, including those the code page leaves without a character, must come back
    // unchanged. So FromWindows1252 must give each byte some UTF-8 form that ToWindows1252 maps
    // back to it.
    EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
}

}  // namespace
}  // namespace kelvorin::files
