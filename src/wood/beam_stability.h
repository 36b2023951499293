#pragma once
// Beam stability factor CL of a bending member braced at intervals, for
// the span and for the overhang, of the member under test and of its next
// smaller standard depth. Lengths in inches unless noted, stresses in psi.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message.h"
#include "state/nds_edition.h"
#include "state/wood_stability.h"

namespace kelvorin::wood {

inline constexpr const char* kNoEditionMessage = "NDS Version not found for stability calc";

// The loads that decide the effective length: box values, and the box
// texts that the overhang patterns compare as typed.
struct StabilityLoads {
    double uniform = 0;                // UNIF, plf
    std::array<double, 6> points{};    // PT(0) to PT(5), lb
    std::array<double, 5> partials{};  // PAR(0) to PAR(4), plf
    std::string partial_end3_text;     // ENDP(3)
    std::string partial_end4_text;     // ENDP(4)
    double partial_end4 = 0;           // ENDP(4), ft
    std::string point_at4_text;        // DIS(4)
    std::string point_at5_text;        // DIS(5)
};

struct StabilityInput {
    double span_unbraced = 0;      // ft, the span's unbraced length box
    double overhang_unbraced = 0;  // ft, the overhang's unbraced length box
    bool overhanging = false;      // the "Overhanging (OH)" span type
    StabilityLoads loads;
    float depth = 0;  // d; the next smaller depth for that routine
    float breadth = 0;
    std::string_view size_class;  // "GLB" takes KbE 0.61 and E'min 0.5285 E'
    float e_prime = 0;            // million psi
    float fb_star = 0;            // psi
    bool mel_lumber = false;      // custom MEL values
    bool msr_lumber = false;      // custom MSR values
    std::optional<state::Nds> edition;
    float span_length = 0;      // ft
    float overhang_length = 0;  // ft
};

enum class StabilityEnd {
    Completed,
    NoEdition,  // no edition in force: the span done by the KbE rule, the overhang left at 1
    Failed,     // an arithmetic fault; the fields hold what they had at the fault
};

struct StabilityNotice {
    std::string text;
    platform::MsgIcon icon = platform::MsgIcon::None;
};

// How a run ended and the messages it has for the user, in order.
struct StabilityRun {
    StabilityEnd end = StabilityEnd::Completed;
    std::vector<StabilityNotice> notices;
};

// Writes every StabilityState field but FbStar and the two next-smaller
// factors. Both unbraced lengths 0 end at once with both factors 1.
StabilityRun ComputeBeamStability(const StabilityInput& input, state::StabilityState& stability);

// The same rules with input.depth the next smaller depth; writes only
// CLNextSmaller and OverhangCLNextSmaller. Without an edition the KbE rule
// applies and nothing is said.
StabilityRun ComputeSmallerBeamStability(const StabilityInput& input, state::StabilityState& stability);

// Whether ComputeBeamStability would warn of the missing edition: no
// edition in force and an unbraced length given.
bool WarnsOfMissingEdition(double span_unbraced, double overhang_unbraced, const state::NdsEdition& nds);

}  // namespace kelvorin::wood
