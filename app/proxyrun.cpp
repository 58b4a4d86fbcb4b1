#include "proxyrun.h"

#include "capture/packetredirectionmethod.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("QuorvanApp", text);
}
} // namespace

ProxyRun::ProxyRun(Environment environment, QObject *parent) : QObject(parent), env_(std::move(environment)) {}

bool ProxyRun::startProxy()
{
    if ((env_.loggingOut && env_.loggingOut()) || proxy_)
        return false;
    if (!env_.hasNetworkMap || !env_.hasNetworkMap()) {
        log_error("Cannot start proxy without network map");
        return false;
    }
    const std::optional<int> method = env_.method ? env_.method() : std::nullopt;
    if (!method) {
        if (env_.rebootRequired && env_.rebootRequired() && env_.ndisDeviceOpens && env_.ndisDeviceOpens()) {
            if (env_.offerRestart)
                env_.offerRestart();
            return false;
        }
        if (env_.showError)
            env_.showError(tr("Proxy error"), tr("No packet redirection methods available"));
        log_error("No packet redirection methods available");
        return false;
    }
    if (!restartPending_ && env_.showBusy)
        env_.showBusy(tr("Starting Proxy"), QString());
    log_debug("Start proxy");
    std::shared_ptr<RelayProxy> proxy = env_.makeProxy ? env_.makeProxy() : nullptr;
    if (!proxy) {
        log_error("Cannot start proxy: no relay");
        return false;
    }
    proxy_ = proxy;
    connect(proxy.get(), &RelayProxy::stopped, this, &ProxyRun::onProxyStopped);
    connect(proxy.get(), &RelayProxy::generic_error_occurred, this, [this](const QString &text) {
        if (env_.showError)
            env_.showError(QStringLiteral("Proxy error"), text);
        if (proxy_)
            proxy_->stop();
    });
    connect(proxy.get(), &RelayProxy::specific_error_occurred, this, &ProxyRun::onProxySpecificError);
    if (!proxy->start(*method))
        return false; // the proxy still reports its stop, which releases it
    log_debug("Proxy is now running");
    Q_EMIT proxy_started(*method);
    return true;
}

void ProxyRun::stopProxy(bool ask)
{
    if (!proxy_)
        return;
    if (ask && env_.hasLiveConnections && env_.hasLiveConnections()) {
        if (env_.confirmCloseConnections) {
            QPointer<ProxyRun> self(this);
            env_.confirmCloseConnections([self] {
                if (self)
                    self->stopProxy(false);
            });
        }
        return;
    }
    if (!restartPending_ && env_.showBusy)
        env_.showBusy(tr("Stopping Proxy"), QString());
    log_debug("Stop proxy");
    stopping_ = true;
    proxy_->stop();
}

void ProxyRun::onProxyStopped()
{
    stopping_ = false;
    if (proxy_) {
        log_debug("Proxy is now stopped");
        const std::shared_ptr<RelayProxy> released = std::move(proxy_);
        proxy_.reset();
        Q_EMIT proxy_stopped();
    }
    Q_EMIT stopReported();
    if (restartPending_)
        QTimer::singleShot(0, this, &ProxyRun::setPacketRedirectionMethod);
}

void ProxyRun::abandon()
{
    if (!proxy_)
        return;
    disconnect(proxy_.get(), nullptr, this, nullptr);
    proxy_.reset();
    stopping_ = false;
    restartPending_ = false;
    Q_EMIT proxy_stopped();
}

void ProxyRun::setPacketRedirectionMethod()
{
    if (!restartPending_) {
        log_debug("Restart proxy");
        const std::optional<int> method = env_.method ? env_.method() : std::nullopt;
        if (!method)
            return;
        if (env_.showBusy)
            env_.showBusy(tr("Changing Packet Redirection"),
                          tr("to %1").arg(*method == winpkf ? QStringLiteral("NDIS") : QStringLiteral("WFP")));
    }
    if (stopping_) {
        restartPending_ = true;
        if (env_.hideBusy)
            env_.hideBusy();
    } else if (proxy_) {
        restartPending_ = true;
        stopProxy(false);
    } else {
        // The change's overlay stays up through the new start and goes when it has run.
        startProxy();
        restartPending_ = false;
        if (env_.hideBusy)
            env_.hideBusy();
    }
}

void ProxyRun::onProxySpecificError(int code)
{
    auto error = [this](const QString &title, const QString &text) {
        if (env_.showError)
            env_.showError(title, text);
    };
    auto event = [this](const char *text) {
        if (env_.sendError)
            env_.sendError(QString::fromLatin1(text));
    };
    switch (code) {
    case DriverNotLoaded:
        error(QStringLiteral("Proxy error"),
              QStringLiteral(
                  "Quorvan driver is not installed or failed to load. Please reboot your machine and reinstall "
                  "Quorvan, if error persist contact our support."));
        event("WinpkFilter is not loaded");
        stopProxy(false);
        return;
    case BadDriverVersion:
        error(QStringLiteral("Proxy"),
              QStringLiteral("Bad driver version detected. Please reinstall Quorvan and, if the "
                             "error persists, contact our support."));
        event("Bad driver version");
        stopProxy(false);
        return;
    case FirewallBlocking: {
        const std::optional<int> method = env_.method ? env_.method() : std::nullopt;
        if (!method)
            return;
        const QString title = tr("Proxy is inactive");
        if (*method == winpkf && env_.isAvailable && env_.isAvailable(nfsdk)) {
            if (env_.notify)
                env_.notify(
                    title,
                    tr("Seems that a Firewall is blocking Quorvan driver. The packet redirection method will be "
                       "changed in an attempt to solve the problem."),
                    2);
            event("Firewall blocks Proxy (winpktfilter)");
            log_warning("Firewall blocked Quorvan. Switching to NFSDK.");
            if (env_.storeMethod)
                env_.storeMethod(packet_redirection_method_name(nfsdk));
            Q_EMIT divertDriverChanged(nfsdk);
            setPacketRedirectionMethod();
        } else {
            const QString blocked = tr("Firewall blocked Quorvan.");
            if (env_.notify)
                env_.notify(title, blocked, 2);
            event("Firewall blocks Proxy (nfsdk)");
            error(title, blocked + QStringLiteral("\n\n")
                             + tr("Please disable Firewall or add Quorvan to exceptions. If error persist contact our "
                                  "support."));
        }
        if (env_.analyticsEvent)
            env_.analyticsEvent("firewall_block", {{"driver", *method == nfsdk ? "nfsdk" : "winpktfilter"}});
        return;
    }
    default:
        // The proxy reports only the codes above; anything else is logged, never thrown.
        log_error_fmt(boost::format("Unknown proxy error code: %1%") % code);
    }
}
