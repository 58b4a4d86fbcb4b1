#include "../connectiontables.h"
#include "../lasterror.h"
#include "../nativeentrypoints.h"
#include "../scenario.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// None of these entry points exists here: every caller takes its fall-back path, except the
// memory cleaner's, whose system-wide requests are recorded and answer success, and the IPv6
// connection reset's, which the socket tables carry out.
class LinuxNativeEntryPoints final : public NativeEntryPoints {
public:
    SetThreadErrorModeFn setThreadErrorMode() override { return {}; }
    NtQuerySystemInformationFn ntQuerySystemInformation() override { return {}; }
    NtSetSystemInformationFn ntSetSystemInformation() override
    {
        // A scenario can take the entry point away, as a system that refuses it to the client.
        if (const Scenario *scenario = Scenario::current(); scenario
                                                            && scenario->section(QStringLiteral("ramCleaner"))
                                                                       .value(QStringLiteral("ntSetSystemInformation"))
                                                                       .toString()
                                                                   == QLatin1String("unresolvable"))
            return {};
        return [](int infoClass, void *buffer, std::uint32_t length) {
            if (const Scenario *scenario = Scenario::current()) {
                QJsonArray bytes;
                for (std::uint32_t i = 0; i < length && buffer; ++i)
                    bytes.append(static_cast<const unsigned char *>(buffer)[i]);
                scenario->record(QJsonObject{{QStringLiteral("ntSetSystemInformation"), infoClass},
                                             {QStringLiteral("buffer"), bytes}});
            }
            return StatusSuccess;
        };
    }
    DnsFlushResolverCacheFn dnsFlushResolverCache() override { return {}; }
    // The one request the client makes, the reset of an IPv6 TCP connection, answered by the
    // reset of the socket tables (for the connection's owner, which the key does not name).
    NsiSetAllParametersFn nsiSetAllParameters() override
    {
        return [](std::uint32_t store, std::uint32_t action, const void *moduleId, std::uint32_t objectIndex,
                  const void *key, std::uint32_t keySize) -> std::uint32_t {
            if (store != NsiActiveStore || action != NsiSetAction || objectIndex != NsiTcpConnectionObject
                || keySize != NsiTcpConnectionKeySize || !key || !moduleId
                || std::memcmp(moduleId, NpiMsTcpModuleId.data(), NpiMsTcpModuleId.size()) != 0)
                return ErrorInvalidParameter;
            const auto *bytes = static_cast<const std::uint8_t *>(key);
            ConnectionTables::Row wanted;
            wanted.family = ConnectionTables::Family::IPv6;
            const auto read = [bytes](std::size_t at, std::array<std::uint8_t, 16> &address, std::uint16_t &port,
                                      std::uint32_t &scope) {
                if (bytes[at] != 23 || bytes[at + 1] != 0)
                    return false;
                port = static_cast<std::uint16_t>((bytes[at + 2] << 8) | bytes[at + 3]);
                std::copy_n(bytes + at + 8, 16, address.begin());
                scope = 0;
                for (std::size_t i = 0; i < 4; ++i)
                    scope |= std::uint32_t(bytes[at + 24 + i]) << (8 * i);
                return true;
            };
            if (!read(0, wanted.localAddress, wanted.localPort, wanted.localScopeId)
                || !read(NsiSocketAddressSize, wanted.remoteAddress, wanted.remotePort, wanted.remoteScopeId))
                return ErrorInvalidParameter;
            const auto tables = get<ConnectionTables>();
            const auto rows = tables->read(ConnectionTables::Protocol::Tcp, ConnectionTables::Family::IPv6);
            if (rows) {
                for (const ConnectionTables::Row &row : *rows)
                    if (row.localAddress == wanted.localAddress && row.localPort == wanted.localPort
                        && row.remoteAddress == wanted.remoteAddress && row.remotePort == wanted.remotePort)
                        return tables->deleteTcpEntry(row);
            }
            return ErrorFileNotFound;
        };
    }
};

} // namespace

std::shared_ptr<NativeEntryPoints> DefaultBacking<NativeEntryPoints>::create()
{
    return std::make_shared<LinuxNativeEntryPoints>();
}

} // namespace platform
