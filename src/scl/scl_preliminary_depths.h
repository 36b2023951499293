#pragma once
// The preliminary depths of the SCL breadth buttons: from bending alone,
// the first depth of the product's button series whose section reaches
// 12 M / (Fb CD Cr) for the breadth beside each button. These tables are
// the buttons' own, not the product data the SCL check uses.

#include <optional>
#include <string>

#include "state/app.h"
#include "wood/wood_beam_check_outcome.h"

namespace kelvorin::scl {

inline constexpr const char* kPreliminaryDepthError = "Error in LVLtest";

// The breadth of a button's label text, in.; a text the buttons' table
// does not hold counts as 0.00001 in.
float ButtonBreadth(const std::string& label);

// The depth text the product's button series gives for the required depth
// q (in.); none below 1.5 in. or at and beyond the series' last bound.
std::optional<std::string> ButtonSeriesDepth(int product, double q);
// The same from the custom products' depth box series.
std::optional<std::string> CustomBoxSeriesDepth(double q);

// Writes Fb, CD and Cr from Form2.Text1, Form1.Dur and Form1.Rep, a depth
// caption on each of Form2's five LVLbut buttons and, for the two custom
// products, a depth for 3.5 in. into Text7. A button whose depth cannot be
// worked out gets none, with "Error in LVLtest" once; the run goes on and
// then reports failure.
wood::CheckOutcome SizeSclButtonsPreliminarily(state::App& app);

}  // namespace kelvorin::scl
