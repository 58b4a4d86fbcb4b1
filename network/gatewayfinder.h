#pragma once

#include "adapteraddresses.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QTcpSocket;

// Finds the gateway through which this machine reaches a host: connects to it, takes the
// local address the connection got and reports the first gateway of the adapter that owns
// that address. Lives on one thread; a new lookup abandons the one in progress.
class GatewayFinder final : public QObject {
    Q_OBJECT

public:
    enum class AllowIPv6 : std::int32_t { Yes = 0, No = 1 };
    Q_ENUM(AllowIPv6)

    // `source` lists the adapters; the system's when empty.
    explicit GatewayFinder(QObject *parent = nullptr, AdapterSource source = {});

public Q_SLOTS:
    void find_default(QString hostname, std::uint16_t port, GatewayFinder::AllowIPv6 allow_ipv6);
    void on_connected();

Q_SIGNALS:
    void found(QString address);
    void failed(QString error);

private:
    QTcpSocket *socket = nullptr;
    AdapterSource source;
};

Q_DECLARE_METATYPE(GatewayFinder::AllowIPv6)
