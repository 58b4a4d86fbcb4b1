#pragma once

#include "provider.h"

#include <optional>
#include <string>

namespace platform {

// What the storage device behind a volume says about itself (the storage-device descriptor).
struct StorageDeviceDescriptor {
    // The device's serial number as it reports it, unchanged; absent when it reports none.
    std::optional<std::string> serialNumber;
};

// Each step of the query can fail on its own, as the client tells them apart.
enum class StorageQueryResult {
    Ok,
    VolumeNotFound,   // the volume of that drive letter cannot be opened
    SizeQueryFailed,  // the device does not say how large its descriptor is
    ValueQueryFailed, // the device does not hand out its descriptor
};

// Storage devices, reached through the drive letter of one of their volumes.
class StorageDevices {
public:
    virtual ~StorageDevices() = default;
    virtual StorageQueryResult queryDevice(wchar_t driveLetter, StorageDeviceDescriptor &descriptor) = 0;
};

template <>
struct DefaultBacking<StorageDevices> {
    static std::shared_ptr<StorageDevices> create();
};

} // namespace platform
