/*
 * Copies the criteria form's load box texts into the shared calculated-boxes record and marks the
 * record as taken.
 */
#include "statics/calculated_load_boxes.h"

namespace kelvorin::statics {
namespace {

// Reads index i of the named control array into texts[i] for i from 0 to N-1, so the record
// array's length sets how many boxes are read.
template <std::size_t N>
void Copy(forms::Form& criteria, const char* name, std::array<std::string, N>& texts)
{
    for (std::size_t i = 0; i < N; ++i) {
        texts[i] = criteria.Ctl(name, static_cast<std::int16_t>(i)).Text();
    }
}

}  // namespace

void KeepCalculatedLoadBoxes(state::App& app)
{
    forms::Form& criteria = app.form("Form1");
    state::CalculatedLoadBoxes& boxes = app.loads.calculated_boxes;
    Copy(criteria, "PT", boxes.point_loads);
    Copy(criteria, "LPT", boxes.point_live_loads);
    Copy(criteria, "DIS", boxes.point_distances);
    Copy(criteria, "PAR", boxes.partial_loads);
    Copy(criteria, "LPAR", boxes.partial_live_loads);
    Copy(criteria, "BEGP", boxes.partial_starts);
    Copy(criteria, "ENDP", boxes.partial_ends);
    boxes.inc_uniform_load = criteria.Ctl("IncUnifTL").Text();
    boxes.inc_uniform_live_load = criteria.Ctl("IncUnifLL").Text();
    // Set only after every text has been copied.
    boxes.taken = true;
}

}  // namespace kelvorin::statics
