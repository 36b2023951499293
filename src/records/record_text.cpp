/*
 * Wraps numbers::FormatNumber and adds the checked arithmetic and label reads that the record
 * sections share; any value that cannot be shown throws RecordFault.
 */
#include "records/record_text.h"

#include <cmath>
#include <limits>

#include "numbers/number_format.h"

namespace kelvorin::records {

std::string Format(double value, std::string_view pattern)
{
    return numbers::FormatNumber(value, pattern);
}

float Quotient(double numerator, double denominator)
{
    // Checked before dividing, so a zero divisor never yields an infinity or NaN.
    if (denominator == 0) throw RecordFault("division by zero");
    const double quotient = numerator / denominator;
    // For example, 1e39 / 1 is finite as a double but above the float maximum, so it throws
    // instead of becoming an infinite float.
    if (!std::isfinite(quotient) || std::fabs(quotient) > std::numeric_limits<float>::max()) {
        throw RecordFault("overflow");
    }
    return static_cast<float>(quotient);
}

std::string Percent(float quotient)
{
    // For example, a quotient of 0.25 becomes 25 and prints as "25%".
    const float percent = quotient * 100.0f;
    if (!std::isfinite(percent)) throw RecordFault("overflow");
    return Format(percent, "#0") + "%";
}

std::string SpanRatioText(float ratio, RatioForm form)
{
    // For example, 1500 gives "L / >1000", and -1500 gives "L / < -1000", or "L / < 1000" in the
    // failing form.
    if (ratio > 1000) return "L / >1000";
    if (ratio < -1000) return form == RatioForm::Failing ? "L / < 1000" : "L / < -1000";
    // Inside the range the sign is dropped: -240 and 240 both give "L / 240".
    return "L / " + Format(std::fabs(ratio), "#,##0");
}

std::string CaptionOr(forms::Form& form, std::string_view name)
{
    const forms::Control* control = form.Find(name);
    return control != nullptr ? control->Caption() : std::string();
}

}  // namespace kelvorin::records
