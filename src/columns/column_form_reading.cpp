/*
 * Reads Form18's controls by name: a box's text as a number through numbers::ReadNumber, or an
 * option's checked state.
 */
#include "columns/column_form_reading.h"

#include "numbers/number_reading.h"

namespace kelvorin::columns {

double ValueOf(forms::Form& form18, std::string_view box) { return numbers::ReadNumber(form18.Ctl(box).Text()); }

bool IsOn(forms::Form& form18, std::string_view control) { return form18.Ctl(control).IsChecked(); }

}  // namespace kelvorin::columns
