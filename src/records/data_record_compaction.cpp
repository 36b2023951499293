// Closes up the loads table of an overhanging beam: the two overhang rows
// of each list move up to follow the last span row in use.

#include <array>
#include <span>

#include "records/data_record_sections.h"
#include "records/record_text.h"

namespace kelvorin::records {
namespace {

// The labels of one row: load, live load, then the position columns.
using Row = std::array<const char*, 4>;

constexpr std::array<Row, 6> kPointRows{{
    {"Label79", "Label119", "Label85", nullptr},
    {"Label80", "Label120", "Label86", nullptr},
    {"Label81", "Label121", "Label87", nullptr},
    {"Label82", "Label122", "Label88", nullptr},
    {"Label83", "Label123", "Label89", nullptr},
    {"Label84", "Label124", "Label90", nullptr},
}};

constexpr std::array<Row, 5> kPartialRows{{
    {"Label91", "Label125", "Label96", "Label101"},
    {"Label92", "Label126", "Label97", "Label102"},
    {"Label93", "Label127", "Label98", "Label103"},
    {"Label94", "Label128", "Label99", "Label104"},
    {"Label95", "Label129", "Label100", "Label105"},
}};

bool InUse(const RecordLabels& labels, const Row& row)
{
    return !labels.Get(row[0]).empty() || !labels.Get(row[1]).empty();
}

void Move(RecordLabels& labels, const Row& from, const Row& to)
{
    for (std::size_t column = 0; column < from.size() && from[column] != nullptr; ++column) {
        labels.Set(to[column], labels.Get(from[column]));
    }
    for (std::size_t column = 0; column < from.size() && from[column] != nullptr; ++column) {
        labels.Empty(from[column]);
    }
}

// The last two rows are the overhang rows; they follow the last span row
// in use. Empty span rows above it stay.
void Compact(RecordLabels& labels, std::span<const Row> rows)
{
    const std::size_t spanRows = rows.size() - 2;
    std::size_t lastInUse = 0;  // 1-based; 0 when no span row is in use
    for (std::size_t row = spanRows; row >= 1; --row) {
        if (InUse(labels, rows[row - 1])) {
            lastInUse = row;
            break;
        }
    }
    if (lastInUse == spanRows) return;
    Move(labels, rows[spanRows], rows[lastInUse]);
    Move(labels, rows[spanRows + 1], rows[lastInUse + 1]);
}

}  // namespace

void CompactLoadsTable(state::App& app, forms::Form& record)
{
    if (!On(app.form("Form1").Ctl("OHbutton"))) return;
    RecordLabels labels(record);
    Compact(labels, kPointRows);
    Compact(labels, kPartialRows);
}

}  // namespace kelvorin::records
