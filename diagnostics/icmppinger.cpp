#include "icmppinger.h"

#include "platform/icmpecho.h"

#include <QPointer>

#include <cerrno>
#include <exception>

IcmpPinger::IcmpPinger(QObject *parent) : Pinger(parent) {}

void IcmpPinger::fail(QAbstractSocket::SocketError error, const QString &text)
{
    errorText_ = text;
    Q_EMIT failed(error);
}

void IcmpPinger::ping(const QHostAddress &address, std::chrono::milliseconds timeout)
{
    try {
        if (address.protocol() != QAbstractSocket::IPv4Protocol && address.protocol() != QAbstractSocket::IPv6Protocol)
            return fail(QAbstractSocket::OperationError,
                        QStringLiteral("IP-address is not specified or version is unknown"));

        // Link-local scopes are not passed on: the request goes out with scope 0.
        QHostAddress target = address;
        target.setScopeId(QString());
        QPointer<IcmpPinger> self(this);
        const std::uint8_t ttl = ttl_;
        const auto start = platform::get<platform::IcmpEcho>()->echo(
            target, timeout, ttl, [self, ttl](std::optional<platform::IcmpEchoReply> reply) {
                if (!self)
                    return;
                try {
                    platform::IcmpEchoRecord record = platform::makeIcmpEchoRecord(reply);
                    Q_EMIT self->echoSendCompleted(ttl, record.data(), static_cast<uint>(record.size()));
                    if (!self)
                        return;
                    if (!reply)
                        Q_EMIT self->failed(QAbstractSocket::SocketTimeoutError);
                    else if (reply->status != platform::icmpstatus::Success)
                        Q_EMIT self->failed(QAbstractSocket::NetworkError);
                    else
                        Q_EMIT self->success(reply->roundTripMs);
                } catch (const std::exception &e) {
                    if (self)
                        self->fail(QAbstractSocket::OperationError,
                                   QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
                }
            });
        switch (start.stage) {
        case platform::IcmpEcho::Stage::Sent: return;
        case platform::IcmpEcho::Stage::CreateFailed:
            return fail(QAbstractSocket::OperationError,
                        QStringLiteral("Cannot create ICMP-ping: error %1").arg(start.error));
        case platform::IcmpEcho::Stage::SendFailed:
            if (start.error == ENETUNREACH)
                return fail(QAbstractSocket::HostNotFoundError,
                            QStringLiteral("The network location cannot be reached"));
            return fail(QAbstractSocket::OperationError,
                        QStringLiteral("Cannot send ICMP-echo: error %1").arg(start.error));
        }
    } catch (const std::exception &e) {
        fail(QAbstractSocket::OperationError, QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
    }
}
