#include "connectioninfo.h"

#include <boost/format.hpp>

#include <arpa/inet.h>

ConnectionInfo::ConnectionInfo(std::uint8_t protocol, std::uint16_t src_port, std::uint16_t dst_port,
                               const boost::asio::ip::address &src_address,
                               const boost::asio::ip::address &dst_address)
    : protocol(protocol)
    , src_address(src_address)
    , dst_address(dst_address)
    , src_port(src_port)
    , dst_port(dst_port)
    , src_port_net(htons(src_port))
    , dst_port_net(htons(dst_port))
{
    normalize_destination();
}

void ConnectionInfo::normalize_destination()
{
    dst_address_v4 = boost::asio::ip::address_v4();
    if (dst_address.is_v6()) {
        const auto v6 = dst_address.to_v6();
        if (v6.is_v4_mapped())
            dst_address_v4 = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6);
    }
}

std::string ConnectionInfo::to_string() const
{
    return (boost::format("[%1%] %2%:%3% -> %4%:%5%") % protocol_name(protocol) % src_address.to_string() % src_port
            % dst_address.to_string() % dst_port)
        .str();
}

const char *protocol_name(std::uint8_t protocol)
{
    switch (protocol) {
    case 1: return "ICMP";
    case 6: return "TCP";
    case 17: return "UDP";
    default: return "?";
    }
}
