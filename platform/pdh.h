#pragma once

#include "provider.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

using PdhHandle = std::intptr_t;

constexpr std::uint32_t PdhMoreData = 0x800007D2u;
constexpr std::uint32_t PdhNoData = 0x800007D5u;
constexpr std::uint32_t PdhInvalidHandle = 0xC0000BBCu;
constexpr std::uint32_t PdhCstatusNoObject = 0xC0000BB8u;
constexpr std::uint32_t PdhCstatusBadCountername = 0xC0000BC0u;
constexpr std::uint32_t PdhFmtDouble = 0x00000200u;

// One instance's formatted value as the counter array hands it out: its status and the value's
// eight bytes (a double's bits with PdhFmtDouble).
struct PdhCounterItem {
    std::uint32_t status;
    std::uint64_t value;
};

enum class PdhCall { OpenQuery, AddCounter, CollectQueryData, GetFormattedCounterArray, RemoveCounter, CloseQuery };

// The performance-data interface: queries with counters added by their English path. Every
// call answers a PDH status, 0 on success.
class Pdh {
public:
    virtual ~Pdh() = default;
    virtual std::uint32_t openQuery(PdhHandle &query) = 0;
    virtual std::uint32_t addEnglishCounter(PdhHandle query, const std::wstring &path, PdhHandle &counter) = 0;
    virtual std::uint32_t collectQueryData(PdhHandle query) = 0;
    // Without a buffer: PdhMoreData with the size in bytes and the count of items. With one
    // of *size bytes: the items (PdhCounterItem each).
    virtual std::uint32_t getFormattedCounterArray(PdhHandle counter, std::uint32_t format, std::uint32_t *size,
                                                   std::uint32_t *count, void *buffer) = 0;
    virtual std::uint32_t removeCounter(PdhHandle counter) = 0;
    virtual std::uint32_t closeQuery(PdhHandle query) = 0;
};

// A counter table: each known path answers the instance values its source gives at
// collection. A path with "(*)" is the wildcard form of its instances. Tests add sources,
// make a call fail with a status, and read what is open; the normal run reads the GPU load
// from the kernel's drm devices where they report it.
class EmulatedPdh final : public Pdh {
public:
    using Source = std::function<std::vector<double>()>;

    std::uint32_t openQuery(PdhHandle &query) override;
    std::uint32_t addEnglishCounter(PdhHandle query, const std::wstring &path, PdhHandle &counter) override;
    std::uint32_t collectQueryData(PdhHandle query) override;
    std::uint32_t getFormattedCounterArray(PdhHandle counter, std::uint32_t format, std::uint32_t *size,
                                           std::uint32_t *count, void *buffer) override;
    std::uint32_t removeCounter(PdhHandle counter) override;
    std::uint32_t closeQuery(PdhHandle query) override;

    void setSource(const std::wstring &path, Source source);
    void fail(PdhCall call, std::uint32_t status);
    void clearFailures();
    // The first array call answers success instead of PdhMoreData.
    void setSizeCallSucceeds(bool succeeds);
    std::size_t openQueries() const;
    std::size_t liveCounters() const;
    int calls(PdhCall call) const;

private:
    std::uint32_t enter(PdhCall call);

    struct Counter {
        PdhHandle query;
        std::wstring path;
        std::vector<double> values;
    };
    mutable std::mutex mutex_;
    std::map<std::wstring, Source> sources_;
    std::map<PdhHandle, bool> queries_;
    std::map<PdhHandle, Counter> counters_;
    std::map<PdhCall, std::uint32_t> failures_;
    std::map<PdhCall, int> calls_;
    bool sizeCallSucceeds_ = false;
    PdhHandle next_ = 0x10;
};

template <>
struct DefaultBacking<Pdh> {
    static std::shared_ptr<Pdh> create();
};

} // namespace platform
