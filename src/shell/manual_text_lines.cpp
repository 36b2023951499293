/*
 * Turns each LF in a manual text into a CRLF pair.
 */
#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {

std::string ManualLines(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // Inserts '\r' before each '\n', so "a\nb" becomes "a\r\nb". A text that already has
        // "\r\n" would come out with "\r\r\n".
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return lines;
}

}  // namespace kelvorin::shell::manual
