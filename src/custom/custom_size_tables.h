#pragma once
// The sizes "OK Test" accepts for custom wood values and for the two custom
// SCL products. Texts are compared whole and exactly: case counts and
// nothing is trimmed.

#include <string_view>

#include "forms/form.h"

namespace kelvorin::custom {

// Table W: the breadth is one the chosen breadth group offers (glued-
// laminated breadths follow SPG; a round timber takes any breadth).
bool WoodBreadthAccepted(forms::Form& form2, std::string_view breadth, std::string_view depth);

// Table T: a timber whose depth's value is below the least depth of its
// breadth (the breadth's whole number).
bool TimberDepthBelowBreadth(std::string_view breadth, std::string_view depth);

// Table P: a timber whose depth is near its breadth gets the Post & Timber note.
bool PostAndTimberPair(std::string_view breadth, std::string_view depth);

// Tables B, B-bare and D of the custom SCL products.
bool CustomSclBreadth(std::string_view breadth);
bool CustomSclBareBreadth(std::string_view breadth);
bool CustomSclDepth(std::string_view depth);

}  // namespace kelvorin::custom
