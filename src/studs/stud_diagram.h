#pragma once
// The stud diagram of the stud data record: the stud with the axial load R
// onto its top and the three wind load zones A, B and C stacked to its
// left, hatched, each marked where it begins and ends up the stud.

#include "forms/drawing.h"

namespace kelvorin::studs {

// The picture's place on the record form and on the printed page, twips.
inline constexpr float kDiagramLeft = 1380;
inline constexpr float kDiagramTop = 7680;
inline constexpr float kDiagramWidth = 2295;
inline constexpr float kDiagramHeight = 3975;

// The drawing in its own twips (kDiagramWidth x kDiagramHeight).
forms::Drawing StudDiagram();

}  // namespace kelvorin::studs
