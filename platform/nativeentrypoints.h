#pragma once

#include "provider.h"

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
