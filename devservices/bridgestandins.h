#pragma once

#include <QStringList>

#include <cstddef>
#include <memory>
#include <vector>

namespace devservices {

class BridgeStandIn;
class BridgeThreads;
class Catalogue;

// The relay bridges of the catalogue's network as stand-ins on this machine, so that a relayed
// game's traffic really goes through a bridge and the client sees the engine's bridge
// sockets, their round trips and the final server they lead to. Each bridge with a loopback
// IPv4 address gets a stand-in there, on a free port, and one on its loopback IPv6 address on
// the same port when it has one; the catalogue's network then names that port and its route
// pings mark the bridge for real measuring. Given a file, the ports are kept there and taken
// again at the next start: a running client holds the bridges' addresses from its sign-in, and
// relays again once the services are back.
class BridgeStandIns {
public:
    // `threads`: how many threads forward the stand-ins' connections (0: one per core, at most 8).
    explicit BridgeStandIns(std::size_t threads = 0);
    ~BridgeStandIns();
    BridgeStandIns(const BridgeStandIns &) = delete;
    BridgeStandIns &operator=(const BridgeStandIns &) = delete;

    // The number of stand-ins listening; a bridge whose address cannot be bound is named in
    // `errors` and keeps its catalogue figures. With `portsFile`, each bridge first tries the
    // port the file keeps for it, and the file then keeps the ports of this start; a bridge
    // that had to move, and a file that cannot be read, are told in `notes` (in `errors` without
    // it). A signed-in client finds a moved bridge again: its engine asks for the network anew
    // when a bridge refuses it or another user's listener holds the bridge's port.
    int start(Catalogue &catalogue, QStringList *errors = nullptr, const QString &portsFile = QString(),
              QStringList *notes = nullptr);
    void stop();

    const std::vector<std::unique_ptr<BridgeStandIn>> &standIns() const { return standIns_; }
    // The forwarding threads; 0 before the first start.
    std::size_t forwardingThreads() const;

private:
    // Every stand-in's connections on one pool of threads.
    std::size_t threadCount_;
    std::shared_ptr<BridgeThreads> threads_;
    std::vector<std::unique_ptr<BridgeStandIn>> standIns_;
};

} // namespace devservices
