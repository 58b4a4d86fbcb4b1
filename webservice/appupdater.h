#pragma once

#include "didezerura/records.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSslError>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QNetworkReply;

// What the web service offers: an update exists exactly when package_url is not empty.
struct AppUpdaterResponse {
    std::string version;
    std::string package_url;
};
Q_DECLARE_METATYPE(std::optional<AppUpdaterResponse>)

// The update check of one program start: asks the fastest web service whether a newer version
// is published and, if so, downloads its installer into a fresh private folder, checks the
// publisher's signature on it and starts it from the very file it checked.
//
// GUI thread, except for the engine's endpoint ping.
class AppUpdater final : public QObject {
    Q_OBJECT

public:
    explicit AppUpdater(QObject *parent = nullptr);

    // Starts one check and returns at once; the result arrives through updates_checked.
    void startUpdateCheck();

    // The public key (PEM) whose signatures the installer must carry: the publisher's. Built in
    // unless changed; the local services sign with its private half.
    static void setPublisherKey(const QByteArray &pem);
    static QByteArray publisherKey();
    // The web service's certificate name under which a name mismatch is tolerated.
    static QString webServiceDomain();

Q_SIGNALS:
    // Once per check, on the GUI thread; empty when there is nothing to install or the check
    // failed.
    void updates_checked(std::optional<AppUpdaterResponse> parsed_response);
    void package_download_progress(qlonglong bytes_received, qlonglong bytes_total);
    // false: the download, the verification or the start failed; true: the installer runs.
    void package_download_finished(bool succeeded);

private:
    void checkForUpdates(const didezerura::WebServiceEndpoints &endpoints);
    void requestUpdateInfo(const std::vector<QString> &urls);
    void onCheckReply(QNetworkReply *reply);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void downloadPackage(const QString &package_url);
    void downloadSignature(const QString &package_url, const QString &path);
    void launchInstaller(const QString &path);
    void onPackageDownloadFailed(const QString &error);
    // True when the signature file beside `path` holds the publisher's signature over what the
    // open file holds.
    bool verifySignature(std::intptr_t file, const QString &signaturePath) const;
};
