// Form20's load and activation: the pick rows and the two texts follow the
// column type and the value group chosen on the column criteria form.

#include <array>
#include <string>

#include "columns/wood_column_selection_parts.h"
#include "shell/form_centring.h"

namespace kelvorin::columns {
namespace {

// Written into Label6 on every activation.
constexpr const char* kOrientationNote = "If D1 and D2 do not match your intended orientation to the beam and "
                                         "unbraced length, return to form 1 and "
                                         "reverse entries for D1 and D2.";

// Row i pairs the breadth caption for ColWid(i) with whether ColDep(i) is visible. Both arrays
// have kColumnPickRows entries in the same order.
struct PickRows {
    std::array<const char*, kColumnPickRows> breadths;
    std::array<bool, kColumnPickRows> shown;
};

// Built-up columns use rows 1 to 4 for two to five plies, and row 0 is hidden.
constexpr PickRows kBuiltUpRows{{"", "(2) 2x", "(3) 2x", "(4) 2x", "(5) 2x"}, {false, true, true, true, true}};
constexpr PickRows kDimensionRows{{"2x", "4x", "", "", ""}, {true, true, false, false, false}};
constexpr PickRows kPostAndTimberRows{{"", "", "6x", "8x", "10x"}, {false, false, true, true, true}};
// A solid column outside post and timber shows only rows 2 and 4, the 6x and 10x breadths.
constexpr PickRows kSolidRows{{"", "", "6x", "", "10x"}, {false, false, true, false, true}};

// The rows of the column type, tested in the form's order; none: unchanged.
const PickRows* RowsOfColumnType(forms::Form& criteria)
{
    // Nailed or bolted is tested first, so a built-up option wins over the solid options. If none
    // is on, nullptr leaves the rows as last shown.
    if (CriteriaOn(criteria, "CNailedButton") || CriteriaOn(criteria, "CBoltedButton")) return &kBuiltUpRows;
    if (CriteriaOn(criteria, "cSolid4xbutton")) return &kDimensionRows;
    if (CriteriaOn(criteria, "CSolidButton"))
        return CriteriaOn(criteria, "TimberButton") ? &kPostAndTimberRows : &kSolidRows;
    return nullptr;
}

void ShowPickRows(forms::Form& form, forms::Form& criteria)
{
    const PickRows* rows = RowsOfColumnType(criteria);
    if (rows == nullptr) return;
    for (int i = 0; i < kColumnPickRows; ++i) {
        // Control indices are 16-bit, so the loop index is narrowed for Ctl.
        const auto index = static_cast<std::int16_t>(i);
        form.Ctl("ColWid", index).SetCaption(rows->breadths[i]);
        form.Ctl("ColDep", index).SetVisible(rows->shown[i]);
    }
}

std::string DimensionTypeText(forms::Form& criteria)
{
    // Returns an empty text when none of the three dimension-lumber options is on.
    if (CriteriaOn(criteria, "cSolid4xbutton")) return "2x and 4x Solid Sawn";
    if (CriteriaOn(criteria, "CNailedButton")) return "Built-up Nailed 2xs";
    if (CriteriaOn(criteria, "CBoltedButton")) return "Built-up Bolted 2xs";
    return "";
}

void ShowValueGroup(forms::Form& form, forms::Form& criteria)
{
    std::string type;
    std::string group;
    // Timber is tested before stringer and stringer before framing. With none on, both captions
    // are cleared to empty text.
    if (CriteriaOn(criteria, "TimberButton")) {
        type = "6x+ Solid Sawn";
        group = "Post and Timber";
    } else if (CriteriaOn(criteria, "StringerButton")) {
        type = "6x+ Solid Sawn";
        group = "Beam and Stringer";
    } else if (CriteriaOn(criteria, "FramingButton")) {
        type = DimensionTypeText(criteria);
        group = "Dimension lumber";
    }
    form.Ctl("cLabelType").SetCaption(type);
    form.Ctl("cLabelvalue").SetCaption(group);
}

void ShowColumnPick(state::App& app, forms::Form& form)
{
    // Centres again on each activation, and also on load.
    shell::CenterFormOnScreen(app, form);
    form.Ctl("Label6").SetCaption(kOrientationNote);
    forms::Form& criteria = app.form("Form18");
    ShowPickRows(form, criteria);
    ShowValueGroup(form, criteria);
}

}  // namespace

// A control Form18 does not hold counts as off, and any nonzero Value counts as on.
bool CriteriaOn(forms::Form& criteria, const char* name)
{
    const forms::Control* control = criteria.Find(name);
    return control != nullptr && control->Value() != 0;
}

void InstallColumnPickShowing(state::App& app, forms::Form& form)
{
    // The handlers capture app by reference, so app must outlive the form. On load the form is
    // centred and the column record is disabled.
    form.on_load = [&app](forms::Form& f) {
        shell::CenterFormOnScreen(app, f);
        EnableColumnRecord(f, false);
    };
    // Each activation reads Form18 afresh, so the rows and texts follow any change made there
    // meanwhile.
    form.on_activate = [&app](forms::Form& f) { ShowColumnPick(app, f); };
}

}  // namespace kelvorin::columns
