#pragma once
// The report header form's boxes from the record in hand: the selection,
// the heading lines, project, description and ID, and the diagram box.

#include "state/app.h"

namespace kelvorin::records {

// Fills the boxes when a record was handed over since the last fill, or
// when what the last fill read has changed since (another beam calculated
// into the record form, a record loaded over it); otherwise the user's
// edits stay. The activation and the commands that print, save or copy the
// boxes ask it, so that they act on the record that stands when they run.
void FillHeaderFromRecordInHand(state::App& app);

}  // namespace kelvorin::records
