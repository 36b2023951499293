#pragma once
// The slenderness and the allowable axial stress of a steel column by
// allowable stress design (AISC ASD E2-1 and E2-2).

namespace kelvorin::columns {

// K l / r as a Single, from the length in inches, K and the table's r as
// tabled (a Double). The quick picks and the check both take it from here,
// so a size offered at the 200 limit is a size the check passes.
float SteelSlenderness(float length, float ke, double radius);

// Fa in ksi, stored as a Single. Elastic buckling only when K l / r is
// greater than Cc: 12 π² E / (23 (Kl/r)²), π taken as 3.1416. Otherwise
// [1 − (Kl/r)² / 2Cc²] Fy over the factor of safety
// 5/3 + 3 (Kl/r) / 8Cc − (Kl/r)³ / 8Cc³. A fault escapes to the caller.
float AllowableAxialStress(float slenderness, float fy, float cc, float e);

// Required area P / 1000 / Fa in in² (P in lbs, Fa in ksi), as a Single.
float RequiredArea(float load, float fa);

}  // namespace kelvorin::columns
