#pragma once

#include "provider.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Address families as the IP helper numbers them.
constexpr int AfInet = 2;
constexpr int AfInet6 = 23;

// The part of one row of the IP interface table that the client reads and writes.
struct IpInterfaceEntry {
    int family = AfInet;
    std::uint32_t index = 0;
    std::uint32_t metric = 0;
    bool useAutomaticMetric = true;
    std::uint32_t sitePrefixLength = 0;
    // The interface GUID as StringFromGUID2 writes it ("{...}", upper case); empty when the
    // interface's identifier cannot be turned into one.
    std::wstring guid;
};

// The IP interface table (GetIpInterfaceTable, Get/SetIpInterfaceEntry). Error codes are the
// system's (0 success; ERROR_NOT_FOUND 1168 for a missing entry).
class IpInterfaces {
public:
    virtual ~IpInterfaces() = default;
    virtual std::uint32_t table(int family, std::vector<IpInterfaceEntry> &rows) = 0;
    // `entry` names family and index; the rest is filled.
    virtual std::uint32_t getEntry(IpInterfaceEntry &entry) = 0;
    virtual std::uint32_t setEntry(const IpInterfaceEntry &entry) = 0;
};

constexpr std::uint32_t ErrorNotFound = 1168;

// An in-process table, kept per family and index: the client's writes land here and are
// recorded, never in the host's routes. Tests fill it and choose refusals.
class EmulatedIpInterfaces final : public IpInterfaces {
public:
    std::uint32_t table(int family, std::vector<IpInterfaceEntry> &rows) override;
    std::uint32_t getEntry(IpInterfaceEntry &entry) override;
    std::uint32_t setEntry(const IpInterfaceEntry &entry) override;

    void add(const IpInterfaceEntry &entry);
    // table() fails with this code while set.
    void failTable(std::optional<std::uint32_t> code);
    // setEntry of this family and index fails with the code.
    void refuseSet(int family, std::uint32_t index, std::uint32_t code);
    std::vector<IpInterfaceEntry> writes() const;
    std::optional<IpInterfaceEntry> entry(int family, std::uint32_t index) const;

private:
    mutable std::mutex mutex_;
    std::map<std::pair<int, std::uint32_t>, IpInterfaceEntry> entries_;
    std::optional<std::uint32_t> tableFailure_;
    std::map<std::pair<int, std::uint32_t>, std::uint32_t> refusals_;
    std::vector<IpInterfaceEntry> writes_;
};

// The GUID this machine gives an interface name: a name-based UUID, in braces, upper case.
std::wstring interfaceGuid(const std::string &name);

// Seeded from this machine: an IPv4 entry for every interface with an IPv4 default route in
// <root>/proc/net/route (its metric), an IPv6 entry for every interface with an IPv6 address
// in <root>/proc/net/if_inet6 (metric 0 unless a default route names one).
std::shared_ptr<EmulatedIpInterfaces> ipInterfacesOfThisMachine(const std::string &root = "/");

template <>
struct DefaultBacking<IpInterfaces> {
    static std::shared_ptr<IpInterfaces> create();
};

} // namespace platform
