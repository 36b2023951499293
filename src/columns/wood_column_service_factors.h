#pragma once
// The wet service and incising factors a wood column's values carry, by the
// column criteria form's " Cm  Wet Use " and " Ci  Incised" boxes, and how
// the selection form's factor boxes and the data record's row title them.

namespace kelvorin::columns {

// Incised alone, the values are the incising factors; wet and incised, the
// products of both; otherwise the wet service factors (1.00 when dry).
enum class ServiceFactors { WetService, Incising, WetServiceAndIncising };

ServiceFactors ServiceFactorsIn(bool wet, bool incised);

struct ServiceFactorTitles {
    const char* for_e;   // the selection form's factor for E
    const char* for_fc;  // the selection form's factor for Fc
    const char* row;     // the data record's row of both
};

ServiceFactorTitles TitlesOf(ServiceFactors factors);

}  // namespace kelvorin::columns
