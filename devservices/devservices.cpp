#include "devservices.h"

#include "accountendpoints.h"
#include "appicons.h"
#include "catalogue.h"
#include "eventserviceendpoints.h"
#include "geolocationendpoint.h"
#include "httpsfrontend.h"
#include "lookupendpoint.h"
#include "monitoringendpoints.h"
#include "networkmapendpoints.h"
#include "oauthendpoints.h"
#include "passwordvault.h"
#include "signinendpoints.h"
#include "speedtestservice.h"
#include "tlsidentity.h"
#include "tlslistener.h"
#include "tokenissuer.h"
#include "updatesigner.h"

#include <QDebug>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>

namespace devservices {

namespace {
// Writes the pieces in turn, `pause` apart, then closes the connection.
void writeRawPieces(QTcpSocket *socket, QList<QByteArray> pieces, std::chrono::milliseconds pause)
{
    QPointer<QTcpSocket> target(socket);
    auto next = std::make_shared<std::function<void()>>();
    *next = [target, pieces = std::move(pieces), pause, next, i = qsizetype(0)]() mutable {
        if (!target) {
            next.reset();
            return;
        }
        if (i >= pieces.size()) {
            target->disconnectFromHost();
            next.reset(); // ends the cycle that keeps this function alive
            return;
        }
        target->write(pieces[i++]);
        target->flush();
        QTimer::singleShot(i < pieces.size() ? pause : std::chrono::milliseconds(0), target.data(),
                           [next] { (*next)(); });
    };
    QTimer::singleShot(0, socket, [next] { (*next)(); });
}
} // namespace

DevServices::DevServices(Options options, QObject *parent)
    : QObject(parent), options_(std::move(options)), identity_(std::make_unique<TlsIdentity>()),
      catalogue_(std::make_unique<Catalogue>()), passwords_(std::make_unique<PasswordVault>()),
      tokens_(std::make_unique<TokenIssuer>()), updateSigner_(std::make_unique<UpdateSigner>())
{
    oauth_ = std::make_unique<OAuthEndpoints>(*catalogue_);
    signIn_ = std::make_unique<SignInEndpoints>(*this);
    events_ = std::make_unique<EventServiceEndpoints>();
    account_ = std::make_unique<AccountEndpoints>(*this);
    networkMap_ = std::make_unique<NetworkMapEndpoints>(*this);
    monitoring_ = std::make_unique<MonitoringEndpoints>(*this);
    speedtest_ = std::make_unique<SpeedtestService>();
    frontEnd_ = new HttpsFrontEnd(this);
    installEndpoints();
}

DevServices::~DevServices() = default;

// Every group of endpoints registers itself here; a new group adds one line.
void DevServices::installEndpoints()
{
    signIn_->install(*this);
    oauth_->install(*this);
    events_->install(*this);
    account_->install(*this);
    networkMap_->install(*this);
    speedtest_->install(*this);
    installLookupEndpoint(*this);
    installAppIcons(*this);
    installGeolocationEndpoint(*this);
    monitoring_->install(*this);
}

bool DevServices::start(QString *error)
{
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (!options_.address.isLoopback())
        return fail(QStringLiteral("The local services listen on loopback addresses only, not on %1")
                        .arg(options_.address.toString()));
    if (options_.folder.isEmpty())
        return fail(QStringLiteral("No folder for the certificate and keys"));
    QString problem;
    if (!identity_->open(options_.folder, &problem) || !updateSigner_->open(options_.folder, &problem)
        || !passwords_->open(options_.folder, &problem) || !tokens_->open(options_.folder, &problem))
        return fail(problem);

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(identity_->certificate());
    tls.setPrivateKey(identity_->key());
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);

    auto *listener = new TlsListener(tls, options_.handshakeDeadline, this);
    // Qt's queue of 50 drops the rest of a burst, which then waits out the kernel's retries (or,
    // its handshake done on the caller's side alone, waits for good).
    listener->setListenBacklogSize(4096);
    if (!listener->listen(options_.address, options_.port)) {
        const QString text = QStringLiteral("Cannot listen on %1:%2: %3")
                                 .arg(options_.address.toString())
                                 .arg(options_.port)
                                 .arg(listener->errorString());
        delete listener;
        return fail(text);
    }
    frontEnd_->bind(listener);
    listener_ = listener;
    return true;
}

void DevServices::closeListener()
{
    if (listener_)
        listener_->close();
}

quint16 DevServices::port() const
{
    return listener_ ? listener_->serverPort() : 0;
}

QString DevServices::baseUrl() const
{
    const QString host = options_.address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(options_.address.toString())
                             : options_.address.toString();
    return QStringLiteral("https://%1:%2").arg(host).arg(port());
}

QString DevServices::certificateFile() const
{
    return identity_->certificateFile();
}

QSslCertificate DevServices::certificate() const
{
    return identity_->certificate();
}

QString DevServices::updateKeyFile() const
{
    return updateSigner_->publicKeyFile();
}

QByteArray DevServices::updateKey() const
{
    return updateSigner_->publicKeyPem();
}

void DevServices::addEndpoint(const QByteArray &method, const QString &path, Handler handler)
{
    endpoints_.insert({method, path}, std::move(handler));
}

bool DevServices::hasEndpoint(const QByteArray &method, const QString &path) const
{
    return endpoints_.contains({method, path});
}

void DevServices::addFault(const QString &path, Fault fault)
{
    faults_[path].append(fault);
}

void DevServices::clearFaults()
{
    faults_.clear();
}

QList<RecordedRequest> DevServices::requests(const QString &path) const
{
    QList<RecordedRequest> matching;
    for (const auto &recorded : recorded_)
        if (recorded.request.path == path)
            matching.append(recorded);
    return matching;
}

QList<RecordedRequest> DevServices::unexpectedRequests() const
{
    QList<RecordedRequest> unexpected;
    for (const auto &recorded : recorded_)
        if (!recorded.expected)
            unexpected.append(recorded);
    return unexpected;
}

void DevServices::dispatch(const ServiceRequest &request, const std::function<void(const ServiceReply &)> &answerNow,
                           QTcpSocket *socket)
{
    const auto handler = endpoints_.constFind({request.method, request.path});
    const bool expected = handler != endpoints_.constEnd();
    recorded_.append({request, 0, expected});
    const qsizetype index = recorded_.size() - 1;
    Q_EMIT requestReceived(QString::fromLatin1(request.method), request.path);

    auto answer = [&](const ServiceReply &reply) {
        recorded_[index].status = reply.status;
        answerNow(reply);
    };

    if (!expected) {
        const QString description = QStringLiteral("%1 %2").arg(QString::fromLatin1(request.method), request.path);
        qWarning().noquote() << "[devservices] Unexpected request:" << description;
        answer(ServiceReply::error(404, QStringLiteral("No such endpoint")));
        Q_EMIT unexpectedRequest(description);
        return;
    }

    std::optional<Fault> fault;
    if (auto it = faults_.find(request.path); it != faults_.end() && !it->isEmpty()) {
        fault = it->first();
        if (it->first().times > 0 && --it->first().times == 0)
            it->removeFirst();
    }

    auto run = [&]() -> ServiceReply {
        try {
            return (*handler)(request);
        } catch (const std::exception &e) {
            return ServiceReply::error(500, QString::fromUtf8(e.what()));
        }
    };

    if (!fault)
        return answer(run());

    switch (fault->kind) {
    case Fault::Kind::Status: return answer(ServiceReply::error(fault->status, QStringLiteral("Scripted fault")));
    case Fault::Kind::MalformedJson:
        return answer(ServiceReply::text("{\"scripted\": \"malformed", "application/json"));
    case Fault::Kind::Close:
        // After the server has finished with this request; the socket may be gone by then.
        QMetaObject::invokeMethod(socket, &QTcpSocket::abort, Qt::QueuedConnection);
        return;
    case Fault::Kind::Stall: {
        if (fault->delay.count() < 0)
            return; // never answered; the connection stays open until the client gives up
        const ServiceReply reply = run();
        recorded_[index].status = reply.status;
        QPointer<QTcpSocket> target(socket);
        QTimer::singleShot(fault->delay, socket, [target, reply] {
            if (!target)
                return;
            target->write(reply.toHttp());
            target->disconnectFromHost();
        });
        return;
    }
    case Fault::Kind::Raw:
        // Written after the server has finished with this request, so that nothing of its own
        // answer comes before or between the pieces.
        writeRawPieces(socket, fault->pieces, std::max(fault->delay, std::chrono::milliseconds(0)));
        return;
    }
}

} // namespace devservices
