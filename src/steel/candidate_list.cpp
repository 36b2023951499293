#include "steel/candidate_list.h"

namespace kelvorin::steel {

// The list comes with the steel member check.
CandidateListRun LoadUp22(state::App& /*app*/) { return {}; }

}  // namespace kelvorin::steel
