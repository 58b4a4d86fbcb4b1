#include "quorvanapp.h"

#include "didezerura/didezerura.h"
#include "storage/iconcache.h"
#include "webservice/remoteconfig.h"

#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <stdexcept>

namespace {
std::atomic<QuorvanApp *> g_app{nullptr};
}

QuorvanApp::QuorvanApp(int &argc, char **argv, CommandLineInterface *cli) : QApplication(argc, argv), cli_(cli) {}

QuorvanApp::~QuorvanApp() = default;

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
