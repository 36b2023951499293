#include "records/blank_record.h"

#include <string_view>

namespace kelvorin::records {
namespace {

// Per record kind, its form and a label that every fill and every load of
// that form writes, with the caption the design gives it.
struct RecordMark {
    std::string_view form;
    std::string_view label;
    std::string_view design_caption;
};

RecordMark MarkOf(state::RecordKind kind)
{
    switch (kind) {
    case state::RecordKind::WoodColumn: return {"Form19", "Label12", "Label12"};    // second conditions line
    case state::RecordKind::SteelColumn: return {"Form23", "Label12", "Label12"};   // the Kl/r sentence
    case state::RecordKind::Stud: return {"Form28", "Label49", ""};                 // "Status: ..."
    case state::RecordKind::Beam: break;
    }
    return {"Form6", "Label61", "Label61"};  // the span value
}

}  // namespace

std::string_view RecordFormOf(state::RecordKind kind) { return MarkOf(kind).form; }

bool RecordIsBlank(state::App& app, state::RecordKind kind)
{
    const RecordMark mark = MarkOf(kind);
    if (!app.forms().IsLoaded(mark.form)) return true;
    return app.form(mark.form).Ctl(mark.label).Caption() == mark.design_caption;
}

bool RefuseBlankRecord(state::App& app, state::RecordKind kind)
{
    if (!RecordIsBlank(app, kind)) return false;
    app.platform().ShowMessage(kNoDataOnRecord);
    return true;
}

}  // namespace kelvorin::records
