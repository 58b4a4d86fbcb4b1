#include "profilecontroller.h"

#include "portalrequest.h"

#include <QPointer>

#include <QJSEngine>

#include "core/account.h"
#include "core/appservices.h"
#include "core/commandlineinterface.h"
#include "core/log.h"
#include "core/protectedliteral.h"
#include "webservice/replylimit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

const char *defaultPortalApi() { return QUORVAN_PROTECTED_LITERAL(0x7c1f5a9e3b2d6a17ULL, "https://127.0.0.1:44343"); }
const char *passwordPath() { return QUORVAN_PROTECTED_LITERAL(0xe4a83c6f1d9b2e28ULL, "/auth/change-password"); }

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

QString ProfileController::country() const { return account_ ? account_->countryCode : QString(); }
QString ProfileController::countryName() const { return account_ ? account_->countryName : QString(); }
QString ProfileController::internetProvider() const { return account_ ? account_->isp : QString(); }
QString ProfileController::ipAddress() const { return account_ ? account_->ipAddress : QString(); }
QString ProfileController::email() const { return account_ ? account_->email : QString(); }
bool ProfileController::passwordChangeRequired() const { return account_ && account_->requirePasswordChange; }
bool ProfileController::isDiscordPrepaid() const
{
    return account_ && account_->origin == QLatin1String("prepaid-discord");
}
QString ProfileController::userId() const { return account_ ? QString::number(account_->userId) : QString(); }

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

QString ProfileController::productName() const { return account_ ? account_->productName : QString(); }

QString ProfileController::affiliateId() const { return QString::number(account_ ? account_->affiliateId : 0); }
QString ProfileController::clientId() const { return QString::number(account_ ? account_->clientId : 0); }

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
    const QByteArray body = "{\"oldPassword\":" + jsonString(currentPassword) + ",\"newPassword\":"
                            + jsonString(newPassword) + "}";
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
    auto *request = new PortalRequest(network_manager_, QUrl(portalApi()), [self]() {
        return self && self->account_ ? self->account_->token : QString();
    });
    QJSEngine::setObjectOwnership(request, QJSEngine::JavaScriptOwnership);
    return request;
}
