#include "icmppinger.h"

#include "platform/icmpecho.h"

#include <QPointer>

IcmpPinger::IcmpPinger(QObject *parent) : Pinger(parent) {}

void IcmpPinger::ping(const QHostAddress &address, std::chrono::milliseconds timeout)
{
    const bool usable =
        address.protocol() == QAbstractSocket::IPv4Protocol || address.protocol() == QAbstractSocket::IPv6Protocol;
    QPointer<IcmpPinger> self(this);
    const bool sent = usable && platform::get<platform::IcmpEcho>()->echo(address, timeout, ttl, [self](std::optional<int> rtt) {
        if (!self)
            return;
        if (rtt)
            Q_EMIT self->success(*rtt);
        else
            Q_EMIT self->failed(QAbstractSocket::SocketTimeoutError);
    });
    if (!sent)
        Q_EMIT failed(usable ? QAbstractSocket::NetworkError : QAbstractSocket::UnsupportedSocketOperationError);
}
