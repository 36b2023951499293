#pragma once
// The criteria that "OK Calculate" last accepted: a number for each
// acceptance and the criteria form's beam as it stood then.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/nds_edition.h"

namespace kelvorin::state {

struct AcceptedCriteria {
    std::uint32_t number = 0;       // 0: nothing accepted since the last new beam
    std::uint32_t last_number = 0;  // the last number given, never given again
    std::vector<std::string> beam;  // the criteria form's beam at acceptance
    std::optional<Nds> edition;     // the edition in force at acceptance
    // A change by the user, a criteria file or a calculation since the
    // acceptance; the form's own giving back of the loads as typed is none.
    bool edited = false;
};

}  // namespace kelvorin::state
