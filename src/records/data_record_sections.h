#pragma once
// The sections of the data record fill, run in the order the fill lists
// them. Each writes, shows or hides every label it owns on every path, so
// that a record shown again never keeps anything of an earlier beam. A
// value that cannot be computed throws RecordFault. The check table and
// the banner take the member's verdict, judged once per fill.

#include <string>

#include "forms/form.h"
#include "state/app.h"
#include "wood/member_verdict.h"

namespace kelvorin::records {

// Project, ID, description, date and initials lines.
void FillHeaderLines(state::App& app, forms::Form& record);
// The selected member line.
void FillSelectedMember(state::App& app, forms::Form& record);
// The conditions line.
void FillConditions(state::App& app, forms::Form& record);
// The check table and the live-load rows beside it.
void FillCheckTable(state::App& app, const wood::MemberVerdict& verdict, forms::Form& record);
// Design values and the lateral support lines.
void FillDesignValues(state::App& app, forms::Form& record);
// Adjustment factors, stability rows, banner, Fc column, steel bearings.
void FillAdjustments(state::App& app, const wood::MemberVerdict& verdict, forms::Form& record);
// Span, reactions, moment, shear, deflection, bearing and camber rows.
void FillDataRows(state::App& app, forms::Form& record);
// The loads table.
void FillLoadsTable(state::App& app, forms::Form& record);
// Closes up the loads table of an overhanging beam.
void CompactLoadsTable(state::App& app, forms::Form& record);

}  // namespace kelvorin::records
