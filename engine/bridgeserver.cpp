/*
 * Builds a bridge from its initial record, taking an address only where its family field matches:
 * 4 for IPv4, 6 for IPv6.
 */
#include "bridgeserver.h"

#include "core/initialdata.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <stdexcept>

BridgeServer::BridgeServer(const InitialBridgeServer &record)
    : id(record.id), value1(record.value1), value2(record.value2), name(record.name), text(record.text),
      continent(record.flag)
{
    if (record.ipv4.family == 4)
        addresses.push_back(boost::asio::ip::address_v4(record.ipv4.v4()));
    if (record.ipv6.family == 6)
        addresses.push_back(boost::asio::ip::address_v6(record.ipv6.address));
    // With both families 0, for example, no address was added and construction fails.
    if (addresses.empty())
        throw std::invalid_argument("No valid IP address assigned");
}
