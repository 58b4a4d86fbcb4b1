#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::linux_disks {

struct Disk {
    std::string name; // as in /sys/block
    // The device's serial number; absent when the kernel knows none.
    std::optional<std::string> serial;
};

// The whole disks of this machine (no loop, RAM or compressed-RAM devices), the one that holds
// the root file system first, the others by name.
std::vector<Disk> disks();

// The disk that holds the root file system; absent when it is no block device (a container
// on an overlay, for instance).
std::optional<Disk> systemDisk();

} // namespace platform::linux_disks
