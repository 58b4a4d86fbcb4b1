#include "proxy.h"

#include "core/log.h"
#include "proxy/firewallrules.h"

#include <QCoreApplication>

#include <boost/format.hpp>

Proxy::Proxy(QObject *parent, ProxyBacking backing) : QObject(parent), backing_(std::move(backing)) {}

Proxy::~Proxy()
{
    stop_and_destruct();
    winpkf_thread_.reset();
    local_server_.reset();
}

void Proxy::recreate_firewall_rules()
{
    try {
        const QString name = QCoreApplication::applicationName();
        const QString program = QCoreApplication::applicationFilePath();
        if (backing_.add_firewall_rule)
            backing_.add_firewall_rule(name, program);
        else
            FirewallRules::add_rule(name, program);
    } catch (const std::exception &e) {
        log_error(std::string("[Proxy] Cannot re-create Windows Firewall rules for local server: ") + e.what());
    }
}

bool Proxy::start(PacketRedirectionMethod method)
{
    log_debug("Proxy start");
    recreate_firewall_rules();
    auto tables = std::make_shared<ProtocolControlBlocks>();
    winpkf_thread_ = std::make_shared<WinpkFilterThread>(method, tables, backing_.thread);
    connect(winpkf_thread_.get(), &WinpkFilterThread::generic_error_occurred, this, &Proxy::generic_error_occurred);
    connect(winpkf_thread_.get(), &WinpkFilterThread::specific_error_occurred, this, &Proxy::specific_error_occurred);
    connect(winpkf_thread_.get(), &WinpkFilterThread::stopped, this, [this] {
        if (!destruct)
            Q_EMIT stopped();
    });

    try {
        local_server_ = std::make_shared<LocalServer>(method, tables, backing_.relay);
    } catch (const std::exception &e) {
        log_error(std::string("Cannot create local server: ") + e.what());
        report_false_start();
        return false;
    }
    Q_EMIT local_server_is_about_to_start(local_server_);

    LocalServerPorts ports;
    try {
        ports = local_server_->start();
    } catch (const std::exception &e) {
        const QString text = QStringLiteral("Cannot start local server: %1").arg(QString::fromLocal8Bit(e.what()));
        log_error(text.toStdString());
        Q_EMIT generic_error_occurred(text);
        stop();
        report_false_start();
        return false;
    }
    winpkf_thread_->set_local_tcp_ports(ports.tcp_v4, ports.tcp_v6);
    winpkf_thread_->set_local_udp_port(ports.udp);
    Q_EMIT winpkf_thread_is_about_to_start(winpkf_thread_);
    if (winpkf_thread_->start())
        return true;
    stop();
    report_false_start();
    return false;
}

void Proxy::report_false_start()
{
    if (thread_reports_stop_ || false_start_reported_)
        return;
    false_start_reported_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!destruct)
                Q_EMIT stopped();
        },
        Qt::QueuedConnection);
}

void Proxy::stop()
{
    if (stop_called.exchange(true))
        return;
    if (!local_server_)
        return;
    if (Log::isCreated())
        log_debug_fmt(boost::format("Proxy stop called (destruct=%1%)") % (destruct ? 1 : 0));
    local_server_->stop();
    if (winpkf_thread_) {
        thread_reports_stop_ = winpkf_thread_->started();
        winpkf_thread_->stop(destruct);
    }
}

void Proxy::stop_and_destruct()
{
    destruct = true;
    stop();
}
