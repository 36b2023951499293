/*
 * Builds the fixed lists the member side offers: the sawn species and the glued-laminated
 * combinations. The one breadth-dependent species entry and the Fv unit caption both switch at
 * kTimberBreadth. Each call returns a fresh vector or string.
 */
#include "notch/notch_member_lists.h"

namespace kelvorin::notch {

std::vector<std::string> SawnSpecies(double breadth)
{
    // The comparison includes 5.0 itself, so a 5 in. breadth already gets "Eastern Spruce", while
    // 4.9 gets "Eastern Softwoods".
    return {"Douglas Fir-Larch",
            "Douglas Fir-Larch (North)",
            "Douglas Fir-South",
            "Hem-Fir",
            "Hem-Fir (North)",
            "Red Oak",
            "White Oak",
            "Spruce-Pine-Fir",
            "Spruce-Pine-Fir (South)",
            "Southern Pine",
            "Mixed Southern Pine",
            "Eastern Hem-Tamarack",
            breadth >= kTimberBreadth ? "Eastern Spruce" : "Eastern Softwoods",
            "Eastern White Pine",
            "Western Cedars",
            "Western Woods"};
}

std::vector<std::string> GlulamCombinations()
{
    // "GLB 22F-v3 DF/DF" stands twice, as the list has always offered it.
    return {"GLB 16F-v3 DF/DF", "GLB 16F-v6 DF/DF", "GLB 16F-v8 DF/DF", "GLB 20F-v3 DF/DF", "GLB 20F-v7 DF/DF",
            "GLB 22F-v3 DF/DF", "GLB 22F-v3 DF/DF", "GLB 22F-v8 DF/DF", "GLB 24F-v4 DF/DF", "GLB 24F-v8 DF/DF",
            "GLB 16F-v3 SP/SP", "GLB 16F-v5 SP/SP", "GLB 20F-v3 SP/SP", "GLB 22F-v3 SP/SP", "GLB 24F-v3 SP/SP",
            "GLB 24F-v5 SP/SP", "GLB 24F-v6 SP/SP"};
}

std::string FvUnitCaption(bool glulam, double breadth)
{
    if (glulam) return "psi";
    // Uses the same threshold as the species list: a 6 in. breadth reads "psi, TIMBER" and 3.5
    // reads "psi, DIMENSION". A glu-lam member ignores breadth.
    return breadth >= kTimberBreadth ? "psi, TIMBER" : "psi, DIMENSION";
}

}  // namespace kelvorin::notch
