#include "../emulated/emulatedsystemfolders.h"

namespace platform {

// There is no Windows installation here; the client sees an emulated one, so that repairing
// "the system's" files never touches this machine's.
std::shared_ptr<SystemFolders> DefaultBacking<SystemFolders>::create()
{
    return std::make_shared<EmulatedSystemFolders>();
}

} // namespace platform
