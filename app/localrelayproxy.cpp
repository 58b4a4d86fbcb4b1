#include "localrelayproxy.h"

#include "proxy/zombieconncloser.h"

namespace {
// The run is often let go of while the proxy is still emitting (its `stopped` ends the run):
// the proxy object itself goes once control is back in the event loop.
std::shared_ptr<Proxy> makeProxy(ProxyBacking backing)
{
    return std::shared_ptr<Proxy>(new Proxy(nullptr, std::move(backing)), [](Proxy *proxy) {
        proxy->stop_and_destruct();
        proxy->deleteLater();
    });
}
} // namespace

LocalRelayProxy::LocalRelayProxy(Wiring wire, ProxyBacking backing, QObject *parent)
    : RelayProxy(parent), proxy_(makeProxy(std::move(backing))), wire_(std::move(wire))
{
    connect(proxy_.get(), &Proxy::stopped, this, &RelayProxy::stopped);
    connect(proxy_.get(), &Proxy::generic_error_occurred, this, &RelayProxy::generic_error_occurred);
    connect(proxy_.get(), &Proxy::specific_error_occurred, this,
            [this](ProxyErrorCode code) { Q_EMIT specific_error_occurred(static_cast<int>(code)); });
    connect(proxy_.get(), &Proxy::winpkf_thread_is_about_to_start, this, &LocalRelayProxy::packetThreadAboutToStart);
    connect(proxy_.get(), &Proxy::local_server_is_about_to_start, this,
            [this](const std::shared_ptr<LocalServer> &server) {
                if (wire_ && server)
                    wire_(server);
            });
}

LocalRelayProxy::~LocalRelayProxy()
{
    // Nothing the proxy still says reaches a run that is gone.
    disconnect(proxy_.get(), nullptr, this, nullptr);
}

bool LocalRelayProxy::start(int method)
{
    auto *closer = new ZombieConnCloser(proxy_.get());
    closer_ = closer;
    closer->start();
    return proxy_->start(static_cast<PacketRedirectionMethod>(method));
}

void LocalRelayProxy::stop()
{
    proxy_->stop();
}

ZombieConnCloser *LocalRelayProxy::staleConnectionCloser() const
{
    return closer_;
}

std::shared_ptr<WinpkFilterThread> LocalRelayProxy::packetThread() const
{
    return proxy_->winpkf_thread();
}
