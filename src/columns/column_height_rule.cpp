/*
 * Checks the actual height box against the unbraced heights when the focus leaves it. On a low
 * height it warns with a beep, copies the height's text into the offending box and moves the focus
 * there.
 */
#include "columns/column_height_rule.h"

#include <string>

#include "columns/column_form_reading.h"
#include "platform/message.h"

namespace kelvorin::columns {
namespace {

void Warn(state::App& app, std::string_view plane)
{
    // The beep comes from the message options, not from a separate Beep call.
    app.platform().ShowMessage(HeightBelowUnbracedMessage(plane), platform::MsgIcon::None, platform::MsgButtons::Ok,
                               {.beep = true});
}

}  // namespace

std::string HeightBelowUnbracedMessage(std::string_view plane)
{
    return "The actual column height is less than the column unbraced height in plane " + std::string(plane) +
           ". Sorry, but this is not possible. Please revise either the actual column height or the unbraced "
           "height.";
}

void RunHeightRule(state::App& app, forms::Form& form18)
{
    forms::Control& height = form18.Ctl("cHTtext");
    const double actual = ValueOf(form18, "cHTtext");
    // D1 wins: the early return means a height below both planes warns only about D1 on this pass.
    // With height 8 and D1 10, the D1 box becomes "8" and takes the focus.
    if (actual < ValueOf(form18, "cD1text")) {
        Warn(app, "D1");
        forms::Control& d1 = form18.Ctl("cD1text");
        d1.SetText(height.Text());  // copied, then focused: the copy is selected
        d1.SetFocus();
        return;
    }
    // The text is copied as typed, not the number ValueOf read, so "8 ft" would be copied whole.
    if (IsOn(form18, "WoodButton") && actual < ValueOf(form18, "cD2text")) {
        Warn(app, "D2");
        forms::Control& d2 = form18.Ctl("cD2text");
        d2.SetFocus();  // focused, then copied: the old text was selected
        d2.SetText(height.Text());
    }
}

}  // namespace kelvorin::columns
