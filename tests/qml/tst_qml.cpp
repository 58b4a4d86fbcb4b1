// Qt Quick Test host of the interface's QML. The module's QML files come from its resources,
// exactly as the program loads them; its C++ singletons and the context objects of the start-up
// are replaced by stand-ins (standins/), which record the calls they get and let a test emit
// their signals.
#include "diagnostics/mtr.h"
#include "diagnostics/speedtest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>

#include <cmath>

#include "capture/proxyconnowner.h"
#include "models/gamerequestmodel.h"
#include "models/processpickermodel.h"
#include "platform/emulated/emulatedversionresources.h"
#include "platform/provider.h"

namespace {

const char *const moduleSingletons[] = {
    "AppController",         "AppIconsController",      "BlurInterface",        "BuildInfo",
    "ErrorInterface",        "FpsBoostController",      "GamePageController",   "GeneralSettingsController",
    "LoginController",       "MultiInternetController", "OnBoardingController", "ProfileController",
    "RecentAppsController",  "SysMonController",        "RamOptimizer",         "ProcessPicker",
    "GamesPingController",   "DiagnosticsController",   "ScannerController",    "TrafficShaperController",
    "GameRequestController",
};

// Objects the start-up hands over as context properties rather than as module types.
const char *const contextObjects[] = {"connectionsModel", "NetworkMapController"};

QUrl standIn(const QString &name)
{
    return QUrl::fromLocalFile(QDir(QStringLiteral(QUORVAN_QML_TEST_DIR "/standins")).filePath(name + ".qml"));
}

// Switches the interface's language the way the application does: the catalogue of the
// locale from the resources, then a retranslation of every binding.
class LanguageSwitch final : public QObject {
    Q_OBJECT
public:
    explicit LanguageSwitch(QQmlEngine *engine) : QObject(engine), engine_(engine) {}

    Q_INVOKABLE bool use(const QString &locale)
    {
        QCoreApplication::removeTranslator(&translator_);
        if (!translator_.load(QLocale(locale), QStringLiteral("quorvan"), QStringLiteral("_"),
                              QStringLiteral(":/translations")))
            return false;
        QCoreApplication::installTranslator(&translator_);
        engine_->retranslate();
        return true;
    }
    Q_INVOKABLE void reset()
    {
        QCoreApplication::removeTranslator(&translator_);
        engine_->retranslate();
    }

private:
    QQmlEngine *engine_;
    QTranslator translator_;
};

// Stands in for the image cache: serves the module's own pictures by their resource address and
// fails every other one, as the cache does for a picture it cannot fetch.
class CacheStandIn final : public QQuickImageProvider {
public:
    CacheStandIn() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &) override
    {
        QImage image;
        if (id.startsWith(QLatin1String("qrc:/")))
            image.load(id.mid(3));
        if (size)
            *size = image.size();
        return image;
    }
};

// Stands in for the games' icons: a grey square for every game, as the icon cache serves a
// game's icon once fetched.
class AppIconStandIn final : public QQuickImageProvider {
public:
    AppIconStandIn() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &, QSize *size, const QSize &requested) override
    {
        QImage image(requested.isValid() ? requested : QSize(64, 64), QImage::Format_ARGB32);
        image.fill(Qt::gray);
        if (size)
            *size = image.size();
        return image;
    }
};

// A tree of open connections shaped as the application's connections model gives it: game
// rows with the game's other connections as children, nine columns, the same role names.
class ConnectionsTreeStandIn final : public QStandardItemModel {
    Q_OBJECT
    Q_PROPERTY(bool connectionsModelEmpty READ connectionsModelEmpty NOTIFY connectionsModelEmptyChanged)
public:
    enum Role { Id = Qt::UserRole + 1, GameName, AppId, AppIcon, CountryCode, Connections, UsesMultiInternet };
    explicit ConnectionsTreeStandIn(QObject *parent) : QStandardItemModel(0, 9, parent)
    {
        setItemRoleNames({{Qt::DisplayRole, "display"},
                          {Id, "id"},
                          {GameName, "gameName"},
                          {AppId, "appId"},
                          {AppIcon, "appIcon"},
                          {CountryCode, "countryCode"},
                          {Connections, "connections"},
                          {UsesMultiInternet, "usesMultiInternet"}});
    }
    bool connectionsModelEmpty() const { return rowCount() == 0; }
    // Each game: {cells: [nine display values], id, gameName, appIcon, countryCode,
    // usesMultiInternet, children: [connections alike]}.
    Q_INVOKABLE void setGames(const QVariantList &games)
    {
        const bool wasEmpty = connectionsModelEmpty();
        clear();
        setColumnCount(9);
        for (const QVariant &game : games) {
            const QVariantMap map = game.toMap();
            const QList<QStandardItem *> row = makeRow(map);
            for (const QVariant &child : map.value(QStringLiteral("children")).toList())
                row.first()->appendRow(makeRow(child.toMap()));
            appendRow(row);
        }
        if (wasEmpty != connectionsModelEmpty())
            emit connectionsModelEmptyChanged(connectionsModelEmpty());
    }
    // Changes one cell's display value as the one-second refresh does.
    Q_INVOKABLE void setCell(int gameRow, int childRow, int column, const QVariant &value)
    {
        const QModelIndex game = index(gameRow, 0);
        const QModelIndex cell = childRow < 0 ? index(gameRow, column) : index(childRow, column, game);
        setData(cell, value, Qt::DisplayRole);
    }
    Q_INVOKABLE void loadMockedData() { ++mockedDataLoads_; }
    Q_INVOKABLE int mockedDataLoads() const { return mockedDataLoads_; }

signals:
    void connectionsModelEmptyChanged(bool empty);

private:
    static QList<QStandardItem *> makeRow(const QVariantMap &map)
    {
        QList<QStandardItem *> row;
        const QVariantList cells = map.value(QStringLiteral("cells")).toList();
        const QVariantList children = map.value(QStringLiteral("children")).toList();
        for (int column = 0; column < 9; ++column) {
            auto *item = new QStandardItem;
            if (column < cells.size() && cells.at(column).isValid())
                item->setData(cells.at(column), Qt::DisplayRole);
            item->setData(map.value(QStringLiteral("id")), Id);
            item->setData(map.value(QStringLiteral("gameName")), GameName);
            item->setData(map.value(QStringLiteral("appIcon")), AppIcon);
            item->setData(map.value(QStringLiteral("countryCode")), CountryCode);
            item->setData(int(children.size()), Connections);
            item->setData(map.value(QStringLiteral("usesMultiInternet")).toBool(), UsesMultiInternet);
            row.append(item);
        }
        return row;
    }
    int mockedDataLoads_ = 0;
};

// A connection's routes shaped as the routes model gives them: eleven columns, the display
// and "established" roles, and the questions the ping graph asks of a row.
class RoutesStandIn final : public QStandardItemModel {
    Q_OBJECT
public:
    explicit RoutesStandIn(QObject *parent) : QStandardItemModel(0, 11, parent)
    {
        setItemRoleNames({{Qt::DisplayRole, "display"}, {Qt::UserRole, "established"}});
    }
    // A route whose samples source is missing when `withSamples` is false.
    Q_INVOKABLE void appendRoute(const QVariantList &cells, bool established, bool withSamples = true)
    {
        appendRow(makeRow(cells, established, withSamples));
    }
    // Several routes in one insertion.
    Q_INVOKABLE void appendRoutes(const QVariantList &names)
    {
        QList<QStandardItem *> firstCells;
        for (const QVariant &name : names) {
            const QList<QStandardItem *> row = makeRow({name}, true, true);
            firstCells.append(row.first());
            qDeleteAll(row.mid(1));
        }
        invisibleRootItem()->insertRows(rowCount(), firstCells);
    }
    Q_INVOKABLE void clearRoutes() { removeRows(0, rowCount()); }
    Q_INVOKABLE bool isRouteActive(int pos) const
    {
        return pos >= 0 && pos < rowCount() && index(pos, 0).data(Qt::UserRole).toBool();
    }
    Q_INVOKABLE QString getRouteName(int pos) const { return index(pos, 0).data().toString(); }
    // The table itself stands for the route's samples source: the chart's stand-in only records it.
    Q_INVOKABLE QObject *getSamplesGenerator(int pos) const
    {
        return index(pos, 0).data(Qt::UserRole + 1).toBool() ? const_cast<RoutesStandIn *>(this) : nullptr;
    }

private:
    static QList<QStandardItem *> makeRow(const QVariantList &cells, bool established, bool withSamples)
    {
        QList<QStandardItem *> row;
        for (int column = 0; column < 11; ++column) {
            auto *item = new QStandardItem;
            if (column < cells.size())
                item->setData(cells.at(column), Qt::DisplayRole);
            item->setData(established, Qt::UserRole);
            item->setData(withSamples, Qt::UserRole + 1);
            row.append(item);
        }
        return row;
    }
};

// What a test may ask of the host without a warning: whether a resource exists.
class TestHost final : public QObject {
    Q_OBJECT
    // The real model of running processes, which the process picker's stand-in shows.
    Q_PROPERTY(QObject *processModel READ processModel CONSTANT)
public:
    using QObject::QObject;
    QObject *processModel() { return &processModel_; }
    // What the views copied to the clipboard.
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE bool resourceExists(const QString &url) const
    {
        return url.startsWith(QLatin1String("qrc:/")) && QFile::exists(url.mid(3));
    }
    // The colour of a point of an item as the window last showed it. The software renderer
    // repaints only what changed since the frame before, where a grab of the item draws the whole
    // scene afresh: what a repaint leaves out shows only here.
    Q_INVOKABLE QString shownPixel(QQuickItem *item, qreal x, qreal y) const
    {
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window)
            return QString();
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        const QPointF scene = item->mapToScene({x, y}) * window->effectiveDevicePixelRatio();
        const QPoint at(int(std::floor(scene.x())), int(std::floor(scene.y())));
        return shown.valid(at) ? shown.pixelColor(at).name() : QString();
    }
    // A running process as the process picker's monitor adds it to its model; a product name
    // given here is the executable's version resource.
    Q_INVOKABLE void addProcessRow(QObject *model, int pid, const QString &path, const QString &imageName,
                                   const QString &productName = QString())
    {
        auto *picker = qobject_cast<ProcessPickerModel *>(model);
        if (!picker)
            return;
        if (!productName.isEmpty()) {
            platform::VersionBlock block;
            block.translations.push_back({0x0409, 0x04B0});
            block.strings[{0x0409, 0x04B0}][L"ProductName"] = productName.toStdWString();
            versions_->addFile(path.toStdWString(), block);
        }
        picker->addProcess(std::uint32_t(pid), path.toStdWString(), imageName.toStdWString());
    }
    // A file (empty) under the host's temporary folder, for dialogs that take existing files only.
    Q_INVOKABLE QUrl makeFile(const QString &relativePath)
    {
        const QString path = QDir(files_.path()).filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return QUrl::fromLocalFile(path);
    }
    Q_INVOKABLE QString filesFolder() const { return files_.path(); }
    // A connections tree of the test's own, owned by the object given.
    Q_INVOKABLE QObject *makeConnectionsModel(QObject *owner) { return new ConnectionsTreeStandIn(owner); }
    Q_INVOKABLE QObject *makeRoutesModel(QObject *owner) { return new RoutesStandIn(owner); }
    // The game-request recording: the real table model and its filtered view, fed with packets
    // as the packet thread reports them (one connection per local port).
    Q_INVOKABLE QObject *makeRequestModel(QObject *owner) { return new GameRequestModel(owner); }
    Q_INVOKABLE QObject *makeRequestFilter(QObject *source)
    {
        auto *proxy = new QSortFilterProxyModel(source);
        proxy->setSourceModel(qobject_cast<QAbstractItemModel *>(source));
        proxy->setFilterKeyColumn(0);
        return proxy;
    }
    Q_INVOKABLE void setRequestFilter(QObject *proxy, const QString &text)
    {
        if (auto *filter = qobject_cast<QSortFilterProxyModel *>(proxy))
            filter->setFilterFixedString(text);
    }
    Q_INVOKABLE void addRequestPacket(QObject *model, int pid, const QString &process, int localPort, bool sent)
    {
        auto *requests = qobject_cast<GameRequestModel *>(model);
        if (!requests)
            return;
        auto owner = std::make_shared<ProxyConnOwner>();
        owner->pid = std::uint32_t(pid);
        owner->file_name = process.toStdWString();
        const ConnectionInfo conn(17, std::uint16_t(localPort), 27015, boost::asio::ip::make_address("127.0.0.1"),
                                  boost::asio::ip::make_address("127.0.0.2"));
        requests->captureEnabled = true;
        if (sent)
            requests->onOutboundPacket(conn, owner, 100);
        else
            requests->onInboundPacket(conn, owner, 100);
    }
    // A key as a window that is not active receives it: handed to the window itself, where no
    // shortcut of the window is matched (the application matches them for the active one only).
    Q_INVOKABLE void keyToInactiveWindow(QQuickItem *item, int key, const QString &text = QString()) const
    {
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window)
            return;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window, &release);
    }
    Q_INVOKABLE QString localFilePath(const QUrl &url) const
    {
        return url.isLocalFile() ? url.toLocalFile() : QString();
    }
    // Empties the model as the monitor's start does.
    Q_INVOKABLE void clearProcessRows(QObject *model)
    {
        if (auto *picker = qobject_cast<ProcessPickerModel *>(model))
            picker->clear();
    }

private:
    QTemporaryDir files_;
    ProcessPickerModel processModel_;
    std::shared_ptr<platform::EmulatedVersionResources> versions_ =
        std::make_shared<platform::EmulatedVersionResources>();
    platform::ScopedBacking<platform::VersionResources> versionsScope_{versions_};
};

class Setup final : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        static const bool registered = [] {
            for (const char *name : moduleSingletons)
                qmlRegisterSingletonType(standIn(QString::fromLatin1(name)), "quorvan", 1, 0, name);
            // The start-up's own module of the games list (registerStartupQmlTypes).
            qmlRegisterType(standIn(QStringLiteral("AppsModel")), "AppsModel", 1, 0, "AppsModel");
            qmlRegisterType(standIn(QStringLiteral("CommunityServersModel")), "CommunityServersModel", 1, 0,
                            "CommunityServersModel");
            qmlRegisterType(standIn(QStringLiteral("ConnectionDetailsModel")), "ConnectionDetailsModel", 1, 0,
                            "ConnectionDetailsModel");
            qmlRegisterType(standIn(QStringLiteral("RttChartController")), "RttChartController", 1, 0,
                            "RttChartController");
            // The tests' enumerations, as the start-up registers them: the classes themselves.
            const QString reason = QStringLiteral("This component cannot be created by QML");
            qmlRegisterUncreatableType<Speedtest>("Speedtest", 1, 0, "Speedtest", reason);
            qmlRegisterUncreatableType<Mtr>("Mtr", 1, 0, "Mtr", reason);
            return true;
        }();
        Q_UNUSED(registered);
        for (const char *name : contextObjects) {
            QQmlComponent component(engine, standIn(QString::fromLatin1(name)));
            QObject *object = component.create();
            if (!object) {
                qFatal("stand-in %s: %s", name, qPrintable(component.errorString()));
            }
            object->setParent(engine);
            engine->rootContext()->setContextProperty(QString::fromLatin1(name), object);
        }
        engine->rootContext()->setContextProperty(QStringLiteral("languageSwitch"), new LanguageSwitch(engine));
        engine->addImageProvider(QStringLiteral("cache"), new CacheStandIn);
        engine->addImageProvider(QStringLiteral("appicon"), new AppIconStandIn);
        // Executables' icons: the same grey square, as for a file whose icon is the default one.
        engine->addImageProvider(QStringLiteral("icon"), new AppIconStandIn);
        engine->rootContext()->setContextProperty(QStringLiteral("testHost"), new TestHost(engine));
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The tray's menu needs widgets when no platform menu exists, as in the program.
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_qml", QUORVAN_QML_TEST_DIR, &setup);
}

#include "tst_qml.moc"
