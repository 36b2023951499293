/*
 * Converts text between the program's UTF-8 and the one-byte-per-character record files. Decoding
 * gives each byte its own code point except 0x80 to 0x9F, which go through a 32-entry table;
 * encoding tries the direct ranges first and then searches the same table, so the two directions
 * agree. A strict UTF-8 reader feeds the encoder one code point, or one rejected byte, at a time.
 */
#include "files/text_1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kelvorin::files {

namespace {

// Code points of the bytes 0x80 to 0x9F; the unassigned ones keep their
// own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> ByteOf(char32_t codePoint)
{
    // Only code points below 0x80 or from 0xA0 to 0xFF map straight to a byte; any other is found
    // only if the table holds it, so anything above 0xFFFF never is.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t c)
{
    // Inputs come from CodePointOf, whose values all lie below 0x10000, so three bytes are the
    // most needed. Example: 0xE9 gives 0xC3, then 0x80 | 0x29 = 0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the UTF-8 sequence at text[pos]; advances pos past it. A
// malformed sequence gives nothing and advances one byte.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos)
{
    // pos moves past the lead at once and a rejection below leaves it there, so the continuation
    // bytes are read again as leads, each becoming its own "?".
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (pos + static_cast<std::size_t>(length - 1) > text.size())
        return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i - 1)]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // The smallest code point each length may hold. Example: 0xC0 0x80 decodes to 0 with length 2,
    // below 0x80, so it is refused; 0x80 then matches no lead pattern, and the pair gives two "?".
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[static_cast<std::size_t>(length)] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;  // overlong, beyond Unicode or a surrogate
    pos += static_cast<std::size_t>(length - 1);
    return c;
}

}  // namespace

std::string ToWindows1252(std::string_view utf8)
{
    std::string out;
    // Each step consumes at least one input byte and adds one output byte, so the output never
    // outgrows the input.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> c = NextCodePoint(utf8, pos);
        const std::optional<unsigned char> byte = c ? ByteOf(*c) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

std::string FromWindows1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes)
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(b)));
    return out;
}

}  // namespace kelvorin::files
