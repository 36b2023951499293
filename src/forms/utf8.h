#pragma once
// Character counting in UTF-8 text: lengths, caret positions and selections
// of text boxes count characters, not bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvorin::forms::utf8 {

std::int32_t Length(std::string_view text);
// Byte offset of the character at charIndex (clamped to the text's length).
std::size_t ByteOffset(std::string_view text, std::int32_t charIndex);
// The characters from start, count of them.
std::string Mid(std::string_view text, std::int32_t start, std::int32_t count);

}  // namespace kelvorin::forms::utf8
