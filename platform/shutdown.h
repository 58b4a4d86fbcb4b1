#pragma once

#include "provider.h"

#include <cstdint>
#include <string>

namespace platform {

constexpr std::uint32_t EwxReboot = 0x00000002;
constexpr std::uint32_t ShtdnReasonMajorApplication = 0x00040000;
constexpr std::uint32_t ShtdnReasonMinorWmi = 0x00000015;
constexpr std::uint32_t ErrorNotSupported = 50;

// Restarting the machine. Nothing here ever restarts it: the backing refuses and leaves
// ErrorNotSupported as the last error, and the stand-in records the requests.
class Shutdown {
public:
    virtual ~Shutdown() = default;
    // As ExitWindowsEx: non-zero when the request was accepted.
    virtual std::int32_t exitWindows(std::uint32_t flags, std::uint32_t reason) = 0;
    // As InitiateSystemShutdownW for the local machine.
    virtual bool initiateSystemShutdown(const std::wstring &message, std::uint32_t timeoutSeconds, bool forceAppsClosed,
                                        bool rebootAfterShutdown) = 0;
    // Ends this process at once, as the client does once a restart is under way.
    virtual void endProcess(int exitCode) = 0;
};

template <>
struct DefaultBacking<Shutdown> {
    static std::shared_ptr<Shutdown> create();
};

} // namespace platform
