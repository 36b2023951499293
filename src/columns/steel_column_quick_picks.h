#pragma once
// The quick picks of the steel column form: the first passing size of each
// pipe weight and the first three passing square tubes, in table order.

#include <string>
#include <vector>

#include "columns/steel_column_table.h"
#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

// Tests one row for the load, length and Ke of the column state, leaving
// its K l / r, Fy, Cc and Fa in the state. A fault escapes to the caller.
bool SteelRowOffered(state::App& app, int row);

// The first row of the family, from first_row on, that passes and whose
// name is none of the taken ones; -1 when there is none.
int FirstOfferedRow(state::App& app, const SteelColumnFamily& family, const std::vector<std::string>& taken);

// Captions the four pipe and tube buttons of the form; Label60 shows when
// every button is empty.
void SearchQuickPicks(state::App& app, forms::Form& form);

}  // namespace kelvorin::columns
