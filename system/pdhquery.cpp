#include "pdhquery.h"

#include "core/log.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// The texts keep their "0x" in front of the "#" form, which writes its own: "0x0xc0000bbc".
std::string hexStatus(const char *format, std::uint32_t status)
{
    return (boost::format(format) % status).str();
}

} // namespace

PdhQuery::PdhQuery() : pdh(platform::get<platform::Pdh>()) {}

PdhQuery::~PdhQuery()
{
    if (counters.empty())
        return;
    for (const auto &[path, counter] : counters)
        pdh->removeCounter(counter);
    pdh->closeQuery(query);
}

platform::PdhHandle PdhQuery::add_counter(const wchar_t *path)
{
    const std::wstring key = path ? path : L"";
    try {
        if (!query) {
            platform::PdhHandle opened = 0;
            if (const auto status = pdh->openQuery(opened))
                throw std::runtime_error("PdhOpenQuery failed with " + std::to_string(status));
            query = opened;
        }
        if (const auto it = counters.find(key); it != counters.end())
            return it->second;
        platform::PdhHandle counter = 0;
        if (const auto status = pdh->addEnglishCounter(query, key, counter))
            throw std::runtime_error(hexStatus("PdhAddCounter failed with 0x%1$#x", status));
        if (const auto status = pdh->collectQueryData(query)) {
            // A counter that never collected would stay in the query without an owner.
            pdh->removeCounter(counter);
            throw std::runtime_error(hexStatus("PdhCollectQueryData failed with 0x%1$#x", status));
        }
        counters.emplace(key, counter);
        return counter;
    } catch (const std::exception &e) {
        std::string narrow;
        for (wchar_t c : key)
            narrow += static_cast<char>(c & 0xFF);
        log_error("Can't open Windows Performance counter " + narrow + " with error: " + e.what());
        return 0;
    }
}

bool PdhQuery::remove_counter(platform::PdhHandle counter)
{
    if (!query || !counter)
        return false;
    const auto it =
        std::find_if(counters.begin(), counters.end(), [counter](const auto &item) { return item.second == counter; });
    if (it == counters.end())
        return false;
    pdh->removeCounter(counter);
    counters.erase(it);
    if (counters.empty()) {
        pdh->closeQuery(query);
        query = 0;
    }
    return true;
}

std::vector<std::uint64_t> PdhQuery::read_counter_array(platform::PdhHandle counter, std::uint32_t format)
{
    if (!counter)
        return {};
    if (const auto status = pdh->collectQueryData(query))
        throw std::runtime_error(hexStatus("PdhCollectQueryData failed with 0x%1$#x", status));
    std::uint32_t size = 0, count = 0;
    auto status = pdh->getFormattedCounterArray(counter, format, &size, &count, nullptr);
    if (status != platform::PdhMoreData)
        throw std::runtime_error(hexStatus("PdhGetFormattedCounterArray failed with 0x%1$#x", status));
    std::unique_ptr<void, decltype(&std::free)> buffer(std::malloc(std::max<std::uint32_t>(size, 1)), &std::free);
    if (!buffer)
        throw std::runtime_error("malloc for PdhGetFormattedCounterArray failed");
    status = pdh->getFormattedCounterArray(counter, format, &size, &count, buffer.get());
    if (status != 0)
        throw std::runtime_error(hexStatus("Second PdhGetFormattedCounterArray call failed with 0x%1$#x", status));
    std::vector<std::uint64_t> values;
    const auto *items = static_cast<const platform::PdhCounterItem *>(buffer.get());
    for (std::uint32_t i = 0; i < count; ++i)
        values.push_back(items[i].value);
    return values;
}
