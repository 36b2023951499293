/*
 * Works out a form's place slightly above the screen's centre, in twips, and applies it only while
 * the session's centring flag is -1.
 */
#include "shell/form_centring.h"

#include <algorithm>

namespace kelvorin::shell {

Placement AboveCentre(const platform::ScreenSize& screen, float formWidth, float formHeight)
{
    const double left = screen.width / 2 - static_cast<double>(formWidth) / 2;
    // Example: screen height 11520 and form height 3000 give 5760 x 0.85 - 1500 = 3396.
    const double top = screen.height / 2 * 0.85 - static_cast<double>(formHeight) / 2;
    return {static_cast<float>(left), static_cast<float>(top)};
}

void CenterFormOnScreen(state::App& app, forms::Form& form)
{
    if (app.session.center_forms_flag != -1) return;
    const Placement place = AboveCentre(app.platform().ScreenSizeTwips(), form.Width(), form.Height());
    form.SetLeft(place.left);
    form.SetTop(std::max(place.top, 0.0f));
}

}  // namespace kelvorin::shell
