#pragma once

#include "ipinforeply.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <optional>
#include <string>

class QSslSocket;

// Asks the lookup service which public address and provider the internet sees for one local
// address: HTTP/1.1 over TLS on a socket bound to that address, so that the request leaves
// through its interface and no other. Used once; the owner deletes it (deleteLater). Every
// lookup that began connecting ends in exactly one finished(); it has no time limit of its own.
class IpInfo final : public QObject {
    Q_OBJECT

public:
    // Null when the socket cannot be bound to `localAddress` (the lookup is then deleted later).
    static IpInfo *start(QObject *parent, const std::optional<QHostAddress> &localAddress = std::nullopt);

    bool viaIPv6 = false;
    QString ip;
    QString region;
    QString countryCode;
    QString country;
    QString city;
    QString asn;
    QString isp;

    // The request as it is written, for the host given.
    static QByteArray request(const QString &host);

Q_SIGNALS:
    void finished(bool success);
    // The TCP connection stands, before the TLS handshake.
    void connected();

private:
    explicit IpInfo(QObject *parent);
    void connect_to_service();
    void on_connected();
    void on_error(QAbstractSocket::SocketError error);
    void send_request();
    void read_response();
    void parse_reply(const QByteArray &body);
    void done();

    QSslSocket *socket;
    QString host;
    int port = 443;
    std::string tag = "*";
    QAbstractSocket::NetworkLayerProtocol protocol = QAbstractSocket::AnyIPProtocol;
    IpInfoReplyReader reader;
    bool ended = false;
};
