#include "steel/shape_table.h"

// The families and their rows are filled in with the steel shape table.
