/*
 * Counts UTF-8 characters as bytes that are not continuation bytes, and maps a character index to
 * a byte offset with the same test. Malformed text is still counted without failing.
 */
#include "forms/utf8.h"

namespace kelvorin::forms::utf8 {
namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::int32_t Length(std::string_view text)
{
    std::int32_t count = 0;
    for (char c : text) {
        if (!IsContinuation(c)) ++count;
    }
    return count;
}

std::size_t ByteOffset(std::string_view text, std::int32_t charIndex)
{
    std::size_t offset = 0;
    std::int32_t seen = 0;
    while (offset < text.size()) {
        if (!IsContinuation(text[offset])) {
            if (seen == charIndex) return offset;
            ++seen;
        }
        ++offset;
    }
    // An index at or past the end (5 in a text of 3 characters) gives the text's size. A negative
    // index never matches and also gives the size.
    return text.size();
}

std::string Mid(std::string_view text, std::int32_t start, std::int32_t count)
{
    const std::size_t from = ByteOffset(text, start);
    // Both ends are clamped, so a count that runs past the end stops at the end of the text.
    const std::size_t to = ByteOffset(text, start + count);
    return std::string(text.substr(from, to - from));
}

}  // namespace kelvorin::forms::utf8
