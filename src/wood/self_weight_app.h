#pragma once
// The member loads step of the wood beam check over the application: the
// span and loads from the criteria form, the section, the self weight,
// and the reactions and moments with it.

#include "state/app.h"

namespace kelvorin::wood {

// Reads the load positions, overhang, uniform loads and span into the
// shared state, then writes S, A, I, SelfWeight, SelfWeightTotal, R1, R2,
// M, OverhangDesignMoment and TotalLoadWithSelfWeight for the member in
// MemberSection (a round member: Breadth is its diameter). An overhanging
// span of 0 throws numbers::ArithmeticError; the section and everything after
// it are then left as they were.
void ApplyMemberLoads(state::App& app, bool round_member);

}  // namespace kelvorin::wood
