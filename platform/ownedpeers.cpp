#include "ownedpeers.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct Registry {
    std::mutex mutex;
    int nextId = 1;
    std::vector<std::pair<int, OwnedPeerResetter>> resetters;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

int addOwnedPeerResetter(OwnedPeerResetter resetter)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    const int id = r.nextId++;
    r.resetters.emplace_back(id, std::move(resetter));
    return id;
}

void removeOwnedPeerResetter(int id)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.resetters, [id](const auto &entry) { return entry.first == id; });
}

bool resetThroughOwnedPeer(const ConnectionTables::Row &row)
{
    // Called outside the lock: a resetter may hold the last reference to its owner, whose end
    // removes the resetter.
    std::vector<OwnedPeerResetter> resetters;
    {
        Registry &r = registry();
        std::lock_guard lock(r.mutex);
        for (const auto &entry : r.resetters)
            resetters.push_back(entry.second);
    }
    for (const OwnedPeerResetter &resetter : resetters)
        if (resetter(row))
            return true;
    return false;
}

} // namespace platform
