/*
 * Looks volumes up in a map keyed by upper-case drive letter. setVolume fills the map and
 * queryDevice answers from it, both under one mutex, so volumes can be declared while another
 * thread asks.
 */
#pragma once

#include "../storagedevices.h"

#include <cwctype>
#include <map>
#include <mutex>

namespace platform {

// Volumes a test declares by drive letter, each with its answer.
class EmulatedStorageDevices final : public StorageDevices {
public:
    StorageQueryResult queryDevice(wchar_t driveLetter, StorageDeviceDescriptor &descriptor) override
    {
        std::lock_guard lock(mutex_);
        const auto it = volumes_.find(upper(driveLetter));
        if (it == volumes_.end())
            return StorageQueryResult::VolumeNotFound;
        // Only Ok writes the descriptor; with a failure the caller's one keeps what it held.
        if (it->second.result == StorageQueryResult::Ok)
            descriptor = it->second.descriptor;
        return it->second.result;
    }

    void setVolume(wchar_t driveLetter, std::optional<std::string> serial,
                   StorageQueryResult result = StorageQueryResult::Ok)
    {
        std::lock_guard lock(mutex_);
        // Declaring a letter again replaces its answer, and 'c' and 'C' share one entry.
        volumes_[upper(driveLetter)] = {result, {std::move(serial)}};
    }

private:
    static wchar_t upper(wchar_t c) { return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))); }

    struct Volume {
        StorageQueryResult result;
        StorageDeviceDescriptor descriptor;
    };
    std::mutex mutex_;
    std::map<wchar_t, Volume> volumes_;
};

} // namespace platform
