#pragma once

#include "fault.h"
#include "servicereply.h"
#include "servicerequest.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QTcpServer;

namespace devservices {

class AccountEndpoints;
class Catalogue;
class EventServiceEndpoints;
class HttpsFrontEnd;
class MonitoringEndpoints;
class NetworkMapEndpoints;
class OAuthEndpoints;
class PasswordVault;
class SignInEndpoints;
class SpeedtestService;
class TlsIdentity;
class TokenIssuer;
class UpdateSigner;

// The local stand-in of the web services: HTTPS on loopback with a certificate made at start,
// a table of endpoints, a record of every request and scripted faults. Lives on the thread
// that creates it and needs that thread's event loop.
//
// A request that no endpoint handles is answered 404, recorded as unexpected and reported
// through unexpectedRequest(), so that a test can fail on it.
class DevServices : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<ServiceReply(const ServiceRequest &)>;

    struct Options {
        QString folder;                                 // certificate, keys; created when missing
        quint16 port = 0;                               // 0: any free port
        QHostAddress address = QHostAddress::LocalHost; // must be a loopback address
        // How long a connection may take to its TLS handshake's end before it is given up.
        std::chrono::milliseconds handshakeDeadline{10000};
    };

    explicit DevServices(Options options, QObject *parent = nullptr);
    ~DevServices() override;

    // Opens (or makes) the certificate and keys and starts listening. False with `error` set on
    // failure (a non-loopback address, a port in use, an unwritable folder).
    bool start(QString *error = nullptr);
    // Stops accepting connections: later connection attempts are refused.
    void closeListener();

    quint16 port() const;
    QHostAddress address() const { return options_.address; }
    // "https://127.0.0.1:<port>" (brackets around an IPv6 address).
    QString baseUrl() const;
    QString certificateFile() const;
    QSslCertificate certificate() const;
    // The public half of the key installers are signed with, written beside the certificate.
    QString updateKeyFile() const;
    QByteArray updateKey() const;
    QString folder() const { return options_.folder; }

    // The endpoint table. A later registration for the same method and path replaces the
    // earlier one.
    void addEndpoint(const QByteArray &method, const QString &path, Handler handler);
    bool hasEndpoint(const QByteArray &method, const QString &path) const;

    // Faults for a path (any method), used up in the order they were added.
    void addFault(const QString &path, Fault fault);
    void clearFaults();

    QList<RecordedRequest> requests() const { return recorded_; }
    QList<RecordedRequest> requests(const QString &path) const;
    QList<RecordedRequest> unexpectedRequests() const;
    void clearRequests() { recorded_.clear(); }

    Catalogue &catalogue() { return *catalogue_; }
    PasswordVault &passwords() { return *passwords_; }
    TokenIssuer &tokens() { return *tokens_; }
    const UpdateSigner &updateSigner() const { return *updateSigner_; }
    SignInEndpoints &signIn() { return *signIn_; }
    OAuthEndpoints &oauth() { return *oauth_; }
    EventServiceEndpoints &events() { return *events_; }
    AccountEndpoints &account() { return *account_; }
    NetworkMapEndpoints &networkMap() { return *networkMap_; }
    // The speed-test service: its documents here, its transfers on a plain-HTTP port of its own.
    SpeedtestService &speedtest() { return *speedtest_; }
    // The per-connection ping monitoring's target lookup and reports.
    MonitoringEndpoints &monitoring() { return *monitoring_; }

Q_SIGNALS:
    void requestReceived(const QString &method, const QString &path);
    void unexpectedRequest(const QString &description);

private:
    friend class HttpsFrontEnd;
    // Called by the front end for each request; answers now or arranges a later answer.
    void dispatch(const ServiceRequest &request, const std::function<void(const ServiceReply &)> &answerNow,
                  QTcpSocket *socket);
    void installEndpoints();

    Options options_;
    std::unique_ptr<TlsIdentity> identity_;
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<PasswordVault> passwords_;
    std::unique_ptr<TokenIssuer> tokens_;
    std::unique_ptr<UpdateSigner> updateSigner_;
    std::unique_ptr<OAuthEndpoints> oauth_;
    std::unique_ptr<SignInEndpoints> signIn_;
    std::unique_ptr<EventServiceEndpoints> events_;
    std::unique_ptr<AccountEndpoints> account_;
    std::unique_ptr<NetworkMapEndpoints> networkMap_;
    std::unique_ptr<SpeedtestService> speedtest_;
    std::unique_ptr<MonitoringEndpoints> monitoring_;
    HttpsFrontEnd *frontEnd_ = nullptr;
    QPointer<QTcpServer> listener_;
    QMap<QPair<QByteArray, QString>, Handler> endpoints_;
    QMap<QString, QList<Fault>> faults_;
    QList<RecordedRequest> recorded_;
};

} // namespace devservices
