// Qt Quick Test host of the interface's QML. The module's QML files come from its resources,
// exactly as the program loads them; its C++ singletons and the context objects of the start-up
// are replaced by stand-ins (standins/), which record the calls they get and let a test emit
// their signals.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QLocale>
#include <QTranslator>
#include <QQuickImageProvider>
#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>

namespace {

const char *const moduleSingletons[] = {
    "AppController", "AppIconsController", "BlurInterface", "BuildInfo", "ErrorInterface", "FpsBoostController",
    "GamePageController", "GeneralSettingsController", "LoginController", "MultiInternetController",
    "OnBoardingController", "ProfileController", "RecentAppsController", "SysMonController",
    "TrafficShaperController",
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
        if (!translator_.load(QLocale(locale), QStringLiteral("quorvan"), QStringLiteral("_"), QStringLiteral(":/translations")))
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

// What a test may ask of the host without a warning: whether a resource exists.
class TestHost final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE bool resourceExists(const QString &url) const
    {
        return url.startsWith(QLatin1String("qrc:/")) && QFile::exists(url.mid(3));
    }
    // What the views copied to the clipboard.
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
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
