/*
 * Makes the four column type options switch the built-up parts of Form18 on or off. Each option's
 * click handler calls ShowBuiltUpParts with its fixed flag, and that function sets the visibility
 * of the ply lines, bolt marks and bracing controls together.
 */
#include "columns/column_type_options.h"

#include <cstdint>

namespace kelvorin::columns {
namespace {

// These match the three Line19 lines and the eight bolt shapes that the picture design creates,
// indices 0 to 2 and 0 to 7.
constexpr std::int16_t kPlyLines = 3;
constexpr std::int16_t kFastenerMarks = 8;

struct ColumnTypeOption {
    const char* name;
    bool builtUp;
};

// The two solid options pass false and the two built-up options pass true. A name added here must
// exist on Form18, or Ctl cannot find it.
constexpr ColumnTypeOption kOptions[] = {
    {"cSolid4xbutton", false},
    {"CSolidButton", false},
    {"CNailedButton", true},
    {"CBoltedButton", true},
};

}  // namespace

void ShowBuiltUpParts(forms::Form& form18, bool builtUp)
{
    for (std::int16_t i = 0; i < kPlyLines; ++i) form18.Ctl("Line19", i).SetVisible(builtUp);
    // Nailed columns show the same marks as bolted ones.
    for (std::int16_t i = 0; i < kFastenerMarks; ++i) form18.Ctl("bolt", i).SetVisible(builtUp);
    forms::Control& braced = form18.Ctl("ResetKf");
    braced.SetVisible(builtUp);
    // The box is cleared on every type choice, including one that hides it.
    braced.SetValue(std::int16_t{0});  // its click empties the D1 box when it was checked
    form18.Ctl("SheathHelpNote").SetVisible(builtUp);
    form18.Ctl("ResetLabel").SetVisible(builtUp);
}

void WireColumnTypeOptions(forms::Form& form18)
{
    for (const ColumnTypeOption& option : kOptions) {
        form18.Ctl(option.name).on_click = [builtUp = option.builtUp](forms::Control& chosen) {
            ShowBuiltUpParts(chosen.form(), builtUp);
        };
    }
}

}  // namespace kelvorin::columns
