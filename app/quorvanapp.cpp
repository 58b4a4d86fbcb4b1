#include "quorvanapp.h"

#include "commandlineinterface.h"
#include "didezerura/didezerura.h"
#include "engine/clientbase.h"
#include "log.h"
#include "storage/iconcache.h"
#include "webservice/account.h"
#include "webservice/alertsreceiver.h"
#include "webservice/eventservice.h"
#include "webservice/remoteconfig.h"
#include "webservice/trustedcertificate.h"

#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <stdexcept>

namespace {
std::atomic<QuorvanApp *> g_app{nullptr};
}

QuorvanApp::QuorvanApp(int &argc, char **argv, CommandLineInterface *cli) : QApplication(argc, argv), cli_(cli) {}

QuorvanApp::~QuorvanApp()
{
    // A host's thread must end before the host goes.
    stopClientBase();
}

QuorvanApp *QuorvanApp::instance()
{
    return g_app.load();
}

void QuorvanApp::setInstance(QuorvanApp *app)
{
    g_app.store(app);
}

QDir QuorvanApp::dataDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quorvan"));
}

QDir QuorvanApp::cacheDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Quorvan"));
}

IconCache *QuorvanApp::iconCache() const
{
    return iconCache_;
}

void QuorvanApp::setIconCache(IconCache *cache)
{
    iconCache_ = cache;
}

RemoteConfig *QuorvanApp::remoteConfig() const
{
    return remoteConfig_;
}

void QuorvanApp::init(DiskStorage *storage)
{
    if (initialized_)
        throw std::runtime_error("App already initialized");
    initialized_ = true;
    storage_ = storage;
}

const std::string &QuorvanApp::engineVersion()
{
    if (!engineVersion_) {
        std::string text = didezerura::quorvan_version();
        if (text.size() >= 4 && text.compare(text.size() - 2, 2, ".0") == 0)
            text.resize(text.size() - 2);
        engineVersion_ = text;
    }
    return *engineVersion_;
}

QNetworkAccessManager *QuorvanApp::networkAccessManager()
{
    if (!networkAccessManager_)
        networkAccessManager_ = new QNetworkAccessManager(this);
    return networkAccessManager_;
}

void QuorvanApp::runInGuiThread(QObject *context, std::function<void()> fn)
{
    QuorvanApp *app = instance();
    if (!app || !context)
        return;
    QPointer<QObject> guard(context);
    // A queued call on the application object runs on the GUI thread whichever thread posts
    // it; the guard drops the call when the context died in between.
    QMetaObject::invokeMethod(
        app,
        [guard, fn = std::move(fn)] {
            if (guard)
                fn();
        },
        Qt::QueuedConnection);
}

// --- Engine host, web services, account ---

void QuorvanApp::start(bool announce)
{
    stopClientBase();
    if (!cli_)
        throw std::runtime_error("Cannot initialize client base");
    TrustedCertificate::installConfigured(*cli_);
    clientBase_ = std::make_shared<ClientBase>();
    if (!clientBase_->init(*cli_))
        throw std::runtime_error("Cannot initialize client base");
    if (announce)
        Q_EMIT started();
}

void QuorvanApp::stopClientBase()
{
    if (!clientBase_)
        return;
    clientBase_->join();
    clientBase_.reset();
}

QString QuorvanApp::accountToken() const
{
    return account_ ? account_->token : QString();
}

void QuorvanApp::setWebServiceEndpoints(const didezerura::PingedWebServices &endpoints)
{
    std::vector<QString> urls;
    urls.reserve(endpoints.size());
    for (const auto &endpoint : endpoints)
        urls.push_back(QStringLiteral("https://%1:%2").arg(QString::fromStdString(endpoint.host)).arg(endpoint.port));
    webServiceUrls_ = std::move(urls);
}

EventService *QuorvanApp::eventService()
{
    QuorvanApp *app = instance();
    return app ? app->eventService_.data() : nullptr;
}

void QuorvanApp::setEventService(EventService *service)
{
    eventService_ = service;
}

AlertsReceiver *QuorvanApp::alertsReceiver() const
{
    return alertsReceiver_;
}

void QuorvanApp::setAlertsReceiver(AlertsReceiver *receiver)
{
    alertsReceiver_ = receiver;
}

void QuorvanApp::onAuthenticationExpired()
{
    log_warning("Authentication expired");
}
