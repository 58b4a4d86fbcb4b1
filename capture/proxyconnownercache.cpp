#include "proxyconnownercache.h"

#include "core/log.h"
#include "narrowstring.h"
#include "platform/lasterror.h"
#include "platform/processtable.h"
#include "processname.h"
#include "system/processutils.h"

#include <cstring>
#include <exception>
#include <vector>

namespace {

using platform::ConnectionTables;

// Sweeps of stale answers run at most this often while the map is not full.
constexpr std::chrono::seconds SweepInterval(10);

bool address_equals(const ConnectionTables::Row &row, const std::uint8_t *address, bool local, bool ipv4)
{
    const auto &bytes = local ? row.localAddress : row.remoteAddress;
    return std::memcmp(bytes.data(), address, ipv4 ? 4 : 16) == 0;
}

bool is_zero(const ConnectionTables::Row &row, bool ipv4)
{
    for (std::size_t i = 0; i < (ipv4 ? 4u : 16u); ++i) {
        if (row.localAddress[i] != 0)
            return false;
    }
    return true;
}

} // namespace

ProxyConnOwnerCache::ProxyConnOwnerCache(std::shared_ptr<platform::ConnectionTables> tables, Clock clock, Limits limits)
    : own_process_id(platform::get<platform::ProcessTable>()->currentProcessId()),
      tables_(tables ? std::move(tables) : platform::get<platform::ConnectionTables>()),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })), limits_(limits),
      last_sweep_(clock_())
{
}

bool ProxyConnOwnerCache::is_fresh(const ConnectionInfo &connection, const ProxyConnOwner &owner,
                                   std::chrono::steady_clock::time_point now) const
{
    const auto age = now - owner.created;
    if (connection.protocol == 6)
        return age < TcpFreshness;
    if (connection.protocol == 17)
        return age < UdpFreshness;
    return false;
}

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::find_owner(const ConnectionInfo &connection)
{
    return find_owner(connection, clock_());
}

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::find_owner(const ConnectionInfo &connection,
                                                                std::chrono::steady_clock::time_point now)
{
    std::lock_guard lock(mutex_);
    const auto found = owners.find(connection);
    if (found != owners.end() && found->second && is_fresh(connection, *found->second, now))
        return found->second;
    auto owner = refresh_unlocked(connection);
    store(connection, owner, now);
    return owner;
}

void ProxyConnOwnerCache::store(const ConnectionInfo &connection, std::shared_ptr<ProxyConnOwner> owner,
                                std::chrono::steady_clock::time_point now)
{
    // An unknown owner is asked for again next time anyway, so it takes no room.
    if (!owner) {
        owners.erase(connection);
        return;
    }
    const bool present = owners.count(connection) != 0;
    if (!present && (owners.size() >= limits_.owners || now - last_sweep_ >= SweepInterval)) {
        last_sweep_ = now;
        for (auto it = owners.begin(); it != owners.end();) {
            if (!it->second || !is_fresh(it->first, *it->second, now))
                it = owners.erase(it);
            else
                ++it;
        }
        // Only a burst of fresh connections fills the map; they are asked for again.
        if (owners.size() >= limits_.owners)
            owners.clear();
    }
    owners.insert_or_assign(connection, std::move(owner));
}

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::refresh(const ConnectionInfo &connection)
{
    std::lock_guard lock(mutex_);
    return refresh_unlocked(connection);
}

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::refresh_unlocked(const ConnectionInfo &connection)
{
    // An IPv6 connection to an IPv4-mapped address is listed among the IPv4 sockets.
    boost::asio::ip::address local = connection.src_address;
    boost::asio::ip::address remote = connection.dst_address;
    if (remote.is_v6() && remote.to_v6().is_v4_mapped()) {
        remote = connection.dst_address_v4;
        if (local.is_v6() && local.to_v6().is_v4_mapped())
            local = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, local.to_v6());
    }
    ConnectionTables::Family family;
    if (remote.is_v4()) {
        family = ConnectionTables::Family::IPv4;
    } else if (remote.is_v6()) {
        family = ConnectionTables::Family::IPv6;
    } else {
        if (Log::isCreated())
            log_error("[Proxy] Undefined IP version");
        return nullptr;
    }
    ConnectionTables::Protocol protocol;
    if (connection.protocol == 6) {
        protocol = ConnectionTables::Protocol::Tcp;
    } else if (connection.protocol == 17) {
        protocol = ConnectionTables::Protocol::Udp;
    } else {
        if (Log::isCreated())
            log_error("[Proxy] Undefined transport layer protocol");
        return nullptr;
    }
    if (local.is_v4() != remote.is_v4())
        return nullptr;

    const auto rows = tables_->read(protocol, family);
    if (!rows) {
        if (Log::isCreated())
            log_error("[Proxy] Cannot get system TCP/UDP-table: returned " + std::to_string(platform::lastError()));
        return nullptr;
    }

    const bool ipv4 = family == ConnectionTables::Family::IPv4;
    std::uint8_t localBytes[16], remoteBytes[16];
    if (ipv4) {
        std::memcpy(localBytes, local.to_v4().to_bytes().data(), 4);
        std::memcpy(remoteBytes, remote.to_v4().to_bytes().data(), 4);
    } else {
        std::memcpy(localBytes, local.to_v6().to_bytes().data(), 16);
        std::memcpy(remoteBytes, remote.to_v6().to_bytes().data(), 16);
    }
    const bool tcp = protocol == ConnectionTables::Protocol::Tcp;
    const ConnectionTables::Row *match = nullptr;
    for (const auto &row : *rows) {
        if (row.localPort != connection.src_port)
            continue;
        if (tcp) {
            if (row.remotePort == connection.dst_port && address_equals(row, remoteBytes, false, ipv4)
                && address_equals(row, localBytes, true, ipv4)) {
                match = &row;
                break;
            }
        } else if (is_zero(row, ipv4) || address_equals(row, localBytes, true, ipv4)) {
            match = &row;
            break;
        }
    }
    if (!match)
        return nullptr;

    auto owner = std::make_shared<ProxyConnOwner>();
    owner->pid = match->pid;
    owner->created = clock_();
    if (owner->pid == own_process_id || owner->pid == 0)
        return owner;

    std::wstring name;
    std::optional<std::uint64_t> startTime;
    const auto answer = tables_->ownerName(owner->pid);
    if (answer.status == ConnectionTables::OwnerName::Status::Found) {
        name = answer.fileName;
    } else if (answer.status == ConnectionTables::OwnerName::Status::Denied) {
        startTime = tables_->startTime(owner->pid);
        if (startTime) {
            const auto known = name_history.find({owner->pid, *startTime});
            if (known != name_history.end()) {
                name = known->second;
                if (Log::isCreated())
                    log_debug_fmt(
                        boost::format("[Proxy] Access to process %1% is denied, used module name from history: %2%")
                        % owner->pid % narrow_string(name));
            }
        }
    }
    if (name.empty())
        name = module_name(owner->pid);
    if (name.empty())
        return owner;
    if (!startTime)
        startTime = tables_->startTime(owner->pid);
    if (startTime)
        remember_name({owner->pid, *startTime}, name);
    owner->file_name = lowerProcessName(name);
    return owner;
}

void ProxyConnOwnerCache::remember_name(const ProcessKey &key, const std::wstring &name)
{
    const auto it = name_history.find(key);
    if (it != name_history.end()) {
        it->second = name;
        return;
    }
    if (name_history.size() >= limits_.history) {
        for (auto entry = name_history.begin(); entry != name_history.end();) {
            const auto start = tables_->startTime(entry->first.pid);
            if (!start || *start != entry->first.start_time)
                entry = name_history.erase(entry);
            else
                ++entry;
        }
        if (name_history.size() >= limits_.history)
            name_history.clear();
    }
    name_history.emplace(key, name);
}

std::wstring ProxyConnOwnerCache::module_name(std::uint32_t pid)
{
    try {
        return ProcessUtils::image_name(pid);
    } catch (const std::exception &) {
        log_error("Exception while getting module name");
        return {};
    }
}

std::size_t ProxyConnOwnerCache::cached_answers() const
{
    std::lock_guard lock(mutex_);
    return owners.size();
}

std::size_t ProxyConnOwnerCache::history_size() const
{
    std::lock_guard lock(mutex_);
    return name_history.size();
}
