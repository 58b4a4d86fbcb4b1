#pragma once

#include "capture/connectioninfo.h"
#include "capture/proxyconnowner.h"
#include "platform/connectiontables.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// Bounds of the owner cache's two maps. A full answer map first drops its stale answers, then
// all; a full name history first drops the processes that have ended, then all.
struct OwnerCacheLimits {
    std::size_t owners = 16384;
    std::size_t history = 4096;
};

// Answers which process owns a connection, from the system's socket tables, and keeps each
// answer briefly: the packet paths ask for every packet. Safe to call from several threads.
class ProxyConnOwnerCache {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // How long an answer is served without asking the system again.
    static constexpr std::chrono::nanoseconds TcpFreshness = std::chrono::seconds(1);
    static constexpr std::chrono::nanoseconds UdpFreshness = std::chrono::seconds(3);
    using Limits = OwnerCacheLimits;

    // Without tables, the platform's; without a clock, the steady clock.
    explicit ProxyConnOwnerCache(std::shared_ptr<platform::ConnectionTables> tables = {}, Clock clock = {},
                                 Limits limits = Limits());

    // The owner of the connection (protocol, both addresses of one family, both ports), or
    // null when none is known. A record of this program's own process carries no file name.
    std::shared_ptr<ProxyConnOwner> find_owner(const ConnectionInfo &connection);
    // The same at a moment the caller read from now(): a packet thread reads the clock once for
    // a whole read of frames.
    std::shared_ptr<ProxyConnOwner> find_owner(const ConnectionInfo &connection,
                                               std::chrono::steady_clock::time_point now);
    std::chrono::steady_clock::time_point now() const { return clock_(); }
    // One look at the system's tables, bypassing the kept answers.
    std::shared_ptr<ProxyConnOwner> refresh(const ConnectionInfo &connection);
    // The executable's file name by the process list; empty when it cannot be found.
    std::wstring module_name(std::uint32_t pid);

    std::size_t cached_answers() const;
    std::size_t history_size() const;

    const std::uint32_t own_process_id;

private:
    struct KeyHash {
        std::size_t operator()(const ConnectionInfo &c) const { return (std::size_t(c.src_port) << 16) | c.dst_port; }
    };
    struct KeyEqual {
        bool operator()(const ConnectionInfo &a, const ConnectionInfo &b) const
        {
            return a.protocol == b.protocol && a.src_port == b.src_port && a.dst_port == b.dst_port
                   && a.dst_address == b.dst_address && a.src_address == b.src_address;
        }
    };
    // A process is its pid together with its start time: a pid handed out again after the
    // process ended names another program, which must not inherit the old name.
    struct ProcessKey {
        std::uint32_t pid;
        std::uint64_t start_time;
        bool operator==(const ProcessKey &) const = default;
    };
    struct ProcessKeyHash {
        std::size_t operator()(const ProcessKey &k) const
        {
            return std::hash<std::uint64_t>()((std::uint64_t(k.pid) << 40) ^ k.start_time);
        }
    };

    std::shared_ptr<ProxyConnOwner> refresh_unlocked(const ConnectionInfo &connection);
    bool is_fresh(const ConnectionInfo &connection, const ProxyConnOwner &owner,
                  std::chrono::steady_clock::time_point now) const;
    void store(const ConnectionInfo &connection, std::shared_ptr<ProxyConnOwner> owner,
               std::chrono::steady_clock::time_point now);
    void remember_name(const ProcessKey &key, const std::wstring &name);

    std::shared_ptr<platform::ConnectionTables> tables_;
    Clock clock_;
    const Limits limits_;
    mutable std::mutex mutex_;
    std::unordered_map<ConnectionInfo, std::shared_ptr<ProxyConnOwner>, KeyHash, KeyEqual> owners;
    std::unordered_map<ProcessKey, std::wstring, ProcessKeyHash> name_history;
    std::chrono::steady_clock::time_point last_sweep_;
};
