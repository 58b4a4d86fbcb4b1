#include "qmlsetup.h"

#include "appiconimageprovider.h"
#include "buildinfo.h"
#include "core/blurinterface.h"
#include "core/diagnosticsprogress.h"
#include "core/languagetable.h"
#include "core/log.h"
#include "core/version.h"
#include "hudshape.h"
#include "iconimageprovider.h"
#include "processiconimageprovider.h"
#include "quorvanapp.h"
#include "savedemail.h"

#include "diagnostics/mtr.h"
#include "diagnostics/rttchartcontroller.h"
#include "diagnostics/speedtest.h"
#include "models/appconnectionsmodel.h"
#include "models/appsfiltermodel.h"
#include "models/communityserversfiltermodel.h"
#include "models/connectiondetails.h"
#include "platform/desktop.h"
#include "webservice/cachedimageprovider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>
#include <QtQml/qqml.h>

#include <memory>

namespace {

std::optional<QUrl> g_failedRoot;

QString joined(const QStringList &parts, const QString &separator)
{
    return parts.join(separator);
}

std::string yesNo(bool value)
{
    return value ? "yes" : "no";
}

// Singletons handed to QML are the process-wide objects: the engine must not delete them.
template <class T>
QObject *sharedInstance(QQmlEngine *, QJSEngine *)
{
    QObject *object = T::instance();
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

} // namespace

QString graphicsApiName(int api)
{
    switch (api) {
    case 1: return QStringLiteral("Software");
    case 2: return QStringLiteral("OpenVG");
    case 3: return QStringLiteral("OpenGL");
    case 4: return QStringLiteral("Direct3D11");
    case 5: return QStringLiteral("Vulkan");
    case 6: return QStringLiteral("Metal");
    case 7: return QStringLiteral("NULL");
    case 8: return QStringLiteral("Direct3D12");
    default: return QStringLiteral("Unknown");
    }
}

void runDiagnosticsProgress(DiagnosticsAttempt *attempt)
{
    QQmlEngine engine;
    engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
    QQmlComponent component(&engine, QUrl(QString::fromLatin1(diagnosticsProgressUrl)));
    // Without its box the attempt still ends, by its deadline.
    const std::unique_ptr<QObject> box(component.create());
    if (!box)
        qWarning("Cannot show the diagnostics progress box: %s", qPrintable(component.errorString()));
    DiagnosticsProgress::instance()->run(attempt);
}

void installFontSubstitutions()
{
    // The faces of the languages Ubuntu cannot write. Each face falls back to the others for the
    // letters it lacks: the language box's own names in every language, Latin game names among
    // Arabic, a Korean game name on a Chinese page.
    for (const char *file : {"NotoSansCJKsc-Regular.otf", "NotoSansCJKtc-Regular.otf", "NotoSansCJKkr-Regular.otf",
                             "NotoSansArabic-Regular.ttf", "NotoSans-Regular.ttf"}) {
        const QString path = QStringLiteral(":/qt/qml/quorvan/content/fonts/") + QString::fromLatin1(file);
        if (QFontDatabase::addApplicationFont(path) < 0)
            qWarning("Cannot load the font %s", qPrintable(path));
    }
    // Arabic's own bold cut. Without it a bold Arabic text matches the regular face, and the Latin
    // letters among it (a game's name, an alert's title) come from the fallback face asked at that
    // face's weight: Ubuntu Regular. A build whose fonts predate the cut goes without it.
    const QString arabicBold = QStringLiteral(":/qt/qml/quorvan/content/fonts/NotoSansArabic-Bold.ttf");
    if (QFileInfo::exists(arabicBold) && QFontDatabase::addApplicationFont(arabicBold) < 0)
        qWarning("Cannot load the font %s", qPrintable(arabicBold));
    const QStringList faces{QStringLiteral("Ubuntu"),           QStringLiteral("Noto Sans"),
                            QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC"),
                            QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Noto Sans Arabic")};
    for (const QString &face : faces) {
        QStringList others = faces;
        others.removeOne(face);
        QFont::insertSubstitutions(face, others);
    }
    for (const char *family : {"Organetto", "Organetto Light Ext", "Organetto Bold Ext", "Organetto Regular Ext",
                               "Organetto UltraBold Ext", "Organetto-RegularExt"})
        QFont::insertSubstitutions(QString::fromLatin1(family), faces);
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               QStringList{QStringLiteral("DejaVu Sans Mono")} + faces.mid(1));
}

namespace {

// A text item takes the application's font as it stands when the item is made and keeps it: a
// page made while the Chinese window showed would draw its texts that name no face in the
// Chinese face (which has no semibold) after the switch back. The faces such texts left to the
// application follow its new one; what a text set itself stays.
void followInterfaceFont(QQuickItem *item, const QStringList &families)
{
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput")) {
        QFont font = item->property("font").value<QFont>();
        const uint set = font.resolveMask();
        if (!(set & (QFont::FamilyResolved | QFont::FamiliesResolved)) && font.families() != families) {
            font.setFamilies(families);
            font.setResolveMask(set);
            item->setProperty("font", font);
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        followInterfaceFont(child, families);
}

} // namespace

void applyInterfaceFont(const QString &locale)
{
    QFont font = QGuiApplication::font();
    font.setFamilies({languageByLocale(locale).fontFamily});
    QGuiApplication::setFont(font);
    const QList<QWindow *> windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window))
            followInterfaceFont(quick->contentItem(), font.families());
    }
}

void addImageProviders(QQmlEngine &engine)
{
    engine.addImageProvider(QStringLiteral("appicon"), new AppIconImageProvider);
    engine.addImageProvider(QStringLiteral("processicon"), new ProcessIconImageProvider);
    engine.addImageProvider(QStringLiteral("cache"), new CachedImageProvider);
    engine.addImageProvider(QStringLiteral("icon"), new IconImageProvider);
}

void registerStartupQmlTypes(const QString &uncreatableReason)
{
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/qt/qml/quorvan/content/LayersManager.qml")), "LayersManager", 1,
                             0, "LayersManager");
    qmlRegisterSingletonType<BlurInterface>("BlurInterface", 1, 0, "BlurInterface", &sharedInstance<BlurInterface>);
    qmlRegisterSingletonType<BuildInfo>("BuildInfo", 1, 0, "BuildInfo", &sharedInstance<BuildInfo>);
    qmlRegisterType<ConnectionDetails>("ConnectionDetailsModel", 1, 0, "ConnectionDetailsModel");
    qmlRegisterType<AppConnectionsModel>("AppConnectionsModel", 1, 0, "AppConnectionsModel");
    qmlRegisterType<RttChartController>("RttChartController", 1, 0, "RttChartController");
    qmlRegisterType<AppsFilterModel>("AppsModel", 1, 0, "AppsModel");
    qmlRegisterType<CommunityServersFilterModel>("CommunityServersModel", 1, 0, "CommunityServersModel");
    qmlRegisterUncreatableType<Speedtest>("Speedtest", 1, 0, "Speedtest", uncreatableReason);
    qmlRegisterUncreatableType<Mtr>("Mtr", 1, 0, "Mtr", uncreatableReason);
}

void onRootObjectCreated(QQmlApplicationEngine *, QObject *object, const QUrl &url)
{
    if (!object) {
        g_failedRoot = url;
        return;
    }
    QuorvanApp *app = QuorvanApp::instance();

    if (auto *main = object->findChild<QWindow *>(QStringLiteral("main"), Qt::FindChildrenRecursively)) {
        if (app)
            app->setMainWindowHandle(main->winId());
    } else {
        log_error("Could not determine app window");
    }

    if (auto *hud = object->findChild<QWindow *>(QStringLiteral("hud"), Qt::FindChildrenRecursively)) {
        if (app)
            app->setHudWindowHandle(hud->winId());
        shapeHudToItsFigures(qobject_cast<QQuickWindow *>(hud));
    } else {
        log_error("Could not determine hud window");
    }
}

std::optional<QUrl> takeRootLoadFailure()
{
    return std::exchange(g_failedRoot, std::nullopt);
}

MixpanelClient::Properties qmlLoadFailureProperties(const QQmlEngine &engine, const QUrl &url)
{
    QStringList warnings;
    for (const QString &warning : qmlLoadWarnings)
        warnings << warning;

    const QDir appDir(QCoreApplication::applicationDirPath());
    MixpanelClient::Properties properties = {
        {"client_version", versionString()},
        {"module", url.toString().toStdString()},
        {"error", joined(warnings, QStringLiteral("\n")).toStdString()},
        {"library_paths", joined(QCoreApplication::libraryPaths(), QStringLiteral(";")).toStdString()},
        {"import_paths", joined(engine.importPathList(), QStringLiteral(";")).toStdString()},
        {"has_qt_conf", yesNo(appDir.exists(QStringLiteral("qt6.conf")) || appDir.exists(QStringLiteral("qt.conf")))},
        // Where Qt's own installer puts a Qt of its own, which can shadow the one we ship.
        {"has_qt_dir", yesNo(QFileInfo(QDir::home().filePath(QStringLiteral("Qt"))).isDir())},
        {"has_qml_dir", yesNo(appDir.exists(QStringLiteral("qml")))},
        {"QT_PLUGIN_PATH", qEnvironmentVariable("QT_PLUGIN_PATH").toStdString()},
    };
    QString email;
    try {
        const QuorvanApp *app = QuorvanApp::instance();
        email = savedEmailForReports(app ? app->storage() : nullptr);
    } catch (const std::exception &) {
        email.clear();
    }
    if (!email.isEmpty())
        properties.emplace_back("email", email.toStdString());
    return properties;
}

std::string reportRootLoadFailure(const QQmlEngine &engine, const QUrl &url)
{
    const std::string text = "Loading of module " + url.toString().toStdString() + " failed";
    log_error(text, true);
    if (!qmlLoadWarnings.empty())
        MixpanelClient::send_pre_login_event("qml_module_load_failed", qmlLoadFailureProperties(engine, url));
    return text;
}

namespace {

// The start-up's end as the user sees it: the first frame drawn with the home page on show
// (after the sign-in, a saved one's too). Checked once per frame until then, then no more.
void logFirstHomeFrame(QQuickWindow *window)
{
    QObject *pages = window->findChild<QObject *>(QStringLiteral("pagesLoader"));
    if (!pages)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [pages = QPointer<QObject>(pages), connection] {
            if (!pages || pages->property("currentPage").toString() != QLatin1String("HomePage"))
                return;
            QObject::disconnect(*connection);
            log_info("First frame of the home page drawn");
        },
        Qt::QueuedConnection);
}

} // namespace

void logGraphicsBackend()
{
    if (!Log::isCreated())
        return;
    log_info("Desktop and hot keys: " + platform::desktopBackingDescription());
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window)) {
            log_info("RHI backend: " + graphicsApiName(static_cast<int>(quick->graphicsApi())).toStdString());
            logFirstHomeFrame(quick);
            return;
        }
    }
}
