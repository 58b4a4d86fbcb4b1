#pragma once

#include "platform/nfapi.h"

// The client's side of the NetFilter SDK's event interface with every event ignored; the packet
// thread overrides the ones it acts on.
class NfEventHandler : public platform::nf::EventHandler {
public:
    void threadStart() override {}
    void threadEnd() override {}
    void tcpConnectRequest(std::uint64_t, platform::nf::TcpConnInfo *) override {}
    void tcpConnected(std::uint64_t, platform::nf::TcpConnInfo *) override {}
    void tcpClosed(std::uint64_t, platform::nf::TcpConnInfo *) override {}
    void tcpReceive(std::uint64_t, const char *, int) override {}
    void tcpSend(std::uint64_t, const char *, int) override {}
    void tcpCanReceive(std::uint64_t) override {}
    void tcpCanSend(std::uint64_t) override {}
    void udpCreated(std::uint64_t, platform::nf::UdpConnInfo *) override {}
    void udpConnectRequest(std::uint64_t, void *) override {}
    void udpClosed(std::uint64_t, platform::nf::UdpConnInfo *) override {}
    void udpReceive(std::uint64_t, const std::uint8_t *, const char *, int, platform::nf::UdpOptions *) override {}
    void udpSend(std::uint64_t, const std::uint8_t *, const char *, int, platform::nf::UdpOptions *) override {}
    void udpCanReceive(std::uint64_t) override {}
    void udpCanSend(std::uint64_t) override {}
};
