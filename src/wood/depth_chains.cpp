/*
 * Returns read-only views of four fixed depth tables: the 1-1/2 in. and 1-3/8 in. glued-laminated
 * chains, the half-inch custom timber depths and the extra custom glulam depths. The tables have
 * static storage, so the spans stay valid for the whole run. Each entry pairs the nominal text
 * shown to the user with the net depth in inches, in ascending order.
 */
#include "wood/depth_chains.h"

#include <array>

namespace kelvorin::wood {
namespace {

// Each step is 1.5 in. deeper than the one before, from 7.5 to 54.
constexpr std::array<DepthStep, 32> kGlulam{{
    {"7-1/2", 7.5f},   {"9", 9.0f},       {"10-1/2", 10.5f}, {"12", 12.0f},     {"13-1/2", 13.5f},
    {"15", 15.0f},     {"16-1/2", 16.5f}, {"18", 18.0f},     {"19-1/2", 19.5f}, {"21", 21.0f},
    {"22-1/2", 22.5f}, {"24", 24.0f},     {"25-1/2", 25.5f}, {"27", 27.0f},     {"28-1/2", 28.5f},
    {"30", 30.0f},     {"31-1/2", 31.5f}, {"33", 33.0f},     {"34-1/2", 34.5f}, {"36", 36.0f},
    {"37-1/2", 37.5f}, {"39", 39.0f},     {"40-1/2", 40.5f}, {"42", 42.0f},     {"43-1/2", 43.5f},
    {"45", 45.0f},     {"46-1/2", 46.5f}, {"48", 48.0f},     {"49-1/2", 49.5f}, {"51", 51.0f},
    {"52-1/2", 52.5f}, {"54", 54.0f},
}};

// Each step is 1.375 in., from 9.625 to 30.25. This is the same list GlulamButtonCaption walks for
// Southern Pine laminations.
constexpr std::array<DepthStep, 16> kSouthernPineGlulam{{
    {"9-5/8", 9.625f},   {"11", 11.0f},       {"12-3/8", 12.375f}, {"13-3/4", 13.75f},
    {"15-1/8", 15.125f}, {"16-1/2", 16.5f},   {"17-7/8", 17.875f}, {"19-1/4", 19.25f},
    {"20-5/8", 20.625f}, {"22", 22.0f},       {"23-3/8", 23.375f}, {"24-3/4", 24.75f},
    {"26-1/8", 26.125f}, {"27-1/2", 27.5f},   {"28-7/8", 28.875f}, {"30-1/4", 30.25f},
}};

// The net depth is the nominal less 1/2 in.: "9" is 8.5 and "20" is 19.5.
constexpr std::array<DepthStep, 26> kCustomTimbers{{
    {"5", 4.5f},       {"5-1/2", 5.0f},   {"6-1/2", 6.0f},   {"7", 6.5f},       {"7-1/2", 7.0f},
    {"8-1/2", 8.0f},   {"9", 8.5f},       {"9-1/2", 9.0f},   {"10-1/2", 10.0f}, {"11", 10.5f},
    {"11-1/2", 11.0f}, {"12-1/2", 12.0f}, {"13", 12.5f},     {"13-1/2", 13.0f}, {"14-1/2", 14.0f},
    {"15", 14.5f},     {"15-1/2", 15.0f}, {"16", 15.5f},     {"16-1/2", 16.0f}, {"17", 16.5f},
    {"17-1/2", 17.0f}, {"18", 17.5f},     {"18-1/2", 18.0f}, {"19", 18.5f},     {"19-1/2", 19.0f},
    {"20", 19.5f},
}};

// Here the net depth equals the nominal depth.
constexpr std::array<DepthStep, 7> kCustomGlulamExtra{{
    {"7-1/4", 7.25f},
    {"9-1/4", 9.25f},
    {"9-1/2", 9.5f},
    {"11-1/4", 11.25f},
    {"11-7/8", 11.875f},
    {"14", 14.0f},
    {"16", 16.0f},
}};

}  // namespace

std::span<const DepthStep> GlulamChain()
{
    return kGlulam;
}

std::span<const DepthStep> SouthernPineGlulamChain()
{
    return kSouthernPineGlulam;
}

std::span<const DepthStep> CustomTimberDepths()
{
    return kCustomTimbers;
}

std::span<const DepthStep> CustomGlulamExtraDepths()
{
    return kCustomGlulamExtra;
}

}  // namespace kelvorin::wood
