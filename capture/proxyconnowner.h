#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// The process that owns a captured connection. Shared through std::shared_ptr by the owner
// cache and every record that keeps it; never changed once handed out.
struct ProxyConnOwner {
    std::uint32_t pid = 0;
    // The executable's file name without folder, lower case; empty when none was found.
    std::wstring file_name;
    // When the record was made; the owner cache measures freshness from it.
    std::chrono::steady_clock::time_point created;
};
