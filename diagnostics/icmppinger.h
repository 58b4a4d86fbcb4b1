#pragma once

#include "pinger.h"

#include <QHostAddress>

#include <chrono>

// ICMP echo (ICMPv6 for IPv6 addresses). Lives on the GUI thread.
class IcmpPinger final : public Pinger {
    Q_OBJECT

public:
    explicit IcmpPinger(QObject *parent);

    // One echo request; success or failed follows. When nothing can be sent, failed comes
    // before ping returns.
    void ping(const QHostAddress &address, std::chrono::milliseconds timeout);

    int ttl = 128;
};
