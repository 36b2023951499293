/*
 * Finds, for each breadth a column type offers, the shallowest listed depth that passes the column
 * check, and writes its nominal depth as the caption of that breadth's button. BreadthTrialsOf
 * supplies the breadths and depths, and SearchColumnSizes evaluates them in order into one shared
 * results record, search.last. NonePasses reads the captions afterwards.
 */
#include "columns/wood_column_search.h"

#include <algorithm>

#include "columns/column_verdict.h"

namespace kelvorin::columns {

// Each depth list runs shallow to deep, and the search relies on that order to stop at the first
// pass. ColumnType::None yields no trials, so the search gets no buttons.
std::vector<BreadthTrial> BreadthTrialsOf(ColumnType type, bool beam_and_stringer)
{
    const std::vector<double> dimension_depths{3.5, 5.5, 7.25, 9.25};
    // Beams and stringers: the timber depths of a beam and stringer size (a
    // 6x10, stood either way).
    const auto stringer_depths = [](double breadth) {
        std::vector<double> depths;
        for (const double depth : {5.5, 7.5, 9.5})
            if (IsBeamAndStringerSize(breadth, depth)) depths.push_back(depth);
        return depths;
    };
    switch (type) {
    case ColumnType::Solid2x4x:
        return {{0, 1.5, dimension_depths}, {1, 3.5, dimension_depths}};
    case ColumnType::Nailed:
    case ColumnType::Bolted:
        return {{1, 3.0, dimension_depths}, {2, 4.5, dimension_depths}, {3, 6.0, dimension_depths},
                {4, 7.5, dimension_depths}};
    case ColumnType::Solid6x:
        if (beam_and_stringer)
            return {{2, 5.5, stringer_depths(5.5)}, {3, 7.5, stringer_depths(7.5)}, {4, 9.5, stringer_depths(9.5)}};
        return {{2, 5.5, {5.5, 7.5}}, {3, 7.5, {5.5, 7.5, 9.5}}, {4, 9.5, {7.5, 9.5}}};
    case ColumnType::None:
        break;
    }
    return {};
}

// Matches by exact equality, so only the literal depths of the lists above map. Any other value,
// 7.0 for example, gives the empty caption.
std::string NominalDepthCaption(double depth)
{
    if (depth == 3.5) return "4";
    if (depth == 5.5) return "6";
    if (depth == 7.25 || depth == 7.5) return "8";
    if (depth == 9.25 || depth == 9.5) return "10";
    return "";
}

// Returns true as well when buttons is empty, since all_of holds over an empty range.
bool ColumnSearch::NonePasses() const
{
    return std::ranges::all_of(buttons, [&](int button) { return captions[button].empty(); });
}

void SearchColumnSizes(const ColumnCriteria& column, ColumnSearch& search)
{
    const std::vector<BreadthTrial> trials = BreadthTrialsOf(column.type, column.beam_and_stringer);
    // Captions are not cleared here, so a breadth where no depth passes keeps whatever caption it
    // already had.
    search.buttons.clear();
    for (const BreadthTrial& trial : trials) search.buttons.push_back(trial.button);

    // Every size overwrites this one record, so after the loop it holds the values of the last
    // size evaluated, passing or not.
    state::ColumnResults& values = search.last;
    values.column_cf1 = 1;
    values.column_cf2 = 1;
    SetUpColumn(column, values);
    for (const BreadthTrial& trial : trials) {
        for (const double depth : trial.depths) {
            const Slenderness ratio = SlendernessOf(values, trial.breadth, depth);
            const float slenderness = std::max(ratio.r1, ratio.r2);
            // A depth over the limit is passed over: a deeper one may be within it.
            if (!SlendernessWithinLimit(slenderness)) continue;
            EvaluateColumnSize(column, trial.breadth, depth, values);
            if (JudgeColumn(slenderness, values.column_fc_actual, values.column_fc_prime).Passes()) {
                search.captions[trial.button] = NominalDepthCaption(depth);
                // Stops at the first passing depth, which is the shallowest one because of the
                // list order.
                break;
            }
        }
    }
}

}  // namespace kelvorin::columns
