#pragma once
// A message box text kept as a table of lines: each line ends with a
// carriage return (no line feed) but the last, so an empty line in the
// table is two carriage returns in a row.

#include <span>
#include <string>
#include <string_view>

namespace kelvorin::steel {

std::string JoinMessageLines(std::span<const std::string_view> lines);

}  // namespace kelvorin::steel
