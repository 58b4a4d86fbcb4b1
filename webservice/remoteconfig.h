#pragma once

#include "webservice/wsnetworkaccessmanager.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QJsonValue;
class QNetworkReply;

// The small configuration the web service sends after every sign-in: a few key and value pairs
// that switch behaviours of this client. Fetched once per sign-in; every reader treats a
// missing object like an empty configuration. GUI thread only.
class RemoteConfig final : public QObject {
    Q_OBJECT

public:
    explicit RemoteConfig(QObject *parent = nullptr);

    // Starts the one fetch; later calls do nothing. Exactly one of the two signals follows.
    void fetch();
    // Takes in the body of a reply without error, whatever it holds, and announces it.
    void read_configuration(const QByteArray &body);

    // The signed-in account's country lists the app for launcher redirection.
    bool is_app_enabled_for_country(int app_id) const;
    bool is_overlay_enabled_for_app(int app_id) const;
    // The overlay's apps whose entry names an executable of their own ("executable"), in the
    // configuration's order: the overlay recognises such an app by that file name.
    QList<QPair<qint32, QString>> overlay_executables;

    // The packet-redirection method to use while the user's choice is "auto"; empty until a
    // configuration carrying it arrived.
    QString default_method;
    // Unparsed JSON texts for the home page.
    QString homepage_newsblog_json;
    QString remote_banners_json;
    // Country code (exact) to app ids.
    QHash<QString, QList<qint32>> redirect_login_apps;
    QList<qint32> overlay_apps;
    // A reply without error was handled.
    bool received = false;
    // How far the failed request got, for the failure event.
    std::vector<std::pair<std::string, std::string>> request_summary;

    // The access layer's retry scheme; tests scale it.
    WsNetworkAccessManager::Timing timing;

Q_SIGNALS:
    void remote_config_failed();
    void remote_config_available();

private:
    void on_reply(QNetworkReply *reply);
    void fail(const QString &error);
    void parse_country_config(const QJsonValue &value);
    void parse_overlay_config(const QJsonValue &value);

    bool fetch_started_ = false;
    WsNetworkAccessManager *network_manager_ = nullptr;
};
