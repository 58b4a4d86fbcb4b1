#include "profilecontroller.h"

#include "portalrequest.h"

#include <QPointer>
#include <QTimer>

#include <QJSEngine>

#include "core/account.h"
#include "core/appservices.h"
#include "core/commandlineinterface.h"
#include "core/log.h"
#include "core/protectedliteral.h"
#include "webservice/eventservice.h"
#include "webservice/replylimit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

const char *defaultPortalApi()
{
    return QUORVAN_PROTECTED_LITERAL(0x7c1f5a9e3b2d6a17ULL, "https://127.0.0.1:44343");
}
const char *csatReportPath()
{
    return "/event.v1.EventService/ConnectionCsatReport";
}
const char *passwordPath()
{
    return QUORVAN_PROTECTED_LITERAL(0xe4a83c6f1d9b2e28ULL, "/auth/change-password");
}

// The portal's base address: "https://" and the command line's "portalapi" when given.
QString portalApi()
{
    const AppServices *services = AppServices::instance();
    const CommandLineInterface *cli = services ? services->commandLine() : nullptr;
    if (cli && !cli->portalapi.empty())
        return QStringLiteral("https://") + QString::fromStdString(cli->portalapi);
    return QString::fromLatin1(defaultPortalApi());
}

// A text as a JSON string literal, quotes included.
QByteArray jsonString(const QString &text)
{
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

} // namespace

ProfileController::ProfileController(QObject *parent) : QObject(parent)
{
    if (AppServices *services = AppServices::instance()) {
        account_ = services->account();
        connect(services->events(), &AppEvents::loggedIn, this, &ProfileController::refresh);
        connect(services->events(), &AppEvents::loggedOut, this, &ProfileController::dropAccount);
    }
}

void ProfileController::refresh()
{
    const AppServices *services = AppServices::instance();
    account_ = services ? services->account() : nullptr;
    if (account_)
        announce();
}

// The screen must not go on showing who was signed in once nobody is.
void ProfileController::dropAccount()
{
    if (!account_)
        return;
    account_.reset();
    announce();
}

void ProfileController::announce()
{
    Q_EMIT sessionIdChanged(sessionId());
    Q_EMIT emailChanged(email());
    Q_EMIT passwordChangeRequiredChanged(passwordChangeRequired());
    Q_EMIT userIdChanged(userId());
    Q_EMIT affiliateIdChanged(affiliateId());
    Q_EMIT clientIdChanged(clientId());
    Q_EMIT ispContractUpdatedChanged(ispContractUpdated());
    Q_EMIT ispContractNameChanged(ispContractName());
    Q_EMIT ispContractImageUrlChanged(ispContractImageUrl());
    Q_EMIT ipAddressChanged(ipAddress());
    Q_EMIT isDiscordPrepaidChanged(isDiscordPrepaid());

    Q_EMIT productNameChanged(productName());
}

QString ProfileController::sessionId() const
{
    const AppServices *services = AppServices::instance();
    return services ? services->sessionId() : QString();
}

QString ProfileController::country() const
{
    return account_ ? account_->countryCode : QString();
}
QString ProfileController::countryName() const
{
    return account_ ? account_->countryName : QString();
}
QString ProfileController::internetProvider() const
{
    return account_ ? account_->isp : QString();
}
QString ProfileController::ipAddress() const
{
    return account_ ? account_->ipAddress : QString();
}
QString ProfileController::email() const
{
    return account_ ? account_->email : QString();
}
bool ProfileController::passwordChangeRequired() const
{
    return account_ && account_->requirePasswordChange;
}
bool ProfileController::isDiscordPrepaid() const
{
    return account_ && account_->origin == QLatin1String("prepaid-discord");
}
QString ProfileController::userId() const
{
    return account_ ? QString::number(account_->userId) : QString();
}

bool ProfileController::ispContractUpdated() const
{
    return account_ && account_->ispContract && account_->ispContract->updated;
}

void ProfileController::setIspContractUpdated(bool updated)
{
    if (!account_ || !account_->ispContract || account_->ispContract->updated == updated)
        return;
    account_->ispContract->updated = updated;
    Q_EMIT ispContractUpdatedChanged(updated);
}

QString ProfileController::ispContractName() const
{
    return account_ && account_->ispContract ? account_->ispContract->name : QString();
}

QString ProfileController::ispContractImageUrl() const
{
    return account_ && account_->ispContract ? account_->ispContract->imageUrl : QString();
}

QString ProfileController::productName() const
{
    return account_ ? account_->productName : QString();
}

QString ProfileController::affiliateId() const
{
    return QString::number(account_ ? account_->affiliateId : 0);
}
QString ProfileController::clientId() const
{
    return QString::number(account_ ? account_->clientId : 0);
}

void ProfileController::changePassword(const QString &currentPassword, const QString &newPassword)
{
    if (!account_ || account_->token.isEmpty()) {
        log_warning("Password change: nobody is signed in");
        Q_EMIT passwordChangeFinished(false, 0, QString(), false);
        return;
    }
    QNetworkRequest request(QUrl(portalApi() + QString::fromLatin1(passwordPath())));
    request.setRawHeader("Authorization", "Bearer " + account_->token.toUtf8());
    request.setRawHeader("Content-Type", "application/json");
    // The members in this order, which a QJsonObject (sorting its keys) would not keep.
    const QByteArray body =
        "{\"oldPassword\":" + jsonString(currentPassword) + ",\"newPassword\":" + jsonString(newPassword) + "}";
    // The token and both passwords go to the portal only: a redirect elsewhere is not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(passwordChangeTimeout_.count()));
    if (!network_manager_)
        network_manager_ = new QNetworkAccessManager(this);
    QNetworkReply *reply = network_manager_->post(request, body);
    ReplyLimit::apply(reply, ReplyLimit::json, "Profile");
    const std::weak_ptr<Account> account = account_;
    connect(reply, &QNetworkReply::finished, this, [this, reply, account] {
        reply->deleteLater();
        const QString answer = QString::fromUtf8(reply->readAll());
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Only "created" is a change: any other answer, even another success, is not.
        if (status == 201) {
            log_info("Password changed");
            if (const auto changed = account.lock(); changed && changed == account_ && changed->requirePasswordChange) {
                changed->requirePasswordChange = false;
                Q_EMIT passwordChangeRequiredChanged(false);
            }
            Q_EMIT passwordChangeFinished(true, status, QString(), false);
            return;
        }
        const bool timedOut = status == 0 && reply->error() == QNetworkReply::OperationCanceledError;
        if (status != 0)
            log_warning("Password change failed: HTTP " + std::to_string(status));
        else
            log_warning("Password change failed: " + reply->errorString().toStdString());
        Q_EMIT passwordChangeFinished(false, status, answer, timedOut);
    });
}

QString ProfileController::portalApiUrl()
{
    return portalApi();
}

PortalRequest *ProfileController::makePortalRequest()
{
    if (!network_manager_)
        network_manager_ = new QNetworkAccessManager(this);
    // The account of the moment of sending: a logout in between leaves the request without one.
    QPointer<ProfileController> self(this);
    auto *request = new PortalRequest(network_manager_, QUrl(portalApi()),
                                      [self]() { return self && self->account_ ? self->account_->token : QString(); });
    QJSEngine::setObjectOwnership(request, QJSEngine::JavaScriptOwnership);
    return request;
}

// --- Satisfaction survey ---

namespace {

constexpr qsizetype csatFeedbackLimit = 200;

// At most the limit, and never half of a surrogate pair at the cut.
QString cappedFeedback(const QString &feedback)
{
    if (feedback.size() <= csatFeedbackLimit)
        return feedback;
    QString capped = feedback.left(csatFeedbackLimit);
    if (capped.back().isHighSurrogate())
        capped.chop(1);
    return capped;
}

} // namespace

void ProfileController::finishCsatReportLater(int request)
{
    // Queued, so the caller has its number before the ending arrives.
    QTimer::singleShot(0, this, [this, request] { Q_EMIT csatReportFinished(request, false, 0); });
}

int ProfileController::sendCsatReport(const QString &connectionId, int score, const QString &feedback)
{
    const int request = ++lastCsatRequest_;
    if (!account_ || account_->token.isEmpty()) {
        log_warning("[CSAT] Request failed: nobody is signed in");
        finishCsatReportLater(request);
        return request;
    }
    if (score < 1 || score > 3) {
        log_warning_fmt(boost::format("[CSAT] Request failed: score %1% is not 1 to 3") % score);
        finishCsatReportLater(request);
        return request;
    }
    // The members in the service's order, which a QJsonObject (sorting its keys) would not keep.
    const QByteArray body = "{\"session\":{\"user_id\":" + jsonString(userId()) + ",\"authentication_token\":"
                            + jsonString(account_->token) + ",\"authentication_session_id\":" + jsonString(sessionId())
                            + "},\"connection_id\":" + jsonString(connectionId) + ",\"score\":"
                            + QByteArray::number(score) + ",\"feedback\":" + jsonString(cappedFeedback(feedback)) + "}";
    QNetworkRequest post(
        QUrl(QStringLiteral("https://") + EventService::configuredHost() + QString::fromLatin1(csatReportPath())));
    post.setRawHeader("Content-Type", "application/json");
    post.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The token travels in the body: a redirect elsewhere is not followed.
    post.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    post.setTransferTimeout(static_cast<int>(csatReportTimeout_.count()));
    if (!network_manager_)
        network_manager_ = new QNetworkAccessManager(this);
    QNetworkReply *reply = network_manager_->post(post, body);
    ReplyLimit::apply(reply, ReplyLimit::json, "CSAT");
    connect(reply, &QNetworkReply::finished, this, [this, reply, request] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0) {
            log_warning_fmt(boost::format("[CSAT] Request failed: %1% %2%") % static_cast<int>(reply->error())
                            % reply->errorString().toStdString());
            Q_EMIT csatReportFinished(request, false, 0);
            return;
        }
        log_info_fmt(boost::format("[CSAT] Status Code: %1% %2%") % status
                     % reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString());
        // Only the size: an answer is no place to copy into the log.
        log_debug_fmt(boost::format("[CSAT] Response: %1% bytes") % reply->readAll().size());
        Q_EMIT csatReportFinished(request, status >= 200 && status < 300, status);
    });
    return request;
}
