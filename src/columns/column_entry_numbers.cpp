/*
 * Decides whether a criteria box holds a number, allowing commas only as thousands separators in
 * the whole part and testing the comma-free text with numbers::IsNumeric.
 */
#include "columns/column_entry_numbers.h"

#include <algorithm>
#include <string>

#include "numbers/number_reading.h"

namespace kelvorin::columns {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits grouped in threes after a first group of one to three.
bool IsGroupedWholePart(std::string_view whole)
{
    const std::size_t first = whole.find(',');
    if (first == 0 || first > 3) return false;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // From the first comma, every fourth place must be a comma. For "36,000", first is 2,
        // places 3 to 5 are digits and (6 - 2) % 4 == 0 passes; "1,6" fails that length check.
        const bool separatorPlace = i >= first && (i - first) % 4 == 0;
        if (separatorPlace ? whole[i] != ',' : !IsDigit(whole[i])) return false;
    }
    return (whole.size() - first) % 4 == 0;
}

}  // namespace

bool IsNumericEntry(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return numbers::IsNumeric(text);
    // The whole part: the digits and commas from the first digit on.
    const std::size_t start = text.find_first_of("0123456789");
    // A comma before any digit, as in ",5", is refused.
    if (start == std::string_view::npos || start > comma) return false;
    const std::size_t end = std::min(text.find_first_not_of("0123456789,", start), text.size());
    // A comma after the whole part, as in "1.5,0", is refused.
    if (text.find(',', end) != std::string_view::npos) return false;
    if (!IsGroupedWholePart(text.substr(start, end - start))) return false;
    std::string plain(text);
    plain.erase(std::remove(plain.begin() + static_cast<std::ptrdiff_t>(start),
                            plain.begin() + static_cast<std::ptrdiff_t>(end), ','),
                plain.begin() + static_cast<std::ptrdiff_t>(end));
    return numbers::IsNumeric(plain);
}

}  // namespace kelvorin::columns
