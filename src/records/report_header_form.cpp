#include "records/report_header_form.h"

namespace kelvorin::records {
namespace {

using forms::ControlKind;

void AddTextBox(forms::Form& form, const char* name, std::int32_t maxLength, float top, float width)
{
    forms::Control& box = form.Add(ControlKind::TextBox, name);
    box.SetMaxLength(maxLength);
    box.Move(240, top, width, 315);
}

}  // namespace

void DesignForm7(state::App& app, forms::Form& form)
{
    (void)app;
    form.SetCaption(" Kelvorin   Report Header Form");
    AddTextBox(form, "Heading1", 110, 240, 9000);
    AddTextBox(form, "Heading2", 110, 600, 9000);
    AddTextBox(form, "Initialbox", 8, 960, 1200);
    forms::Control& highDpi = form.Add(ControlKind::CheckBox, "HighDPI");
    highDpi.SetCaption("600 dpi printout");
    highDpi.Move(240, 1380, 2400, 285);
    form.SetClientSize(9480, 1905);
}

}  // namespace kelvorin::records
