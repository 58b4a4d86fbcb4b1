#pragma once

#include "pinger.h"

#include <cstdint>

// Round trip as the time a TCP connection takes to open. Without a port it races 80, 443 and
// 853 and keeps the first that accepts for later probes.
class TcpPinger final : public Pinger {
    Q_OBJECT

public:
    explicit TcpPinger(QObject *parent);
    TcpPinger(std::uint16_t port, QObject *parent);

    void ping(const QHostAddress &address, std::chrono::milliseconds timeout) override;

    // 0 returns the pinger to racing.
    void setPort(std::uint16_t port) { port_ = port; }
    std::uint16_t port() const { return port_; }

Q_SIGNALS:
    // A racing probe connected: just before its success, with the port that answered first.
    void openPortFound(std::uint16_t port);

private:
    struct Probe;
    void probePort(const QHostAddress &address, std::uint16_t port, const std::shared_ptr<Probe> &probe);

    std::uint16_t port_ = 0;
};
