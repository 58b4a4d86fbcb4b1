#include "tcpconnectioncloser.h"

#include "core/log.h"
#include "platform/lasterror.h"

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
    return close_family(ConnectionTables::Family::IPv4, decide);
}

bool TcpConnectionCloser::close_ipv6_connections(Decision decide)
{
    return close_family(ConnectionTables::Family::IPv6, decide);
}

bool TcpConnectionCloser::close_family(ConnectionTables::Family family, const Decision &decide)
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
            const std::uint32_t error = tables_->deleteTcpEntry(row);
            if (error != platform::ErrorSuccess && Log::isCreated()) {
                if (ipv4)
                    log_warning_fmt(boost::format("Close TCP connection %1% failed: error %2% (%3%)")
                                    % connection.to_string() % error
                                    % std::system_category().message(static_cast<int>(error)));
                else
                    log_warning_fmt(boost::format("Close TCP connection %1% failed") % connection.to_string());
            }
        }
        if (decision & StopWalk)
            break;
    }
    return true;
}
