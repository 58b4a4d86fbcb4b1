#pragma once

#include "capture/connectioninfo.h"
#include "platform/nfapi.h"
#include "proxy/protocolcontrolblocks.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUdpSocket>

#include <memory>
#include <mutex>
#include <vector>

// What the local relay will be to the packet thread, as little as tests need: TCP listeners on
// 127.0.0.1 and ::1 that find each accepted game connection's record by the peer's family and
// port, as the relay does, and echo its bytes; and a drain of the datagram queue that answers
// each datagram through the SDK as from its server ("echo:" and the payload). Lives on the
// thread that runs its event loop; install() hooks the drain to the tables.
class RelayStandIn final : public QObject {
    Q_OBJECT

public:
    RelayStandIn(std::shared_ptr<ProtocolControlBlocks> tables, std::shared_ptr<platform::NfApi> nfapi,
                 QObject *parent = nullptr);

    // The SDK the replies are posted through.
    void setNfApi(std::shared_ptr<platform::NfApi> nfapi) { nfapi_ = std::move(nfapi); }

    // Listens on both loopback addresses; false when one cannot be bound.
    bool listen();
    // As the relay does on the WinpkFilter road: TCP on 0.0.0.0 and ::, and one dual-stack UDP
    // socket on [::]:0 that answers each datagram from (server, game port) whose record the
    // tables hold with "echo:" and the payload, back to (server, game port). For tests inside a
    // network namespace of their own.
    bool listenAny();
    std::uint16_t udpPort() const { return udp_ ? udp_->localPort() : 0; }
    std::uint16_t tcpPortV4() const { return v4_.serverPort(); }
    std::uint16_t tcpPortV6() const { return v6_.serverPort(); }

    // The drain of the queue, posted on the engine's thread when the queue turns non-empty.
    void drain();

    // The records found for accepted connections, in accept order; a connection without a
    // record is counted in `unmatched`.
    QList<ConnectionInfo> matched() const;
    int unmatched() const;
    // Datagrams the UDP socket answered: (game port, payload).
    QList<QPair<std::uint16_t, QByteArray>> answered() const;
    // Datagrams taken from the queue: (local port, payload).
    QList<QPair<std::uint16_t, QByteArray>> drained() const;

private:
    void accept(QTcpServer &server);
    void readDatagrams();

    std::shared_ptr<ProtocolControlBlocks> tables_;
    std::shared_ptr<platform::NfApi> nfapi_;
    QTcpServer v4_;
    QTcpServer v6_;
    QUdpSocket *udp_ = nullptr;
    mutable std::mutex mutex_;
    QList<ConnectionInfo> matched_;
    int unmatched_ = 0;
    QList<QPair<std::uint16_t, QByteArray>> drained_;
    QList<QPair<std::uint16_t, QByteArray>> answered_;
};
