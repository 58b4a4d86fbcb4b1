#pragma once

#include "patricia.h"

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <string_view>

// A set of IPv4 and IPv6 address prefixes answering longest-prefix lookups, one trie per family.
// No lock of its own: lookups only read, so any number may run at once; adds, copies and clears
// need the owner's exclusive lock.
class IpPrefixTree {
public:
    IpPrefixTree() = default;
    IpPrefixTree(const IpPrefixTree &other);
    IpPrefixTree(IpPrefixTree &&other) noexcept;
    // Copy assignment drops this object's tries, then copies the other's.
    IpPrefixTree &operator=(const IpPrefixTree &other);
    IpPrefixTree &operator=(IpPrefixTree &&other) noexcept;
    ~IpPrefixTree();

    // Results of add and add_prefix.
    enum : std::uint8_t { Added = 0, AlreadyPresent = 1, NotParsed = 2, NotStored = 3 };

    // An IPv6 prefix when the text holds ':', else IPv4; an address with an optional "/" and
    // prefix length. NotParsed creates nothing.
    std::uint8_t add(std::string_view text, std::uint64_t data = 0, bool replace = false);
    std::uint8_t add_prefix(const ip_prefix_t &prefix, int family, std::uint64_t data, bool replace);

    // Whether a stored prefix of the address's own family covers it (an IPv4-mapped IPv6 address
    // is looked up among the IPv6 prefixes). Never creates a trie; allocates nothing.
    bool find(const boost::asio::ip::address &address, std::uint64_t *data = nullptr) const;

    bool empty() const { return !ipv4_ && !ipv6_; }
    // Adds every prefix of the other set to this one, keeping what this one holds; false when
    // some prefix could not be added (those copied so far stay), or when other is this object.
    bool copy_from(const IpPrefixTree &other);
    void clear();

private:
    patricia_tree_t *ipv4_ = nullptr;
    patricia_tree_t *ipv6_ = nullptr;
};
