#pragma once

#include "app/relayproxy.h"
#include "proxy/proxy.h"

#include <QPointer>

#include <functional>
#include <memory>

class LocalServer;
class WinpkFilterThread;
class ZombieConnCloser;

// A proxy run of the local relay as the application drives it: the relay's `Proxy`, its
// signals forwarded, the application's hooks installed on the local server before it accepts
// anything, and the stale-connection closer of this run.
class LocalRelayProxy final : public RelayProxy {
    Q_OBJECT

public:
    using Wiring = std::function<void(const std::shared_ptr<LocalServer> &)>;

    explicit LocalRelayProxy(Wiring wire, ProxyBacking backing = {}, QObject *parent = nullptr);
    ~LocalRelayProxy() override;

    bool start(int method) override;
    void stop() override;

    // Empty before start and once the run let go of its packet thread.
    std::shared_ptr<WinpkFilterThread> packetThread() const;
    // Lives as long as the run's proxy; null before start.
    ZombieConnCloser *staleConnectionCloser() const;

Q_SIGNALS:
    // The run's packet thread, just before it starts (the GUI thread, the proxy's start): what
    // connects now sees every packet the thread reports.
    void packetThreadAboutToStart(std::shared_ptr<WinpkFilterThread> thread);

private:
    std::shared_ptr<Proxy> proxy_;
    Wiring wire_;
    QPointer<ZombieConnCloser> closer_;
};
