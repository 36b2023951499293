#include "state/app.h"

namespace kelvorin::state {

App::App(platform::Platform& platform) : platform_(&platform)
{
    forms_.SetErrorReport(
        [this](const std::string& message) { platform_->ShowMessage(message, platform::MsgIcon::Exclamation); });
    RegisterForms(*this);
}

}  // namespace kelvorin::state
