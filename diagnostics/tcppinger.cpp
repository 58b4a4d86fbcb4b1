#include "tcppinger.h"

#include "core/log.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {
constexpr std::uint16_t racedPorts[] = {80, 443, 853};
}

// What the sockets of one probe share. A race is lost only when every raced socket failed:
// a host that refuses 80 but serves 443 still answers.
struct TcpPinger::Probe {
    DeleteTracker *tracker = nullptr;
    std::chrono::steady_clock::time_point start;
    int socketsLeft = 0;
};

TcpPinger::TcpPinger(QObject *parent) : Pinger(parent) {}

TcpPinger::TcpPinger(std::uint16_t port, QObject *parent) : Pinger(parent)
{
    setPort(port);
}

void TcpPinger::ping(const QHostAddress &address, std::chrono::milliseconds timeout)
{
    auto probe = std::make_shared<Probe>();
    probe->tracker = new DeleteTracker(this);
    auto *timer = new QTimer(probe->tracker);
    probe->start = std::chrono::steady_clock::now();

    if (port_ != 0) {
        probe->socketsLeft = 1;
        probePort(address, port_, probe);
    } else {
        probe->socketsLeft = static_cast<int>(std::size(racedPorts));
        for (const std::uint16_t port : racedPorts)
            probePort(address, port, probe);
    }

    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, probe->tracker, [this, tracker = probe->tracker] {
        if (tracker->claim())
            Q_EMIT failed(QAbstractSocket::SocketTimeoutError);
    });
    timer->start(timeout);
}

void TcpPinger::probePort(const QHostAddress &address, std::uint16_t port, const std::shared_ptr<Probe> &probe)
{
    auto *socket = new QTcpSocket(probe->tracker);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::connected, probe->tracker, [this, probe, address, port] {
        if (!probe->tracker->claim())
            return;
        const int rtt = elapsedMilliseconds(probe->start);
        if (port_ == 0) {
            log_debug(
                QStringLiteral("[TcpPing] host %1, port found: %2").arg(address.toString()).arg(port).toStdString());
            port_ = port;
            Q_EMIT openPortFound(port);
        }
        Q_EMIT success(rtt);
    });
    connect(socket, &QTcpSocket::errorOccurred, probe->tracker,
            [this, probe, counted = false](QAbstractSocket::SocketError error) mutable {
                if (probe->tracker->deleted || counted)
                    return;
                counted = true;
                if (--probe->socketsLeft > 0)
                    return;
                if (probe->tracker->claim())
                    Q_EMIT failed(error);
            });
    socket->connectToHost(address, port, QIODevice::ReadOnly);
}
