/*
 * Maps the wet and incised boxes to one of three factor sets, and gives each set its titles.
 */
#include "columns/wood_column_service_factors.h"

namespace kelvorin::columns {

ServiceFactors ServiceFactorsIn(bool wet, bool incised)
{
    // Without incising the set is WetService, whatever wet holds.
    if (!incised) return ServiceFactors::WetService;
    return wet ? ServiceFactors::WetServiceAndIncising : ServiceFactors::Incising;
}

ServiceFactorTitles TitlesOf(ServiceFactors factors)
{
    switch (factors) {
    case ServiceFactors::Incising: return {"CiE", "CiFc", "Ci Incised"};
    case ServiceFactors::WetServiceAndIncising: return {"CmCiE", "CmCiFc", "Cm Wet, Ci Incised"};
    case ServiceFactors::WetService: break;
    }
    // Returns the wet service titles, reached by WetService breaking out of the switch.
    return {"Wet CmE", "Wet CmFc", "Cm Wet Use"};
}

}  // namespace kelvorin::columns
