#include "tcpconnectioncloser.h"

#include "core/log.h"
#include "platform/lasterror.h"
#include "system/nativeapi.h"

#include <boost/format.hpp>

#include <algorithm>
#include <system_error>

using platform::ConnectionTables;

TcpConnectionCloser::TcpConnectionCloser(std::shared_ptr<ConnectionTables> tables)
    : tables_(tables ? std::move(tables) : platform::get<ConnectionTables>())
{
}

ConnectionInfo TcpConnectionCloser::connection_of(const ConnectionTables::Row &row)
{
    boost::asio::ip::address local, remote;
    if (row.family == ConnectionTables::Family::IPv4) {
        boost::asio::ip::address_v4::bytes_type l, r;
        std::copy_n(row.localAddress.begin(), 4, l.begin());
        std::copy_n(row.remoteAddress.begin(), 4, r.begin());
        local = boost::asio::ip::address_v4(l);
        remote = boost::asio::ip::address_v4(r);
    } else {
        local = boost::asio::ip::address_v6(row.localAddress);
        remote = boost::asio::ip::address_v6(row.remoteAddress);
    }
    return ConnectionInfo(6, row.localPort, row.remotePort, local, remote);
}

bool TcpConnectionCloser::close_connections(const Decision &decide)
{
    const bool ipv4 = close_ipv4_connections(decide);
    const bool ipv6 = close_ipv6_connections(decide);
    return ipv4 && ipv6;
}

bool TcpConnectionCloser::close_ipv4_connections(Decision decide)
{
    return close_family(ConnectionTables::Family::IPv4, decide, {});
}

bool TcpConnectionCloser::close_ipv6_connections(Decision decide)
{
    // The system has no SetTcpEntry for IPv6: the connection's TCB is deleted through the
    // network store interface, when the system offers it.
    const platform::NsiSetAllParametersFn nsiSetAllParameters = NativeApi().NsiSetAllParameters;
    if (!nsiSetAllParameters && !missingNsiTold().exchange(true) && Log::isCreated())
        log_warning("API to close TCPv6 connections not available");
    return close_family(ConnectionTables::Family::IPv6, decide, nsiSetAllParameters);
}

std::atomic<bool> &TcpConnectionCloser::missingNsiTold()
{
    static std::atomic<bool> told{false};
    return told;
}

std::array<std::uint8_t, platform::NsiTcpConnectionKeySize>
TcpConnectionCloser::ipv6_connection_key(const ConnectionTables::Row &row)
{
    std::array<std::uint8_t, platform::NsiTcpConnectionKeySize> key{};
    const auto put = [&key](std::size_t at, const std::array<std::uint8_t, 16> &address, std::uint16_t port,
                            std::uint32_t scope) {
        key[at] = 23; // AF_INET6, little-endian
        key[at + 2] = static_cast<std::uint8_t>(port >> 8);
        key[at + 3] = static_cast<std::uint8_t>(port);
        std::copy(address.begin(), address.end(), key.begin() + static_cast<std::ptrdiff_t>(at + 8));
        for (std::size_t i = 0; i < 4; ++i)
            key[at + 24 + i] = static_cast<std::uint8_t>(scope >> (8 * i));
    };
    put(0, row.localAddress, row.localPort, row.localScopeId);
    put(platform::NsiSocketAddressSize, row.remoteAddress, row.remotePort, row.remoteScopeId);
    return key;
}

bool TcpConnectionCloser::close_family(ConnectionTables::Family family, const Decision &decide,
                                       const platform::NsiSetAllParametersFn &nsiSetAllParameters)
{
    const bool ipv4 = family == ConnectionTables::Family::IPv4;
    const auto rows = tables_->read(ConnectionTables::Protocol::Tcp, family);
    if (!rows) {
        if (Log::isCreated())
            log_error(ipv4 ? "Could not get active TCPv4 connections" : "Could not get active TCPv6 connections");
        return false;
    }
    for (const ConnectionTables::Row &row : *rows) {
        const ConnectionInfo connection = connection_of(row);
        const std::uint8_t decision = decide(connection, row.pid);
        if (decision & Reset) {
            if (ipv4) {
                const std::uint32_t error = tables_->deleteTcpEntry(row);
                if (error != platform::ErrorSuccess && Log::isCreated())
                    log_warning_fmt(boost::format("Close TCP connection %1% failed: error %2% (%3%)")
                                    % connection.to_string() % error
                                    % std::system_category().message(static_cast<int>(error)));
            } else {
                const auto key = ipv6_connection_key(row);
                const bool closed =
                    nsiSetAllParameters
                    && nsiSetAllParameters(platform::NsiActiveStore, platform::NsiSetAction,
                                           platform::NpiMsTcpModuleId.data(), platform::NsiTcpConnectionObject,
                                           key.data(), platform::NsiTcpConnectionKeySize)
                           == 0;
                if (!closed && Log::isCreated())
                    log_warning_fmt(boost::format("Close TCP connection %1% failed") % connection.to_string());
            }
        }
        if (decision & StopWalk)
            break;
    }
    return true;
}
