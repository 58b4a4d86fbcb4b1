#pragma once

#include <QAbstractSocket>
#include <QObject>

// Something that measures round trips to an address, one request at a time: each request ends
// in exactly one of the two signals, on the pinger's thread.
class Pinger : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void success(int rttMs);
    void failed(QAbstractSocket::SocketError error);
};
