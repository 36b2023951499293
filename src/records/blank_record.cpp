#include "records/blank_record.h"

#include <algorithm>
#include <string_view>

#include "records/data_record_layout.h"

namespace kelvorin::records {
namespace {

// The label every fill and every load writes: the span value.
constexpr std::string_view kSpanValue = "Label61";

std::string_view DesignCaptionOf(std::string_view name)
{
    const auto labels = DataRecordLabels();
    const auto found =
        std::find_if(labels.begin(), labels.end(), [name](const DataRecordLabel& l) { return l.name == name; });
    return found == labels.end() ? std::string_view() : found->caption;
}

}  // namespace

bool BeamRecordIsBlank(state::App& app)
{
    if (!app.forms().IsLoaded("Form6")) return true;
    return app.form("Form6").Ctl(kSpanValue).Caption() == DesignCaptionOf(kSpanValue);
}

bool RefuseBlankBeamRecord(state::App& app)
{
    if (!BeamRecordIsBlank(app)) return false;
    app.platform().ShowMessage(kNoDataOnRecord);
    return true;
}

}  // namespace kelvorin::records
