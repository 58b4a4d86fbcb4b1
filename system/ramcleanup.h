#pragma once

#include "nativeapi.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_set>

// The memory cleanup of the RAM optimiser: trims the working sets of other processes and of
// the system file cache, flushes the modified page list and combines identical pages. The
// four steps run on one worker thread, one run at a time; total_working_set may run on
// another thread at the same time, as it touches no member.
class RamCleanup {
public:
    RamCleanup();

    // Every process but pid 0, the client, the built-in whitelist and the exception paths
    // (exact, case-sensitive). False when nothing was trimmed or the abort flag was seen.
    bool empty_working_sets(const std::unordered_set<std::wstring> &exceptions, const std::atomic<bool> *abort);
    bool empty_system_working_set();
    bool flush_modified_list();
    bool combine_pages();
    // Summed working sets of every process that can be opened, in bytes.
    std::uint64_t total_working_set() const;

    bool available = false;

private:
    void load_whitelist();
    bool set_system_information(int infoClass, void *buffer, std::uint32_t length);

    NativeApi api;
    std::unordered_set<std::string> whitelist;
};
