#pragma once

#include "provider.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Layout of one record of the process list that the system-information entry point returns;
// the image name (UTF-16, imageNameBytes long) follows the record directly.
struct SystemProcessRecord {
    std::uint32_t nextEntryOffset; // 0 on the last record
    std::uint32_t pid;
    std::uint32_t imageNameBytes;
};

constexpr std::int32_t StatusSuccess = 0;
constexpr std::int32_t StatusInfoLengthMismatch = static_cast<std::int32_t>(0xC0000004u);
constexpr int SystemProcessInformation = 5;

using NtQuerySystemInformationFn =
    std::function<std::int32_t(int infoClass, void *buffer, std::uint32_t length, std::uint32_t *returnLength)>;
using NtSetSystemInformationFn = std::function<std::int32_t(int infoClass, void *buffer, std::uint32_t length)>;
using SetThreadErrorModeFn = std::function<bool(std::uint32_t newMode, std::uint32_t *oldMode)>;
using DnsFlushResolverCacheFn = std::function<bool()>;
using NsiSetAllParametersFn =
    std::function<std::uint32_t(std::uint32_t store, std::uint32_t action, const void *moduleId,
                                std::uint32_t objectIndex, const void *key, std::uint32_t keySize)>;

// The reset of one TCP connection over IPv6 through NsiSetAllParameters: the active store, the
// set action, the TCP provider's module id (NPI_MS_TCP_MODULEID: length 24, type GUID, then the
// GUID) and its TCP-connection object, keyed by the local and then the remote IPv6 socket
// address of 28 bytes each (family 23, port in network byte order, flow information, address,
// scope id; the numbers little-endian).
inline constexpr std::uint32_t NsiActiveStore = 1;
inline constexpr std::uint32_t NsiSetAction = 2;
inline constexpr std::uint32_t NsiTcpConnectionObject = 16;
inline constexpr std::uint32_t NsiSocketAddressSize = 28;
inline constexpr std::uint32_t NsiTcpConnectionKeySize = 2 * NsiSocketAddressSize;
inline constexpr std::array<std::uint8_t, 24> NpiMsTcpModuleId{
    0x18, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x4a, 0x00, 0xeb,
    0x1a, 0x9b, 0xd4, 0x11, 0x91, 0x23, 0x00, 0x50, 0x04, 0x77, 0x59, 0xbc,
};

// Entry points looked up by name among the modules already loaded into the process.
// Answers an empty function when the module is not loaded or has no such entry point.
class NativeEntryPoints {
public:
    virtual ~NativeEntryPoints() = default;
    virtual SetThreadErrorModeFn setThreadErrorMode() = 0;
    virtual NtQuerySystemInformationFn ntQuerySystemInformation() = 0;
    virtual NtSetSystemInformationFn ntSetSystemInformation() = 0;
    virtual DnsFlushResolverCacheFn dnsFlushResolverCache() = 0;
    virtual NsiSetAllParametersFn nsiSetAllParameters() = 0;
};

template <>
struct DefaultBacking<NativeEntryPoints> {
    static std::shared_ptr<NativeEntryPoints> create();
};

} // namespace platform
