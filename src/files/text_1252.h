#pragma once

#include <string>
#include <string_view>

namespace kelvorin::files {

// Record files hold 8-bit text in the Windows-1252 code page; the program
// holds UTF-8. One character is one byte in the file.

// UTF-8 to Windows-1252 bytes. A character with no 1252 form, and each
// byte of a malformed UTF-8 sequence, becomes "?".
std::string ToWindows1252(std::string_view utf8);

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) come back as the control
// characters of the same number, as the classic system reads them, so
// that they round-trip.
std::string FromWindows1252(std::string_view bytes);

}  // namespace kelvorin::files
