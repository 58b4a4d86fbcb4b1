/*
 * Carries IP addresses between packet headers, Boost.Asio, Qt and socket address structures. Byte
 * arrays are copied as they stand because each of these forms keeps them in network order. A
 * 32-bit IPv4 integer in Qt or asio is in host order instead, so bytes are swapped just where such
 * an integer meets a network-order one. The functions share no state and need no order of calls.
 */
#include "addressconversions.h"

#include "ipheaderview.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>
#include <exception>

boost::asio::ip::address packet_ip_address(const IpHeaderView &view, int which)
{
    // The IPv4 header is looked at first and wins if both pointers are set.
    if (view.ipv4) {
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), which == 1 ? ipv4_source(view.ipv4) : ipv4_destination(view.ipv4), 4);
        return boost::asio::ip::address_v4(bytes);
    }
    if (view.ipv6) {
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), which == 1 ? ipv6_source(view.ipv6) : ipv6_destination(view.ipv6), 16);
        return boost::asio::ip::address_v6(bytes, 0);
    }
    return boost::asio::ip::address();
}

std::pair<boost::asio::ip::address, bool> to_ipv4(const QHostAddress &address, std::string *error)
{
    const auto fail = [error](const std::string &text) {
        if (error)
            *error = text;
        return std::pair<boost::asio::ip::address, bool>(boost::asio::ip::address(), false);
    };
    // A null address has no known protocol and would fall into the default branch as a failure, so
    // it is answered before the switch and counts as success.
    if (address.isNull())
        return {boost::asio::ip::address(), true};
    switch (address.protocol()) {
    case QAbstractSocket::IPv4Protocol: {
        bool ok = false;
        const quint32 value = address.toIPv4Address(&ok);
        if (!ok)
            return fail("Cannot convert source address to IPv4");
        try {
            return {boost::asio::ip::address_v4(value), true};
        } catch (const std::exception &e) {
            return fail(std::string("Cannot make IPv4 ASIO-address from raw representation: ") + e.what());
        }
    }
    // An IPv6 address is passed on as IPv6, so a caller that needs IPv4 has to test the family of
    // the result.
    case QAbstractSocket::IPv6Protocol: {
        const Q_IPV6ADDR raw = address.toIPv6Address();
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), raw.c, 16);
        return {boost::asio::ip::address_v6(bytes, 0), true};
    }
    default: return fail("Unknown type of source address");
    }
}

QHostAddress to_qhost_address(const boost::asio::ip::address &address)
{
    if (address.is_v4())
        return QHostAddress(address.to_v4().to_uint());
    if (address.is_v6()) {
        const auto bytes = address.to_v6().to_bytes();
        return QHostAddress(bytes.data());
    }
    return QHostAddress();
}

bool qhost_to_sockaddr(const QHostAddress &address, sockaddr_storage &socketAddress)
{
    switch (address.protocol()) {
    case QAbstractSocket::IPv4Protocol: {
        auto *in = reinterpret_cast<sockaddr_in *>(&socketAddress);
        bool ok = false;
        const quint32 value = address.toIPv4Address(&ok);
        in->sin_family = AF_INET;
        in->sin_addr.s_addr = htonl(value);
        return ok;
    }
    case QAbstractSocket::IPv6Protocol: {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&socketAddress);
        const Q_IPV6ADDR raw = address.toIPv6Address();
        in6->sin6_family = AF_INET6;
        std::memcpy(in6->sin6_addr.s6_addr, raw.c, 16);
        in6->sin6_scope_id = 0;
        return true;
    }
    default: return false;
    }
}

std::string ipv4_to_string(std::uint32_t address)
{
    return QHostAddress(address).toString().toStdString();
}

std::string ipv4_net_to_string(std::uint32_t address)
{
    // On a little-endian machine the bytes C0 A8 01 0A read as 0x0A01A8C0; ntohl turns that into
    // 0xC0A8010A, printed as 192.168.1.10.
    return ipv4_to_string(ntohl(address));
}
