#pragma once
// Placing forms on the screen: horizontally centred, a little above the
// middle (the top at 0.85 of half the screen height, less half the form).

#include "forms/form.h"
#include "platform/platform.h"
#include "state/app.h"

namespace kelvorin::shell {

struct Placement {
    float left = 0;
    float top = 0;
};

// The position, in twips, of a form of that outer size on the screen.
Placement AboveCentre(const platform::ScreenSize& screen, float formWidth, float formHeight);

// Places the form so when form centring is on; else leaves it where it is.
// A form taller than the space above the screen's edge gets top 0, so that
// its title bar stays on the screen.
void CenterFormOnScreen(state::App& app, forms::Form& form);

}  // namespace kelvorin::shell
