#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include <sys/socket.h>

// The network adapters with their unicast and gateway addresses, for one address family.
struct AdapterAddresses {
    std::string name;
    std::vector<sockaddr_storage> unicast;
    std::vector<sockaddr_storage> gateways; // in route-table order; the first is the default
};

// Lists the adapters of `family` (AF_INET or AF_INET6) into `adapters`: 0, or an error code.
using AdapterSource = std::function<unsigned(int family, std::vector<AdapterAddresses> &adapters)>;

// This machine's: unicast addresses from getifaddrs, gateways from <root>/proc/net/route
// (RTF_GATEWAY, little-endian hexadecimal) and <root>/proc/net/ipv6_route. `root` is "/"
// except in tests. A route file that cannot be read leaves the gateways empty.
unsigned systemAdapterAddresses(int family, std::vector<AdapterAddresses> &adapters,
                                const QString &root = QStringLiteral("/"));
