#pragma once
// The criteria form's caption as the in-grade check box writes it. It
// differs in its blanks from the caption the form's activation writes.

#include <string>

#include "state/nds_edition.h"

namespace kelvorin::criteria {

std::string InGradeCaption(const state::NdsEdition& nds);

}  // namespace kelvorin::criteria
