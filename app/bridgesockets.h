#pragma once

#include "core/socket.h"
#include "didezerura/bridgepool.h"

#include <QHash>
#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

// The records of the engine's live bridge sockets, each with its round-trip statistics and
// series. The engine reports on its own thread; the reports reach the records on the GUI
// thread in the order the engine made them. GUI thread only, except the engine's callbacks.
class BridgeSockets final : public QObject {
    Q_OBJECT

public:
    explicit BridgeSockets(QObject *parent = nullptr);
    ~BridgeSockets() override;

    // Points the engine's three socket callbacks at this object; their reports are dropped
    // once it is destroyed. The last object so installed receives them.
    void installEngineCallbacks();

    const QHash<const didezerura::BridgePoolSocket *, std::shared_ptr<Socket>> &sockets() const { return sockets_; }
    // The live sockets of one relayed connection.
    std::vector<std::shared_ptr<Socket>> connectionSockets(std::uint64_t connectionId) const;

    void onSocketCreated(didezerura::BridgePoolSocketStartupInfo info);
    void onSocketRttMeasured(const std::shared_ptr<didezerura::BridgePoolSocket> &socket, didezerura::Ping ping);
    void onSocketClosed(const std::shared_ptr<didezerura::BridgePoolSocket> &socket);

Q_SIGNALS:
    void socket_created(std::shared_ptr<Socket> socket);
    // Listeners still find the record's series; it is deleted later.
    void socket_closed(std::shared_ptr<Socket> socket);

private:
    QHash<const didezerura::BridgePoolSocket *, std::shared_ptr<Socket>> sockets_;
};
