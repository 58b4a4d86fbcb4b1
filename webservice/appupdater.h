#pragma once

#include "didezerura/records.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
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
// An update is taken only over https and only when a publisher key is trusted; otherwise it is
// refused with a log line and the start-up goes on. The downloads are bounded in size and time.
//
// GUI thread, except for the engine's endpoint ping.
class AppUpdater final : public QObject {
    Q_OBJECT

public:
    // What the installer downloads may cost. Process-wide; tests shorten the deadline.
    struct DownloadLimits {
        qint64 packageBytes = qint64(512) * 1024 * 1024;
        qint64 signatureBytes = 4096;
        // For the package and its signature together, however steadily bytes arrive.
        std::chrono::milliseconds deadline{std::chrono::minutes(5)};
    };

    explicit AppUpdater(QObject *parent = nullptr);

    // Starts one check and returns at once; the result arrives through updates_checked.
    void startUpdateCheck();

    // The public key (PEM) whose signatures the installer must carry: the publisher's. None is
    // trusted unless one is set; the client sets the local services' key in developer mode or
    // the key file that the command line names.
    static void setPublisherKey(const QByteArray &pem);
    static QByteArray publisherKey();
    // Reads a public key (PEM) from `file` and trusts it from now on. False, with an error
    // logged, when the file holds no public key.
    static bool trustPublisherKeyFile(const QString &file);

    static void setDownloadLimits(const DownloadLimits &limits);
    static DownloadLimits downloadLimits();

    // How long the whole check may take, from startUpdateCheck() to updates_checked: the
    // request's time-out, as a deadline. Process-wide; tests change it.
    static constexpr std::chrono::milliseconds defaultCheckDeadline{5000};
    static void setCheckDeadline(std::chrono::milliseconds deadline);
    static std::chrono::milliseconds checkDeadline();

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
    // Emits updates_checked for the running check, once.
    void reportCheck(const std::optional<AppUpdaterResponse> &response);
    void downloadPackage(const QString &package_url);
    void downloadSignature(const QString &package_url, const QString &path, const QDeadlineTimer &deadline);
    void launchInstaller(const QString &path);
    void onPackageDownloadFailed(const QString &error);
    // True when the signature file beside `path` holds the publisher's signature over what the
    // open file holds.
    bool verifySignature(std::intptr_t file, const QString &signaturePath) const;

    quint64 check_ = 0;
    bool checkReported_ = true;
    QPointer<QObject> checkManager_;
};
