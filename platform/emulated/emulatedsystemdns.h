#pragma once

#include "platform/systemdns.h"

namespace platform {

// A fixed list of server texts, or a failure with its code.
class EmulatedSystemDnsServers final : public SystemDnsServers {
public:
    Answer servers() const override { return answer; }
    Answer answer;
};

} // namespace platform
