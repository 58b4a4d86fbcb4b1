/*
 * Serves IP interface settings from a table keyed by family and index, and records the writes it
 * accepts. Scripted failures come in two kinds: one for reading the whole table, the other for
 * writing a single entry.
 */
#include "../ipinterfaces.h"

namespace platform {

std::uint32_t EmulatedIpInterfaces::table(int family, std::vector<IpInterfaceEntry> &rows)
{
    std::lock_guard lock(mutex_);
    // Cleared before the failure check, so a failed call leaves no old rows behind.
    rows.clear();
    if (tableFailure_)
        return *tableFailure_;
    for (const auto &[key, entry] : entries_)
        if (key.first == family)
            rows.push_back(entry);
    return 0;
}

// The family and index passed in select the entry; when there is none, the argument is left
// unchanged.
std::uint32_t EmulatedIpInterfaces::getEntry(IpInterfaceEntry &entry)
{
    std::lock_guard lock(mutex_);
    const auto it = entries_.find({entry.family, entry.index});
    if (it == entries_.end())
        return ErrorNotFound;
    entry = it->second;
    return 0;
}

std::uint32_t EmulatedIpInterfaces::setEntry(const IpInterfaceEntry &entry)
{
    std::lock_guard lock(mutex_);
    const auto it = entries_.find({entry.family, entry.index});
    if (it == entries_.end())
        return ErrorNotFound;
    // Checked after existence, so an unknown interface gives ErrorNotFound even with a refusal
    // set. A refused write is neither applied nor recorded.
    if (const auto refusal = refusals_.find({entry.family, entry.index}); refusal != refusals_.end())
        return refusal->second;
    writes_.push_back(entry);
    it->second = entry;
    return 0;
}

// Adds or replaces an entry without listing it in writes_.
void EmulatedIpInterfaces::add(const IpInterfaceEntry &entry)
{
    std::lock_guard lock(mutex_);
    entries_[{entry.family, entry.index}] = entry;
}

// An empty code makes table() work again; single entries are not affected.
void EmulatedIpInterfaces::failTable(std::optional<std::uint32_t> code)
{
    std::lock_guard lock(mutex_);
    tableFailure_ = code;
}

void EmulatedIpInterfaces::refuseSet(int family, std::uint32_t index, std::uint32_t code)
{
    std::lock_guard lock(mutex_);
    refusals_[{family, index}] = code;
}

std::vector<IpInterfaceEntry> EmulatedIpInterfaces::writes() const
{
    std::lock_guard lock(mutex_);
    return writes_;
}

std::optional<IpInterfaceEntry> EmulatedIpInterfaces::entry(int family, std::uint32_t index) const
{
    std::lock_guard lock(mutex_);
    const auto it = entries_.find({family, index});
    if (it == entries_.end())
        return std::nullopt;
    return it->second;
}

} // namespace platform
