#pragma once

#include "capture/connectioninfo.h"
#include "capture/proxyconnownercache.h"
#include "platform/nfapi.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class WinpkFilterThread;

// The NetFilter SDK's IP-packet handler of the packet thread: for every whole IP packet the
// driver shows it, it finds the connection and the process that owns it and raises the packet
// thread's notification signals (the game-request recording listens to them). Packets of this
// program and packets nobody owns raise nothing.
class PacketSniffer final : public platform::nf::IpEventHandler {
public:
    explicit PacketSniffer(WinpkFilterThread *thread, std::shared_ptr<platform::ConnectionTables> tables = {});

    void ipReceive(const char *buffer, int length, const void *options) override;
    void ipSend(const char *buffer, int length, const void *options) override;

    // The connection of a packet of the family (2 or 23) and its payload size; direction 0 for
    // a received packet, 1 for a sent one. Nothing for a packet whose headers do not hold.
    static std::optional<std::pair<ConnectionInfo, std::size_t>> parse_packet(std::uint16_t family, int direction,
                                                                              const char *buffer, int length);

private:
    void notify(int direction, const char *buffer, int length, const void *options);

    WinpkFilterThread *thread;
    ProxyConnOwnerCache owner_cache;
    const std::uint32_t own_process_id;
};
