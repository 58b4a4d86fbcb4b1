#include "ipinfo.h"

#include "core/appservices.h"
#include "core/log.h"
#include "core/protectedliteral.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QUrl>

#include <boost/format.hpp>

IpInfo::IpInfo(QObject *parent) : QObject(parent), socket(new QSslSocket(this))
{
    // The lookup service answers at the web service's host and port.
    if (AppServices *services = AppServices::instance(); services && !services->webServiceUrls().empty()) {
        const QUrl url(services->webServiceUrls().front());
        host = url.host();
        port = url.port(443);
    }
}

IpInfo *IpInfo::start(QObject *parent, const std::optional<QHostAddress> &localAddress)
{
    auto *lookup = new IpInfo(parent);
    if (localAddress) {
        if (!lookup->socket->bind(*localAddress, 0)) {
            log_error_fmt(boost::format("[IpInfo] Socket bind to %1% failed") % localAddress->toString().toStdString());
            lookup->deleteLater();
            return nullptr;
        }
        lookup->protocol = localAddress->protocol();
        lookup->tag = localAddress->toString().toStdString();
    }
    lookup->connect_to_service();
    return lookup;
}

QByteArray IpInfo::request(const QString &host)
{
    QByteArray text;
    text += QUORVAN_PROTECTED_LITERAL(0x5c1e93a7d20b46f8ull, "GET /v1/ipinfo HTTP/1.1\r\n");
    text += "Host: " + host.toUtf8() + "\r\n";
    text += QUORVAN_PROTECTED_LITERAL(0xa4470d2be19c35f6ull, "User-Agent: Quorvan\r\nCache-Control: no-cache\r\n");
    text += "Accept: application/json\r\n";
    text += "Accept-Encoding: identity\r\n";
    text += "Connection: close\r\n";
    text += "\r\n";
    return text;
}

void IpInfo::connect_to_service()
{
    connect(socket, &QSslSocket::connected, this, &IpInfo::on_connected);
    connect(socket, &QSslSocket::encrypted, this, &IpInfo::send_request);
    connect(socket, &QSslSocket::readyRead, this, &IpInfo::read_response);
    connect(socket, &QSslSocket::errorOccurred, this, &IpInfo::on_error);
    log_debug_fmt(boost::format("[IpInfo][%1%] Connecting...") % tag);
    socket->connectToHostEncrypted(host, static_cast<quint16>(port), QIODevice::ReadWrite, protocol);
}

void IpInfo::on_connected()
{
    log_debug_fmt(boost::format("[IpInfo][%1%] Connected") % tag);
    viaIPv6 = socket->localAddress().protocol() == QAbstractSocket::IPv6Protocol;
    Q_EMIT connected();
}

void IpInfo::on_error(QAbstractSocket::SocketError error)
{
    if (ended)
        return;
    log_warning_fmt(boost::format("[IpInfo][%1%] socket error[%2%]: %3%") % tag % static_cast<int>(error)
                    % socket->errorString().toStdString());
    done();
}

void IpInfo::send_request()
{
    socket->write(request(host));
}

void IpInfo::read_response()
{
    if (ended)
        return;
    const bool headerBefore = reader.headerRead();
    const IpInfoReplyReader::State state = reader.feed(socket->readAll());
    if (!headerBefore && reader.headerRead() && state != IpInfoReplyReader::State::Failed) {
        if (reader.chunked())
            log_debug_fmt(boost::format("[IpInfo][%1%] Chunked transfer") % tag);
        else
            log_debug_fmt(boost::format("[IpInfo][%1%] Content length: %2%") % tag % reader.contentLength());
    }
    switch (state) {
    case IpInfoReplyReader::State::Header:
    case IpInfoReplyReader::State::Body: return;
    case IpInfoReplyReader::State::Failed:
        log_error_fmt(boost::format("[IpInfo][%1%] %2%") % tag % reader.error());
        done();
        return;
    case IpInfoReplyReader::State::Done:
        parse_reply(reader.body());
        done();
        return;
    }
}

void IpInfo::parse_reply(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        log_error_fmt(boost::format("[IpInfo][%1%] Invalid response") % tag);
        return;
    }
    const QJsonObject object = document.object();
    // A member that is not text reads as empty.
    auto text = [&](const char *key) { return object.value(QLatin1String(key)).toString(); };
    ip = text("ip");
    region = text("region");
    countryCode = text("countryCode");
    country = text("country");
    city = text("city");
    asn = text("asn");
    isp = text("isp");
    log_debug_fmt(boost::format("[IpInfo][%1%] Parsed successfully") % tag);
}

void IpInfo::done()
{
    if (ended)
        return;
    ended = true;
    const bool success = !ip.isEmpty();
    log_debug_fmt(boost::format("[IpInfo][%1%] Done (success=%2%)") % tag % (success ? 1 : 0));
    socket->abort();
    Q_EMIT finished(success);
}
