#include "state/app.h"

namespace kelvorin::state {

App::App(platform::Platform& platform) : platform_(&platform)
{
    RegisterForms(*this);
}

}  // namespace kelvorin::state
