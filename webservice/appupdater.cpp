#include "appupdater.h"

#include "core/appservices.h"
#include "core/blurinterface.h"
#include "core/log.h"
#include "didezerura/engine.h"
#include "didezerura/error.h"
#include "platform/installer.h"
#include "storage/filedownloader.h"
#include "webservice/serviceliterals.h"
#include "webservice/wsnetworkaccessmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ratio>

namespace {

QMutex settingsMutex;
std::chrono::milliseconds g_checkDeadline{AppUpdater::defaultCheckDeadline};

// The application's manager when there is an application; the downloader brings its own
// otherwise.
QNetworkAccessManager *applicationNetworkAccessManager()
{
    AppServices *services = AppServices::instance();
    return services ? services->networkAccessManager() : nullptr;
}
QByteArray &publisherKeyPem()
{
    static QByteArray pem;
    return pem;
}
AppUpdater::DownloadLimits &limits()
{
    static AppUpdater::DownloadLimits value;
    return value;
}

// The public key in `pem`, or none.
std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> readPublicKey(const QByteArray &pem)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
    return {bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free};
}

// A fresh value for every request, so that no cache can answer: the time in 100 ns units since
// 1970, cut to its low 32 bits.
quint32 nocache()
{
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;
    return static_cast<quint32>(
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The last path segment of the package address, decoded, reduced to one file-name component.
QString packageFileName(const QString &package_url)
{
    QString name = QUrl(package_url, QUrl::TolerantMode).fileName(QUrl::FullyDecoded);
    const qsizetype separator = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    if (separator >= 0)
        name = name.mid(separator + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.clear();
    return name;
}

void parsedResponse(const char *version, const char *package_url, void *user)
{
    auto *record = static_cast<AppUpdaterResponse *>(user);
    if (version)
        record->version = version;
    if (package_url)
        record->package_url = package_url;
}

} // namespace

AppUpdater::AppUpdater(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<std::optional<AppUpdaterResponse>>();
    connect(
        this, &AppUpdater::updates_checked, this,
        [this](const std::optional<AppUpdaterResponse> &response) {
            if (!response)
                return;
            BlurInterface::instance()->postDisplayBlur(
                QStringLiteral("Updating to ") + QString::fromStdString(response->version), QString());
            downloadPackage(QString::fromStdString(response->package_url));
        },
        Qt::DirectConnection);
    connect(
        this, &AppUpdater::package_download_progress, this,
        [](qlonglong received, qlonglong total) {
            BlurInterface::instance()->postUpdateProgress(QStringLiteral("%1 / %2").arg(received).arg(total),
                                                          received == total);
        },
        Qt::DirectConnection);
    connect(
        this, &AppUpdater::package_download_finished, this,
        [](bool succeeded) {
            if (!succeeded)
                BlurInterface::instance()->postHideBlur();
        },
        Qt::DirectConnection);
}

void AppUpdater::setPublisherKey(const QByteArray &pem)
{
    QMutexLocker lock(&settingsMutex);
    publisherKeyPem() = pem;
}

QByteArray AppUpdater::publisherKey()
{
    QMutexLocker lock(&settingsMutex);
    return publisherKeyPem();
}

bool AppUpdater::trustPublisherKeyFile(const QString &file)
{
    QFile keyFile(file);
    // A public key in PEM is well under a few kilobytes.
    const QByteArray pem = keyFile.open(QIODevice::ReadOnly) ? keyFile.read(64 * 1024) : QByteArray();
    if (!readPublicKey(pem)) {
        ERR_clear_error();
        log_error_fmt(boost::format("[AppUpdater] Cannot trust the update key file %1%: it holds no public key")
                      % file);
        return false;
    }
    setPublisherKey(pem);
    log_info_fmt(boost::format("[AppUpdater] Trusting the update publisher key in %1%") % file);
    return true;
}

void AppUpdater::setDownloadLimits(const DownloadLimits &value)
{
    QMutexLocker lock(&settingsMutex);
    limits() = value;
}

AppUpdater::DownloadLimits AppUpdater::downloadLimits()
{
    QMutexLocker lock(&settingsMutex);
    return limits();
}

void AppUpdater::startUpdateCheck()
{
    const quint64 check = ++check_;
    checkReported_ = false;
    // The start-up waits on this answer: however the service answers (not at all, or a byte
    // now and then, which no idle time-out ends), it waits no longer than a request's
    // time-out, counted from the start of the whole check.
    const std::chrono::milliseconds deadline = checkDeadline();
    QTimer::singleShot(deadline, this, [this, check, deadline] {
        if (check != check_ || checkReported_)
            return;
        log_error_fmt(boost::format("[AppUpdater] Cannot check updates: no answer within %1% ms") % deadline.count());
        // The reply in flight is aborted with its manager; its end finds the check reported.
        if (checkManager_)
            checkManager_->deleteLater();
        reportCheck(std::nullopt);
    });
    QPointer<AppUpdater> self(this);
    QThreadPool::globalInstance()->start(
        [self, check] {
            didezerura::WebServiceEndpoints endpoints;
            try {
                endpoints = didezerura::ping_webservices_and_sort_by_ping__threadsafe();
            } catch (const std::exception &e) {
                log_error(std::string("[AppUpdater] Cannot ping the web services: ") + e.what());
            }
            // The guard is read on the GUI thread only, where the updater lives and dies.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, endpoints, check] {
                    if (self && check == self->check_ && !self->checkReported_)
                        self->checkForUpdates(endpoints);
                },
                Qt::QueuedConnection);
        },
        0);
}

void AppUpdater::checkForUpdates(const didezerura::WebServiceEndpoints &endpoints)
{
    log_info("[AppUpdater] Checking for updates..");
    std::vector<QString> urls;
    for (const auto &endpoint : endpoints) {
        if (!endpoint)
            continue;
        const QString url = WsNetworkAccessManager::baseUrl(endpoint->host, endpoint->port);
        if (!url.isEmpty())
            urls.push_back(url);
    }
    log_info_fmt(boost::format("[AppUpdater] Pinged %1% WS endpoints") % urls.size());
    requestUpdateInfo(urls);
}

void AppUpdater::requestUpdateInfo(const std::vector<QString> &urls)
{
    if (urls.empty()) {
        log_error("[AppUpdater] No default endpoints");
        reportCheck(std::nullopt);
        return;
    }
    auto *manager = new WsNetworkAccessManager("AppUpdater", this);
    checkManager_ = manager;
    // TLS errors are never overlooked: a certificate that does not name the endpoint, or whose
    // chain is not trusted, fails the check.
    connect(manager, &WsNetworkAccessManager::finished, this, &AppUpdater::onCheckReply);
    manager->endpoints = urls;
    manager->retries_disabled = true;

    QNetworkRequest request;
    request.setRawHeader(ServiceLiterals::clientKeyHeader(), ServiceLiterals::clientKey());
    const QString path = QStringLiteral("/check_update?os=windows&version=%1&nocache=%2")
                             .arg(QCoreApplication::applicationVersion())
                             .arg(nocache());
    manager->get(request, path);
}

void AppUpdater::onCheckReply(QNetworkReply *reply)
{
    reply->deleteLater();
    if (QObject *manager = sender())
        manager->deleteLater();
    // Aborted by the check's deadline, which has answered already.
    if (checkReported_)
        return;

    const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
    log_debug("[AppUpdater] SSL cert subject/issuer Name: " + peer.subjectDisplayName().toStdString() + "/"
              + peer.issuerDisplayName().toStdString());

    if (reply->error() != QNetworkReply::NoError) {
        log_error("[AppUpdater] Cannot check updates: " + reply->errorString().toStdString());
        reportCheck(std::nullopt);
        return;
    }
    const QByteArray body = reply->readAll();
    AppUpdaterResponse response;
    const int code = didezerura::quorvan_parse_update_response(body.constData(), static_cast<std::size_t>(body.size()),
                                                               &parsedResponse, &response);
    if (code != 0) {
        log_error(std::string("[AppUpdater] Cannot deserialize update response: ")
                  + didezerura::quorvan_error_to_string(code));
        reportCheck(std::nullopt);
        return;
    }
    if (response.package_url.empty()) {
        log_debug("[AppUpdater] No update available");
        reportCheck(std::nullopt);
        return;
    }
    log_debug("[AppUpdater] New version is available: " + response.version);
    const QUrl package(QString::fromStdString(response.package_url), QUrl::TolerantMode);
    if (package.scheme() != QLatin1String("https") || package.host().isEmpty()) {
        log_error("[AppUpdater] Refusing the update: its package is not offered over https");
        reportCheck(std::nullopt);
        return;
    }
    if (publisherKey().isEmpty()) {
        log_warning("[AppUpdater] Refusing the update: no publisher key is trusted");
        reportCheck(std::nullopt);
        return;
    }
    reportCheck(response);
}

void AppUpdater::reportCheck(const std::optional<AppUpdaterResponse> &response)
{
    if (checkReported_)
        return;
    checkReported_ = true;
    Q_EMIT updates_checked(response);
}

void AppUpdater::setCheckDeadline(std::chrono::milliseconds deadline)
{
    QMutexLocker lock(&settingsMutex);
    g_checkDeadline = deadline;
}

std::chrono::milliseconds AppUpdater::checkDeadline()
{
    QMutexLocker lock(&settingsMutex);
    return g_checkDeadline;
}

void AppUpdater::downloadPackage(const QString &package_url)
{
    // A folder made fresh for this download, that only this user can write: nobody can plant
    // or swap a file in it.
    const auto installer = platform::get<platform::Installer>();
    const auto folder = installer->makePrivateDirectory(QDir::tempPath().toStdWString());
    if (!folder) {
        onPackageDownloadFailed(tr("Cannot create a private folder for the update in %1").arg(QDir::tempPath()));
        return;
    }
    const QString target = QDir(QString::fromStdWString(*folder)).filePath(packageFileName(package_url));

    const DownloadLimits bounds = downloadLimits();
    const QDeadlineTimer deadline(bounds.deadline);
    auto *downloader = new FileDownloader(applicationNetworkAccessManager(), this);
    downloader->setMaximumSize(bounds.packageBytes);
    // The whole deadline, not what the timer reads a moment later: the message names it.
    downloader->setDeadline(bounds.deadline);
    connect(downloader, &FileDownloader::progress_changed, this, &AppUpdater::package_download_progress);
    connect(downloader, &FileDownloader::completed, this, [this, package_url, target, deadline](const QString &error) {
        if (error.isEmpty())
            downloadSignature(package_url, target, deadline);
        else
            onPackageDownloadFailed(error);
    });
    downloader->download(package_url, target);
}

void AppUpdater::downloadSignature(const QString &package_url, const QString &path, const QDeadlineTimer &deadline)
{
    auto *downloader = new FileDownloader(applicationNetworkAccessManager(), this);
    downloader->setMaximumSize(downloadLimits().signatureBytes);
    // What the package left of the deadline, and never nothing: an expired deadline still ends
    // the transfer at once rather than never.
    downloader->setDeadline(std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime())));
    connect(downloader, &FileDownloader::completed, this, [this, path](const QString &error) {
        if (error.isEmpty())
            launchInstaller(path);
        else
            onPackageDownloadFailed(error);
    });
    downloader->download(package_url + QStringLiteral(".sig"), path + QStringLiteral(".sig"));
}

bool AppUpdater::verifySignature(std::intptr_t file, const QString &signaturePath) const
{
    QFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::ReadOnly))
        return false;
    const QByteArray signature = signatureFile.read(4096);
    const auto key = readPublicKey(publisherKey());
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !context || signature.isEmpty()
        || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return false;

    const auto installer = platform::get<platform::Installer>();
    std::vector<char> buffer(1 << 16);
    for (std::int64_t offset = 0;;) {
        const std::int64_t got = installer->read(file, offset, buffer.data(), std::int64_t(buffer.size()));
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (EVP_DigestVerifyUpdate(context.get(), buffer.data(), size_t(got)) != 1)
            return false;
        offset += got;
    }
    return EVP_DigestVerifyFinal(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                                 size_t(signature.size()))
           == 1;
}

void AppUpdater::launchInstaller(const QString &path)
{
    log_info(QStringLiteral("[AppUpdater] Launching installer: %1 ...").arg(path).toStdString());
    const auto installer = platform::get<platform::Installer>();
    bool started = false;
    // Checked and started through one open file: what runs is what was checked.
    if (const auto file = installer->open(path.toStdWString())) {
        if (verifySignature(*file, path + QStringLiteral(".sig")))
            started = installer->start(*file, path.toStdWString(), {L"/SILENT"});
        else
            log_error("[AppUpdater] The installer does not carry the publisher's signature");
        installer->close(*file);
    }

    if (started) {
        Q_EMIT package_download_finished(true);
        QTimer::singleShot(500, this, [] {
            if (AppServices *services = AppServices::instance())
                services->shutdown(true);
        });
        return;
    }
    Q_EMIT package_download_finished(false);
    if (AppServices *services = AppServices::instance())
        services->showError(tr("Update failed"), QStringLiteral("Failed to launch %1").arg(path));
}

void AppUpdater::onPackageDownloadFailed(const QString &error)
{
    Q_EMIT package_download_finished(false);
    if (AppServices *services = AppServices::instance())
        services->showError(tr("Update failed"), error);
}
