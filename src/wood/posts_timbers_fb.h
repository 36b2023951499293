#pragma once
// Bending values of the posts-and-timbers sections: a standard timber whose
// depth is its breadth or 2 in. more takes the posts-and-timbers Fb of its
// grade instead of the beams-and-stringers value of the value table.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvorin::wood {

// True for the ten posts-and-timbers sections (net inches, compared
// exactly): 5.5 x 5.5, 5.5 x 7.5, 7.5 x 7.5, ... 13.5 x 15.5.
bool IsPostsAndTimbersSection(float breadth, float depth);

// The posts-and-timbers Fb (psi) of a member of size class "6x" and such a
// section whose grade is one of the 24 listed; empty otherwise, and the
// member keeps its table value. Custom-valued members never take it: the
// caller does not ask for them.
std::optional<std::int16_t> PostsAndTimbersFb(std::string_view size_class, float breadth, float depth,
                                              std::string_view species);

}  // namespace kelvorin::wood
