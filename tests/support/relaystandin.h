#pragma once

#include "capture/connectioninfo.h"
#include "proxy/protocolcontrolblocks.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUdpSocket>

#include <memory>
#include <mutex>
#include <vector>

// The relay's listeners as the WinpkFilter road opens them, for the TAP test alone: there the
// game's server stands beyond a TAP device, where only a userspace wire peer answers (ARP, a
// resolver, a UDP server) and no TCP server could take the engine's connection, so the stand-in
// answers in the server's place. TCP listeners on 0.0.0.0 and :: that find each accepted game
// connection's record by the peer's family and port, as the relay does, and echo its bytes; one
// dual-stack UDP socket on [::]:0 that answers each datagram from (server, game port) whose
// record the tables hold with "echo:" and the payload. Lives on the thread that runs its event
// loop. Every other test of the packet thread runs against the real relay (LocalServer).
class RelayStandIn final : public QObject {
    Q_OBJECT

public:
    explicit RelayStandIn(std::shared_ptr<ProtocolControlBlocks> tables, QObject *parent = nullptr);

    // Opens the listeners and the UDP socket; false when one cannot be bound.
    bool listenAny();
    std::uint16_t udpPort() const { return udp_ ? udp_->localPort() : 0; }
    std::uint16_t tcpPortV4() const { return v4_.serverPort(); }
    std::uint16_t tcpPortV6() const { return v6_.serverPort(); }

    // The records found for accepted connections, in accept order; a connection without a
    // record is counted in `unmatched`.
    QList<ConnectionInfo> matched() const;
    int unmatched() const;
    // Datagrams the UDP socket answered: (game port, payload).
    QList<QPair<std::uint16_t, QByteArray>> answered() const;

private:
    void accept(QTcpServer &server);
    void readDatagrams();

    std::shared_ptr<ProtocolControlBlocks> tables_;
    QTcpServer v4_;
    QTcpServer v6_;
    QUdpSocket *udp_ = nullptr;
    mutable std::mutex mutex_;
    QList<ConnectionInfo> matched_;
    int unmatched_ = 0;
    QList<QPair<std::uint16_t, QByteArray>> answered_;
};
