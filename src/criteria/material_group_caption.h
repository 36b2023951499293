#pragma once
// The criteria form's captions. The edition caption the in-grade check box
// writes differs in its blanks from the one the form's activation writes;
// without in-grade values every writer shows the plain caption.

#include <string>

#include "state/nds_edition.h"

namespace kelvorin::criteria {

inline constexpr const char* kPlainCaption = " Kelvorin Criteria Form 1";

std::string InGradeCaption(const state::NdsEdition& nds);

}  // namespace kelvorin::criteria
