/*
 * Imitates a PDH query in memory, with queries and counters kept in maps behind one mutex. Values
 * flow from a source registered by setSource(), through collectQueryData(), into the counter, and
 * from there to the caller's buffer in getFormattedCounterArray(). A source must be registered
 * before a counter is added on its path, and a collection must run before there are values to
 * read. The PDH calls pass through enter(), which counts them and can replace their result with a
 * status set by fail().
 */
#include "../pdh.h"

#include <cstring>

namespace platform {

// Must run with the mutex held. The call is counted before the failure lookup, so calls() includes
// those that were made to fail. Zero means carry on.
std::uint32_t EmulatedPdh::enter(PdhCall call)
{
    ++calls_[call];
    const auto it = failures_.find(call);
    return it == failures_.end() ? 0 : it->second;
}

std::uint32_t EmulatedPdh::openQuery(PdhHandle &query)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PdhCall::OpenQuery))
        return status;
    // Queries and counters draw handles from the same sequence, so passing one kind where the
    // other is expected is answered with PdhInvalidHandle.
    query = next_++;
    queries_[query] = true;
    return 0;
}

std::uint32_t EmulatedPdh::addEnglishCounter(PdhHandle query, const std::wstring &path, PdhHandle &counter)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PdhCall::AddCounter))
        return status;
    if (!queries_.count(query))
        return PdhInvalidHandle;
    if (!sources_.count(path))
        return PdhCstatusNoObject;
    counter = next_++;
    // The values start empty: reading the counter before the first collection gives a count of 0.
    counters_[counter] = {query, path, {}};
    return 0;
}

std::uint32_t EmulatedPdh::collectQueryData(PdhHandle query)
{
    std::unique_lock lock(mutex_);
    if (const auto status = enter(PdhCall::CollectQueryData))
        return status;
    if (!queries_.count(query))
        return PdhInvalidHandle;
    bool any = false;
    for (auto &[handle, counter] : counters_) {
        if (counter.query != query)
            continue;
        // Sources run with the mutex held. The lookup finds an entry, because addEnglishCounter()
        // refused paths without one and sources are replaced but not removed.
        counter.values = sources_[counter.path]();
        any = true;
    }
    // A query without counters has nothing to collect and reports PdhNoData.
    return any ? 0 : PdhNoData;
}

std::uint32_t EmulatedPdh::getFormattedCounterArray(PdhHandle counter, std::uint32_t format, std::uint32_t *size,
                                                    std::uint32_t *count, void *buffer)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PdhCall::GetFormattedCounterArray))
        return status;
    const auto it = counters_.find(counter);
    if (it == counters_.end())
        return PdhInvalidHandle;
    const auto &values = it->second.values;
    const auto needed = static_cast<std::uint32_t>(values.size() * sizeof(PdhCounterItem));
    // This branch answers the size question without touching the buffer. With three values it
    // reports 3 * sizeof(PdhCounterItem) bytes and a count of 3; setSizeCallSucceeds() selects
    // which status goes with that answer.
    if (!buffer || !size || *size < needed) {
        if (size)
            *size = needed;
        if (count)
            *count = static_cast<std::uint32_t>(values.size());
        return sizeCallSucceeds_ ? 0 : PdhMoreData;
    }
    auto *items = static_cast<PdhCounterItem *>(buffer);
    for (std::size_t i = 0; i < values.size(); ++i) {
        items[i].status = 0;
        if (format & PdhFmtDouble) {
            // The item's value field carries the raw bits of the double here, not a converted
            // number. In the other branch 12.7 is stored as the integer 12.
            std::memcpy(&items[i].value, &values[i], sizeof(double));
        } else {
            items[i].value = static_cast<std::uint64_t>(values[i]);
        }
    }
    *size = needed;
    if (count)
        *count = static_cast<std::uint32_t>(values.size());
    return 0;
}

std::uint32_t EmulatedPdh::removeCounter(PdhHandle counter)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PdhCall::RemoveCounter))
        return status;
    return counters_.erase(counter) ? 0 : PdhInvalidHandle;
}

std::uint32_t EmulatedPdh::closeQuery(PdhHandle query)
{
    std::lock_guard lock(mutex_);
    if (const auto status = enter(PdhCall::CloseQuery))
        return status;
    if (!queries_.erase(query))
        return PdhInvalidHandle;
    // Counters belong to their query, so they go with it and their handles become invalid too.
    std::erase_if(counters_, [query](const auto &item) { return item.second.query == query; });
    return 0;
}

void EmulatedPdh::setSource(const std::wstring &path, Source source)
{
    std::lock_guard lock(mutex_);
    sources_[path] = std::move(source);
}

void EmulatedPdh::fail(PdhCall call, std::uint32_t status)
{
    std::lock_guard lock(mutex_);
    failures_[call] = status;
}

void EmulatedPdh::clearFailures()
{
    std::lock_guard lock(mutex_);
    failures_.clear();
}

void EmulatedPdh::setSizeCallSucceeds(bool succeeds)
{
    std::lock_guard lock(mutex_);
    sizeCallSucceeds_ = succeeds;
}

std::size_t EmulatedPdh::openQueries() const
{
    std::lock_guard lock(mutex_);
    return queries_.size();
}

std::size_t EmulatedPdh::liveCounters() const
{
    std::lock_guard lock(mutex_);
    return counters_.size();
}

int EmulatedPdh::calls(PdhCall call) const
{
    std::lock_guard lock(mutex_);
    const auto it = calls_.find(call);
    return it == calls_.end() ? 0 : it->second;
}

} // namespace platform
