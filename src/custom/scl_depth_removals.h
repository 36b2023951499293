#pragma once
// The depths "OK Calc" takes off the SCL size buttons by product, after
// sizing: depths a product is not made in at a breadth.

#include <string_view>

namespace kelvorin::custom {

// Whether the caption of LVLbut(button) is removed for the product at
// this list index.
bool SclDepthRemoved(int product, int button, std::string_view depth);

}  // namespace kelvorin::custom
