#pragma once
// Small tools the data record's sections share: number patterns, checked
// quotients, percentages, span ratio texts and label access by name.

#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/form.h"

namespace kelvorin::records {

// A value the record cannot show (a zero divisor, an overflow): the fill
// stops and the record is returned to its unfilled state.
class RecordFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Format(double value, std::string_view pattern);

// numerator / denominator rounded to a Single; a zero divisor or a result
// out of the Single range is a RecordFault, checked before dividing.
float Quotient(double numerator, double denominator);

// A quotient as a percentage: times 100, held as a Single, "#0" and "%".
std::string Percent(float quotient);

// "L / " and |ratio| under "#,##0", or the open-ended texts beyond 1000.
// The failing form writes a ratio below -1000 as "L / < 1000".
enum class RatioForm { Ordinary, Failing };
std::string SpanRatioText(float ratio, RatioForm form = RatioForm::Ordinary);

// An option or check box counts as on when its value is not 0.
inline bool On(const forms::Control& control) { return control.Value() != 0; }

// The caption of a control, or "" when the form has no control of that name.
std::string CaptionOr(forms::Form& form, std::string_view name);

// Writes and shows the labels of one record form by name.
class RecordLabels {
public:
    explicit RecordLabels(forms::Form& form) : form_(form) {}
    forms::Form& form() const { return form_; }
    void Set(std::string_view name, std::string text) { form_.Ctl(name).SetCaption(std::move(text)); }
    void Empty(std::string_view name) { Set(name, ""); }
    void Show(std::string_view name, bool shown = true) { form_.Ctl(name).SetVisible(shown); }
    void Hide(std::string_view name) { Show(name, false); }
    const std::string& Get(std::string_view name) const { return form_.Ctl(name).Caption(); }

private:
    forms::Form& form_;
};

}  // namespace kelvorin::records
