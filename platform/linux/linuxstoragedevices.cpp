#include "../lasterror.h"
#include "../storagedevices.h"
#include "../systemfolders.h"
#include "systemdisks.h"

#include <cwctype>

namespace platform {
namespace {

// The emulated Windows installation has one volume, the system drive; it lives on the disk
// that holds this machine's root file system.
class LinuxStorageDevices final : public StorageDevices {
public:
    StorageQueryResult queryDevice(wchar_t driveLetter, StorageDeviceDescriptor &descriptor) override
    {
        const auto systemDirectory = get<SystemFolders>()->systemDirectory();
        if (!driveLetter || !systemDirectory || systemDirectory->empty()
            || std::towupper(static_cast<wint_t>(driveLetter))
                   != std::towupper(static_cast<wint_t>(systemDirectory->front()))) {
            setLastError(ErrorFileNotFound);
            return StorageQueryResult::VolumeNotFound;
        }
        const auto disk = linux_disks::systemDisk();
        if (!disk) {
            setLastError(ErrorFileNotFound);
            return StorageQueryResult::VolumeNotFound;
        }
        descriptor.serialNumber = disk->serial;
        return StorageQueryResult::Ok;
    }
};

} // namespace

std::shared_ptr<StorageDevices> DefaultBacking<StorageDevices>::create()
{
    return std::make_shared<LinuxStorageDevices>();
}

} // namespace platform
