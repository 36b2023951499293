#pragma once
// "OK Test" for a maker's SCL product tests a size only when the product is
// made in it: the breadth must match a breadth label (or be a 1-1/2x
// breadth for the products that take one), and a size rule must list the
// depth for the product and breadth.

#include <string_view>

#include "custom/scl_size_rules.h"
#include "state/app.h"

namespace kelvorin::custom {

enum class SclSizeVerdict { Accepted, BreadthRefused, DepthRefused };

// With the breadth labels as the product's choice leaves them; a product
// index without labels of its own (-1, 23, 24) admits no breadth.
SclSizeVerdict AcceptSclSize(int productIndex, std::string_view breadth, std::string_view depth);

// With the breadth labels as they stand on the form.
SclSizeVerdict AcceptSclSize(int productIndex, std::string_view breadth, std::string_view depth,
                             const SclBreadthCaptions& labels);

// The size of Form2's Text6 and Text7 for the product chosen in its list,
// against its breadth labels LVLab. On refusal: the beep, the message that
// names the breadth or the depth, the focus to that box; false. Nothing else
// changes. "OK Test" runs it for the makers' products only.
bool CheckSclSizeForTest(state::App& app);

}  // namespace kelvorin::custom
