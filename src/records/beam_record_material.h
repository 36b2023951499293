#pragma once
// The parts of a beam data record that follow the member's material. A wood
// member and a steel flitch plate bear on wood: their bearing rows are
// areas, and the column of compression perpendicular to grain (Fc) has its
// headings. A rolled steel shape bears on its web: its bearing rows are
// lengths, with no Fc column. The fill takes the material from the beam in
// hand; a record read back from its file, which has no field for it, from
// its steel flag and its conditions line, which names a flitch plate.

#include <string_view>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::records {

enum class RecordMaterial { Wood, FlitchPlate, RolledSteel };

// The conditions line's words after the size of a single and of a double
// flitch plate.
inline constexpr std::string_view kSinglePlateText = " in., plus 2x wood sistered each side";
inline constexpr std::string_view kDoublePlateText = " in., 2x center, plus 2x wood sistered each side";

// The beam last calculated: its steel flag and the criteria form's plates.
RecordMaterial MaterialInHand(state::App& app);
// A record read from its file: its steel flag and its conditions line.
RecordMaterial MaterialOfSavedRecord(bool steel, std::string_view conditions);

// "Min Bearing Area", "Wood Bearing Area" or "Min Bearing Length".
const char* BearingCaption(RecordMaterial material);
// " in" and the superscript two after an area, " in." after a length.
const char* BearingUnit(RecordMaterial material);
// The headings of the Fc column shown over wood, hidden over a rolled shape.
void ShowFcPerpHeadings(forms::Form& record, RecordMaterial material);

}  // namespace kelvorin::records
