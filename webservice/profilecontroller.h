#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

struct Account;
class QNetworkAccessManager;

// QML singleton behind the account screen: the signed-in account's facts, refreshed at every
// sign-in and dropped at logout. The account token never reaches QML: what needs it (the
// password change) is done here. GUI thread only.
class PortalRequest;

class ProfileController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString sessionId READ sessionId NOTIFY sessionIdChanged)
    Q_PROPERTY(QString country READ country CONSTANT)
    Q_PROPERTY(QString countryName READ countryName CONSTANT)
    Q_PROPERTY(QString internetProvider READ internetProvider CONSTANT)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString email READ email NOTIFY emailChanged)
    Q_PROPERTY(bool passwordChangeRequired READ passwordChangeRequired NOTIFY passwordChangeRequiredChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(
        bool ispContractUpdated READ ispContractUpdated WRITE setIspContractUpdated NOTIFY ispContractUpdatedChanged)
    Q_PROPERTY(QString ispContractName READ ispContractName NOTIFY ispContractNameChanged)
    Q_PROPERTY(QString ispContractImageUrl READ ispContractImageUrl NOTIFY ispContractImageUrlChanged)
    Q_PROPERTY(QString affiliateId READ affiliateId NOTIFY affiliateIdChanged)
    Q_PROPERTY(QString clientId READ clientId NOTIFY clientIdChanged)
    Q_PROPERTY(bool isDiscordPrepaid READ isDiscordPrepaid NOTIFY isDiscordPrepaidChanged)
    Q_PROPERTY(QString productName READ productName NOTIFY productNameChanged)

public:
    // The web portal's base address: "https://" and the command line's "portalapi" when given.
    static QString portalApiUrl();

    explicit ProfileController(QObject *parent = nullptr);

    QString sessionId() const;
    QString country() const;
    QString countryName() const;
    QString internetProvider() const;
    QString ipAddress() const;
    QString email() const;
    bool passwordChangeRequired() const;
    QString userId() const;
    bool ispContractUpdated() const;
    void setIspContractUpdated(bool updated);
    QString ispContractName() const;
    QString ispContractImageUrl() const;
    QString affiliateId() const;
    QString clientId() const;
    // The account came with the Discord partnership offer.
    bool isDiscordPrepaid() const;

    // The name of the product the account holds, as the sign-in reply gives it.
    QString productName() const;

    // Asks the portal to replace the signed-in user's password; the answer comes with
    // passwordChangeFinished. Neither password is kept or logged.
    Q_INVOKABLE void changePassword(const QString &currentPassword, const QString &newPassword);
    // How long a password change may take (30 s); tests shorten it.
    void setPasswordChangeTimeout(std::chrono::milliseconds timeout) { passwordChangeTimeout_ = timeout; }

    // A sign-in request to the portal for the interface (the portal links that open signed in):
    // the request carries the account token itself, to the portal only. Owned by the caller's
    // script engine.
    Q_INVOKABLE PortalRequest *makePortalRequest();

    // Takes the application's current account and announces every notified property.
    void refresh();

    // --- Satisfaction survey ---
    // Sends the user's rating of a connection (score 1 to 3) and comment to the event service
    // with the account's credentials, so the token never reaches QML. Returns the request's
    // number (from 1); csatReportFinished with that number always follows, later, also when
    // nothing could be sent. The comment is cut to 200 UTF-16 units without splitting a pair.
    Q_INVOKABLE int sendCsatReport(const QString &connectionId, int score, const QString &feedback);
    // How long a survey report may go without progress (30 s); tests shorten it.
    void setCsatReportTimeout(std::chrono::milliseconds timeout) { csatReportTimeout_ = timeout; }

Q_SIGNALS:
    void sessionIdChanged(QString value);
    void emailChanged(QString value);
    void passwordChangeRequiredChanged(bool value);
    void userIdChanged(QString value);
    void affiliateIdChanged(QString value);
    void clientIdChanged(QString value);
    void ispContractUpdatedChanged(bool value);
    void ispContractNameChanged(QString value);
    void ispContractImageUrlChanged(QString value);
    void ipAddressChanged(QString value);
    void isDiscordPrepaidChanged(bool value);

    void productNameChanged(QString value);
    // succeeded (the portal answered 201), the HTTP status (0 when no answer came), the answer's
    // text when it refused, and whether the request ran out of time.
    void passwordChangeFinished(bool succeeded, int status, QString reply, bool timedOut);

    // --- Satisfaction survey ---
    // The survey report `request` ended: delivered when the service answered 2xx; the HTTP
    // status, 0 when no answer came (refused, TLS failure, time-out, nothing sent).
    void csatReportFinished(int request, bool delivered, int status);

private:
    void announce();
    void dropAccount();

    std::shared_ptr<Account> account_;
    QNetworkAccessManager *network_manager_ = nullptr;
    std::chrono::milliseconds passwordChangeTimeout_ = std::chrono::seconds(30);

    // --- Satisfaction survey ---
    void finishCsatReportLater(int request);
    int lastCsatRequest_ = 0;
    std::chrono::milliseconds csatReportTimeout_ = std::chrono::seconds(30);
};
