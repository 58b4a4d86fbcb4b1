#pragma once

#include "app/relayproxy.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Starting and stopping optimisation: the checks before a proxy run, its stop (asking first
// while connections live), the restart when the packet-redirection method changes, and the
// answers to the proxy's errors.
class ProxyRun final : public QObject {
    Q_OBJECT

public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    struct Environment {
        std::function<bool()> loggingOut;
        std::function<bool()> hasNetworkMap;
        // The method in force (may rewrite the stored choice), none without a usable driver.
        std::function<std::optional<int>()> method;
        std::function<bool(int)> isAvailable;
        std::function<bool()> rebootRequired;
        std::function<bool()> ndisDeviceOpens;
        std::function<std::shared_ptr<RelayProxy>()> makeProxy;
        std::function<bool()> hasLiveConnections;
        // Shows the "Restart needed" dialog whose right button restarts the machine.
        std::function<void()> offerRestart;
        std::function<void(const QString &, const QString &)> showError;
        std::function<void(const QString &, const QString &, int)> notify;
        std::function<void(const QString &title, const QString &text)> showBusy;
        std::function<void()> hideBusy;
        // Asks whether the relayed connections may close; calls the function on Yes.
        std::function<void(std::function<void()> onYes)> confirmCloseConnections;
        // An error event for the web service; nothing without an event service.
        std::function<void(const QString &)> sendError;
        std::function<void(const std::string &, const Properties &)> analyticsEvent;
        std::function<void(const QString &)> storeMethod;
    };

    explicit ProxyRun(Environment environment, QObject *parent = nullptr);

    // False, without a word, while logging out or when a run exists; false with a log line
    // without network map; false with a dialog without a usable driver.
    bool startProxy();
    void stopProxy(bool ask);
    // Applies the method in force: a running proxy restarts, else one starts.
    void setPacketRedirectionMethod();
    void onProxySpecificError(int code);
    // Lets go of a proxy that never reported its stop, as if it had.
    void abandon();

    const std::shared_ptr<RelayProxy> &proxy() const { return proxy_; }
    bool isStopping() const { return stopping_; }
    bool restartPending() const { return restartPending_; }

Q_SIGNALS:
    void proxy_started(int method);
    // The run ended; the proxy is released.
    void proxy_stopped();
    // The proxy reported its stop (also when it had been released already).
    void stopReported();
    void divertDriverChanged(int method);

private:
    void onProxyStopped();

    Environment env_;
    std::shared_ptr<RelayProxy> proxy_;
    bool stopping_ = false;
    bool restartPending_ = false;
};
