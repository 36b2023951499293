#pragma once
// What a size step puts back when the check of the new size does not
// complete: the size texts it may have written, the shared results of the
// member before the step and the step buttons' enabled states. The report
// then still shows that member, under its own size.

#include <string>

#include "state/app.h"

namespace kelvorin::report {

class StepSnapshot {
public:
    explicit StepSnapshot(state::App& app);
    void Restore(state::App& app) const;

private:
    std::string form3_text1_, form3_text2_, form3_text3_;
    std::string form2_text6_, form2_text7_, form2_diam_;
    state::BeamLoads loads_;
    state::BeamAnalysisResults analysis_;
    state::MemberSection member_section_;
    state::DesignValues design_values_;
    state::AdjustmentFactors adjustment_factors_;
    state::SizeSearchState size_search_;
    state::StabilityState stability_;
    state::DesignChecks design_checks_;
    std::int16_t glb_multi_span_flag_ = 0;
    bool buttons_[4] = {};
};

}  // namespace kelvorin::report
