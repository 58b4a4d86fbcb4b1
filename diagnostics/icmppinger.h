#pragma once

#include "pinger.h"

#include <cstdint>

// ICMP echo (ICMPv6 for IPv6 addresses) with a settable time-to-live.
class IcmpPinger final : public Pinger {
    Q_OBJECT

public:
    explicit IcmpPinger(QObject *parent);

    void ping(const QHostAddress &address, std::chrono::milliseconds timeout) override;

    // Time-to-live of later requests; requests already sent keep theirs. 128 at first.
    void setTtl(std::uint8_t ttl) { ttl_ = ttl; }
    std::uint8_t ttl() const { return ttl_; }
    // Text of the last failure.
    QString errorText() const { return errorText_; }

Q_SIGNALS:
    // Every completed request, before its outcome, with the TTL it was sent with and the
    // echo layer's reply record (platform::parseIcmpEchoRecord reads it). The record lives only
    // during the emission: receivers connect directly and copy what they need.
    void echoSendCompleted(std::uint8_t req_ttl, void *data, uint size);

private:
    void fail(QAbstractSocket::SocketError error, const QString &text);

    std::uint8_t ttl_ = 128;
    QString errorText_;
};
