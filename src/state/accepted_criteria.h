#pragma once
// The criteria that "OK Calculate" last accepted: a number for each
// acceptance and the criteria form's beam as it stood then.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvorin::state {

struct AcceptedCriteria {
    std::uint32_t number = 0;       // 0: nothing accepted since the last new beam
    std::uint32_t last_number = 0;  // the last number given, never given again
    std::vector<std::string> beam;  // the criteria form's beam at acceptance
};

}  // namespace kelvorin::state
