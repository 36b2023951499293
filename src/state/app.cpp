/*
 * Wires the form runtime to the platform, which supplies the screen size in twips and shows form
 * errors as exclamation messages, then registers every form.
 */
#include "state/app.h"

namespace kelvorin::state {

App::App(platform::Platform& platform) : platform_(&platform)
{
    forms_.SetScreen([this] {
        const platform::ScreenSize screen = platform_->ScreenSizeTwips();
        return forms::ScreenExtent{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    });
    forms_.SetErrorReport(
        [this](const std::string& message) { platform_->ShowMessage(message, platform::MsgIcon::Exclamation); });
    RegisterForms(*this);
}

}  // namespace kelvorin::state
