#pragma once

#include "capture/packetredirectionmethod.h"
#include "core/countable.h"
#include "proxy/localserver.h"
#include "proxy/winpkfilterthread.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// What a test may replace in a run; empty members take the platform's and the application's.
struct ProxyBacking {
    WinpkFilterThreadBacking thread;
    LocalServerBacking relay;
    // Adds the firewall's allow rules for the program; FirewallRules::add_rule without it.
    std::function<void(const QString &name, const QString &program)> add_firewall_rule;
};

// One redirection run of the application core: the shared connection tables, the packet thread
// and the local relay, started in that order and stopped relay first. Lives on the GUI thread,
// owned by shared pointers alone; never started twice.
class Proxy final : public QObject, public Countable<Proxy> {
    Q_OBJECT

public:
    explicit Proxy(QObject *parent = nullptr, ProxyBacking backing = {});
    ~Proxy() override;

    // True when the packet thread started. A false start that the packet thread will not report
    // as stopped is followed by one queued `stopped`, so the application core can let go of it.
    bool start(PacketRedirectionMethod method);
    // Only the first call acts; before start it only marks the proxy stopped.
    void stop();
    void stop_and_destruct();

    std::shared_ptr<WinpkFilterThread> winpkf_thread() const { return winpkf_thread_; }
    std::shared_ptr<LocalServer> local_server() const { return local_server_; }

Q_SIGNALS:
    void local_server_is_about_to_start(std::shared_ptr<LocalServer> local_server);
    void winpkf_thread_is_about_to_start(std::shared_ptr<WinpkFilterThread> winpkf_thread);
    void stopped();
    void generic_error_occurred(QString text);
    void specific_error_occurred(ProxyErrorCode ec);

private:
    void recreate_firewall_rules();
    // A start that failed and that no stop of the packet thread will report.
    void report_false_start();

    bool destruct = false;
    std::atomic<bool> stop_called{false};
    std::shared_ptr<LocalServer> local_server_;
    std::shared_ptr<WinpkFilterThread> winpkf_thread_;
    ProxyBacking backing_;
    // The packet thread was marked started when the stop reached it: it reports `stopped` itself.
    bool thread_reports_stop_ = false;
    bool false_start_reported_ = false;
};
