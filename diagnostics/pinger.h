#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>

#include <chrono>

// Something that measures round trips to an address. Each `ping` is one probe that ends in
// exactly one of the two signals, on the pinger's thread, unless the pinger goes first;
// failures found before anything was sent come before `ping` returns. Several probes may be
// in flight.
class Pinger : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void ping(const QHostAddress &address, std::chrono::milliseconds timeout) = 0;

Q_SIGNALS:
    void failed(QAbstractSocket::SocketError ec);
    void success(int rtt);
};

// The context of one probe: its sockets and timer are children, its connections use it as
// context, so deleting it ends the probe. Events already queued may still arrive after the
// outcome; `deleted` turns them into no-ops.
class DeleteTracker : public QObject {
public:
    using QObject::QObject;

    // True when the caller is the first to report the probe's outcome; the tracker is then
    // marked and scheduled for deletion.
    bool claim()
    {
        if (deleted)
            return false;
        deleted = true;
        deleteLater();
        return true;
    }

    bool deleted = false;
};

// Whole milliseconds since `start`, truncated.
inline int elapsedMilliseconds(std::chrono::steady_clock::time_point start)
{
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count()
        / 1000000);
}
