#pragma once
// The classic printout fonts by the names users know them by, and the
// families with the same metrics that print in their place where they are
// not installed (Linux desktops alias them so: a page set in "Arial" prints
// in Liberation Sans, in the same widths).

#include <string>
#include <vector>

namespace kelvorin::platform {

// The installed families with each known name the printer can print in
// front, where it is not installed itself but one of its twins is.
std::vector<std::string> WithKnownNames(std::vector<std::string> families);

}  // namespace kelvorin::platform
