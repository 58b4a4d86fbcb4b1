#pragma once

#include "servicereply.h"
#include "servicerequest.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace devservices {

class DevServices;

// What a signed-in client uses besides the sign-in:
//   POST /event.v1.EventService/AppEventsBatch        analytics batches (token and session in the body)
//   POST /track                                       the analytics service's pre-login event; answers "1"
//   GET  /v1/config?platform=win64                    the remote configuration (client key header)
//   GET  /v1/user-messages?platform=windows&lang=..   the user's messages (Bearer token)
//   POST /event.v1.EventService/UserMessagesReceived  which messages arrived
//   POST /event.v1.EventService/UserMessagesShown     which messages the user saw
//   GET  /check_update?os=windows&version=..&nocache=..   the update offered (client key header)
//   GET  /downloads/<file>, /downloads/<file>.sig     an installer and its detached signature
//   GET  /cdn-banners/<image>, /v1/images/contracts/<image>   pictures
//   GET  /v1/alerts, POST /v1/alerts/read             alert scripts for the engine (Bearer token)
//   GET  /password/reset, /register, /login           the site's pages the sign-in screen links to
//   POST /auth/change-password                        the portal's password change (Bearer token; 201)
//   POST /auth/sso?path=...                           a signed-in link to a site page (Bearer token)
//   GET  /v1/stats                                    the statistics of the home page (Bearer token)
// Installers are signed with the key the services keep in their folder (UpdateSigner): a client trusts
// it only when told to (developer mode, or the key file named on its command line).
class AccountEndpoints {
public:
    static constexpr const char *AnalyticsPath = "/event.v1.EventService/AppEventsBatch";
    static constexpr const char *PreLoginPath = "/track";
    static constexpr const char *RemoteConfigPath = "/v1/config";
    static constexpr const char *UserMessagesPath = "/v1/user-messages";
    static constexpr const char *MessagesReceivedPath = "/event.v1.EventService/UserMessagesReceived";
    static constexpr const char *MessagesShownPath = "/event.v1.EventService/UserMessagesShown";
    static constexpr const char *UpdateCheckPath = "/check_update";
    static constexpr const char *AlertsPath = "/v1/alerts";
    static constexpr const char *AlertsReadPath = "/v1/alerts/read";
    static constexpr const char *PasswordPath = "/auth/change-password";
    // The portal's signed-in link: {"url": site + "/" + the decoded "path" query} for a valid bearer.
    static constexpr const char *SsoPath = "/auth/sso";
    static constexpr const char *StatsPath = "/v1/stats";
    // The key the client identifies itself with to the configuration and update services.
    static constexpr const char *ClientKeyHeader = "X-Quorvan-Auth";
    static constexpr const char *ClientKey = "qv-desktop-7d3f9a1c52e84b06a9f1d2c3e4b5a69780c1d2e3";

    explicit AccountEndpoints(DevServices &services);
    void install(DevServices &services);

    // --- Analytics ---
    // Accepted batch documents and pre-login event documents, in arrival order.
    QList<QJsonObject> analyticsBatches() const { return batches_; }
    QList<QJsonArray> preLoginEvents() const { return preLogin_; }
    // What the pre-login endpoint answers (default "1").
    void setPreLoginAnswer(const QByteArray &body) { preLoginAnswer_ = body; }

    // --- Remote configuration ---
    // The reply's "data" entries; by default those of data/account.json.
    void setRemoteConfig(const QJsonArray &entries) { remoteConfig_ = entries; }
    QJsonArray remoteConfig() const { return remoteConfig_; }

    // --- User messages ---
    void setUserMessages(const QJsonArray &messages) { userMessages_ = messages; }
    // Adds the message that offers the guided tour: its picture starts the tour when clicked.
    void offerTour();
    // A newer alert, "Maintenance" with this content, for every account.
    void sayInAnAlert(const QString &content);
    // Every user message's picture points where nothing is served.
    void loseMessagePictures();
    QList<QJsonObject> receivedReports() const { return receivedReports_; }
    QList<QJsonObject> shownReports() const { return shownReports_; }

    // --- Update ---
    // Offers `version` with `package` as the installer, served at /downloads/<fileName> with
    // its signature beside it. Without a call the check answers that there is no update.
    void publishUpdate(const QString &version, const QByteArray &package, const QString &fileName);
    // From now on the installer is served with one byte changed, under the old signature.
    void tamperUpdate();
    QString packageUrl() const;

    // --- Pictures ---
    // Serves `bytes` at `path` (an image/png answer).
    void addImage(const QString &path, const QByteArray &bytes);

    // --- Alerts ---
    void setAlerts(const QJsonArray &alerts) { alerts_ = alerts; }
    // The times (seconds) the engine marked as read, in order.
    QList<qint64> alertReadMarks() const { return readMarks_; }
    // Each account's alerts count as read up to the newest one its client marked read (handed
    // out is not read): kept in the folder (alert-read-marks.json), so that an alert the user
    // closed does not show at every start. This makes every account see the alerts again.
    void forgetAlertReadMarks();

    // --- Statistics ---
    // The statistics document served (an empty object by default).
    void setStats(const QJsonObject &stats) { stats_ = stats; }

    // Forgets what was received (batches, events, reports, read marks); the served data stays.
    void clearReceived();

    // Signs data with the services' update signing key; empty on failure.
    QByteArray sign(const QByteArray &data) const;

private:
    ServiceReply analyticsBatch(const ServiceRequest &request);
    ServiceReply preLoginEvent(const ServiceRequest &request);
    ServiceReply remoteConfig(const ServiceRequest &request) const;
    ServiceReply userMessages(const ServiceRequest &request) const;
    ServiceReply messagesReport(const ServiceRequest &request, QList<QJsonObject> &reports);
    ServiceReply updateCheck(const ServiceRequest &request) const;
    ServiceReply alerts(const ServiceRequest &request);
    ServiceReply alertsRead(const ServiceRequest &request);
    ServiceReply changePassword(const ServiceRequest &request);

    ServiceReply singleSignOn(const ServiceRequest &request) const;
    ServiceReply stats(const ServiceRequest &request) const;
    bool signedIn(const ServiceRequest &request) const;
    bool hasClientKey(const ServiceRequest &request) const;
    QJsonValue withBase(const QJsonValue &value) const;

    DevServices &services_;
    QList<QJsonObject> batches_;
    QList<QJsonArray> preLogin_;
    QByteArray preLoginAnswer_ = "1";
    QJsonArray remoteConfig_;
    QJsonArray userMessages_;
    QList<QJsonObject> receivedReports_;
    QList<QJsonObject> shownReports_;
    struct Update {
        QString version;
        QString fileName;
        QByteArray package;
        QByteArray signature;
    };
    std::optional<Update> update_;
    QString readMarksFile() const;
    QJsonObject storedReadMarks() const;
    void storeReadMark(int userId, qint64 seconds);

    QJsonArray alerts_;
    QList<qint64> readMarks_;
    // The home page's statistics document.
    QJsonObject stats_{{"applicationCountOfAddedInLastMonth", 90},
                       {"totalNumberOfApplications", 5678},
                       {"connectionCountLastSevenDays", 1250000},
                       {"totalNumberOfServices", 1250}};
};

} // namespace devservices
