#pragma once
// The parts of Form20 that its design installs, each in a file of its own.

#include "columns/wood_column_service_factors.h"
#include "columns/wood_column_sizing.h"
#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

// The 22 report labels in the order they are blanked.
inline constexpr const char* kColumnReportLabels[] = {"Label19", "Label21", "Label29", "Label39", "Label45", "Label65",
                                                      "Label25", "Label3",  "Label4",  "Label27", "Label31", "Label33",
                                                      "Label35", "Label37", "Label41", "Label43", "Label47", "Label49",
                                                      "Label55", "Label56", "Label57", "Label58"};

inline constexpr int kColumnPickRows = 5;

// Whether an option or check box of the column criteria form is on.
bool CriteriaOn(forms::Form& criteria, const char* name);

// Load and activation: the rows and texts by the column type of Form18.
void InstallColumnPickShowing(state::App& app, forms::Form& form);
// The depth buttons, the pick boxes and "Update Report".
void InstallColumnPick(state::App& app, forms::Form& form);
// The menus, " Add Notes", "OK  Select Member" and the close box.
void InstallColumnPickMenus(state::App& app, forms::Form& form);

// "OK  Select Member" and the record menu, enabled and disabled together.
void EnableColumnRecord(forms::Form& form, bool enabled);
// The caption of "Update Report" bold while the report is to be brought up
// to date.
void MarkReportStale(forms::Form& form, bool stale);

// The titles of the two service factor boxes, by the factors they show.
void TitleServiceFactors(forms::Form& form, ServiceFactors factors);
// Empty boxes are titled by the factors the column criteria form's wet use
// and incised boxes now call for, so that an emptied report never keeps the
// titles of the column it was.
void TitleEmptyServiceFactors(state::App& app, forms::Form& form);

// Fills the report labels from the results of the picked size; a fault
// escapes to the caller.
void FillColumnReport(state::App& app, forms::Form& form);
// The same, trapped: a fault shows its message and leaves the report blank
// and the record out of reach.
ColumnCheckEnd FillReportTrapped(state::App& app, forms::Form& form);

}  // namespace kelvorin::columns
