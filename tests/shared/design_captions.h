#pragma once
// Design captions: the texts a form's labels carry in its design ("Label61",
// "label107", "Label 5 BeamChoice"), which a user must never meet where the
// program should have written figures: on a record form, in a file, on the
// clipboard or on a printed page.

#include <regex>
#include <string_view>

namespace kelvorin::testing {

// A label's whole caption that the fill never wrote.
inline bool IsDesignCaption(std::string_view text)
{
    static const std::regex design("[Ll]abel ?[0-9]+.*");
    return std::regex_match(text.begin(), text.end(), design);
}
// Any design caption inside a longer text (a file, the clipboard, a page).
inline bool HoldsDesignCaption(std::string_view text)
{
    static const std::regex design("[Ll]abel ?[0-9]");
    return std::regex_search(text.begin(), text.end(), design);
}

}  // namespace kelvorin::testing
