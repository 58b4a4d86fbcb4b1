/*
 * Makes EmulatedHotKeys the default backing of HotKeys.
 */
#include "../emulated/emulatedhotkeys.h"

namespace platform {

std::shared_ptr<HotKeys> DefaultBacking<HotKeys>::create()
{
    return std::make_shared<EmulatedHotKeys>();
}

} // namespace platform
