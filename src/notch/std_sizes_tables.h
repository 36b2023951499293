#pragma once
// The standard sizes the picker offers: nominal items as the lists show them
// (with their leading blanks) and the net sizes in decimal inches, as texts
// inserted into the notch tool exactly as listed.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kelvorin::notch {

struct SizeItem {
    const char* item;
    const char* net;
};

// Sawn lumber: nine breadths "    2x" to "   16x".
std::span<const SizeItem> SawnBreadths();
// Sawn lumber: eleven depths "    4" to "   24".
std::vector<std::string> SawnDepthItems();
// The net depth at a depth position: 2x to 4x breadths (positions 0 to 2)
// take the dressed dimension-lumber sizes, wider breadths the timber sizes.
// Empty for a position outside either list.
std::string SawnNetDepth(int depthPosition, int breadthPosition);

enum class GlulamSpecies { NonSouthernPine, SouthernPine };

// Glued-laminated breadths: nine non-southern-pine, ten southern-pine.
std::span<const SizeItem> GlulamBreadths(GlulamSpecies species);

// Glued-laminated depths, whole laminations from the first: 1-1/2 in.
// laminations from 6 in. (non-southern pine), 1-3/8 in. from 5-1/2 in.
// (southern pine). The item is the depth as a whole number and a fraction
// ("   10-1/2"), the net value the decimal ("10.5").
struct GlulamDepth {
    std::string item;
    std::string net;
};
GlulamDepth GlulamDepthAt(GlulamSpecies species, int position);
std::vector<GlulamDepth> GlulamDepths(GlulamSpecies species, int count);

// How many depths the lists hold: the non-southern-pine list reaches 54 in.
// when the picker opens; a species option refills either list to 28.
inline constexpr int kOpeningGlulamDepths = 33;
inline constexpr int kOptionGlulamDepths = 28;

}  // namespace kelvorin::notch
