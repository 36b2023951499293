/*
 * Checks the tool's entry boxes against a fixed table in order. Each row holds a box, a rule and a
 * message, and the first box whose text its rule refuses is reported. Tapered-only rows are
 * checked only for a tapered notch.
 */
#include "notch/notch_entry_checks.h"

#include <array>

#include "numbers/number_reading.h"

namespace kelvorin::notch {

namespace {

enum class Rule { PositiveNumber, NotEmpty, EmptyOrNotNegative, Number };

struct EntryCheck {
    std::string_view box;
    Rule rule;
    // tapered_only rows are skipped unless the notch type is Tapered.
    bool tapered_only;
    std::string_view message;
};

constexpr std::array<EntryCheck, 10> kChecks{{
    {"MaxVtextbox", Rule::PositiveNumber, false, "Please enter a valid numeric value for V."},
    {"breadthtextbox", Rule::PositiveNumber, false, "Please enter a valid numeric value for the Breadth."},
    {"depthtextbox", Rule::PositiveNumber, false, "Please enter a valid numeric value for the Depth."},
    {"SpecieCombo", Rule::NotEmpty, false, "Please select or enter a specie and grade"},
    {"Fvtextbox", Rule::PositiveNumber, false, "Please select or enter the Base Fv Value."},
    {"dnTextbox", Rule::PositiveNumber, false, "Please enter a valid numeric value for Dn."},
    {"eTextbox", Rule::EmptyOrNotNegative, false,
     "Please enter a valid numeric value, enter a zero or leave the box blank for e. "},
    {"rdTextbox", Rule::Number, true, "Please enter a valid numeric value for rd. "},
    {"tTextbox", Rule::Number, true, "Please enter a valid numeric value for t. "},
    {"rpTextbox", Rule::Number, true, "Please enter a valid numeric value for rp. "},
}};

bool Accepts(Rule rule, std::string_view text)
{
    switch (rule) {
    case Rule::PositiveNumber: return numbers::IsNumeric(text) && numbers::ReadNumber(text) > 0;
    case Rule::NotEmpty: return !text.empty();
    // e alone may be blank; "0" passes here, while the PositiveNumber rows refuse it.
    case Rule::EmptyOrNotNegative: return text.empty() || (numbers::IsNumeric(text) && numbers::ReadNumber(text) >= 0);
    case Rule::Number: return numbers::IsNumeric(text);
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

}  // namespace

std::optional<EntryRefusal> FirstRefusedEntry(forms::Form& form, std::optional<NotchType> notch)
{
    for (const EntryCheck& check : kChecks) {
        // An empty notch optional compares unequal to Tapered, so with no notch type chosen the
        // rd, t and rp rows are skipped.
        if (check.tapered_only && notch != NotchType::Tapered) continue;
        if (!Accepts(check.rule, form.Ctl(check.box).Text())) return EntryRefusal{check.box, check.message};
    }
    return std::nullopt;
}

}  // namespace kelvorin::notch
