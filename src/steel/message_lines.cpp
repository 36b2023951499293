/*
 * Joins a table of message lines into one box text, with a carriage return between neighbours and
 * none after the last.
 */
#include "steel/message_lines.h"

namespace kelvorin::steel {

std::string JoinMessageLines(std::span<const std::string_view> lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\r';
        text += lines[i];
    }
    return text;
}

}  // namespace kelvorin::steel
