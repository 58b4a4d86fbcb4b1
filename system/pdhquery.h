#pragma once

#include "platform/pdh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Owner of one performance-data query and its counters, keyed by their exact path. Used by
// one thread at a time.
class PdhQuery {
public:
    PdhQuery();
    ~PdhQuery();
    PdhQuery(const PdhQuery &) = delete;
    PdhQuery &operator=(const PdhQuery &) = delete;

    // The counter of the path, added when new; 0 (logged) when it cannot be added or its
    // first collection fails, and then nothing of it stays in the query.
    platform::PdhHandle add_counter(const wchar_t *path);
    // Closes the query with the last counter.
    bool remove_counter(platform::PdhHandle counter);
    // The eight bytes of every instance's value, in PDH's order; std::runtime_error on failure.
    std::vector<std::uint64_t> read_counter_array(platform::PdhHandle counter, std::uint32_t format);

private:
    std::shared_ptr<platform::Pdh> pdh;
    platform::PdhHandle query = 0;
    std::unordered_map<std::wstring, platform::PdhHandle> counters;
};
