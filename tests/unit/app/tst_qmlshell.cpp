/*
 * Runs the client's QML start-up steps in a test process and checks what they leave behind, from
 * window handles and singletons to dialogs, fonts, the blur cover and failure reports. Many tests
 * build a Shell, load the root component or a small written file into it, then look objects up by
 * objectName and drive them through properties and invokeMethod. Window handles, collected load
 * warnings, the application font, the dialog hooks and the analytics address belong to the whole
 * process, so tests set them to a known value before relying on them. Work that finishes later on
 * the event loop is awaited with the QTRY macros, while plain checks state that the result is
 * already there.
 */
#include "app/buildinfo.h"
#include "app/qmlsetup.h"
#include "app/quorvanapp.h"
#include "controllers/generalsettingscontroller.h"
#include "controllers/sysmoncontroller.h"
#include "core/blurinterface.h"
#include "core/diagnostics.h"
#include "core/diagnosticsprogress.h"
#include "core/dialogcallback.h"
#include "core/errorinterface.h"
#include "core/languagetable.h"
#include "core/messagetype.h"
#include "engine/networkmapcontroller.h"
#include "models/connectionsmodel.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/unit/system/diagnosticssink.h"
#include "webservice/mixpanelclient.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QRawFont>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <thread>

namespace {

// The start-up's QML steps on an engine of the test's own.
struct Shell {
    // Everything the QML looks up by name is put in place here, before load() can run. Bindings
    // are evaluated during the load, and a context name missing at that moment would give a
    // ReferenceError warning.
    Shell()
    {
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        addImageProviders(engine);
        // The context keeps plain pointers and takes no ownership, so the objects behind them must
        // outlive the engine.
        engine.rootContext()->setContextProperty("connectionsModel", &connections);
        engine.rootContext()->setContextProperty("ErrorInterface", ErrorInterface::instance());
        engine.rootContext()->setContextProperty("NetworkMapController", &networkMap);
        // On a failed load the engine emits objectCreated with a null object and the URL, so this
        // one handler sees both outcomes.
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine,
                         [this](QObject *object, const QUrl &url) { onRootObjectCreated(&engine, object, url); });
    }
    // Returns the first root, or null when the component did not compile or create. The roots add
    // up on one engine, so a second load on the same Shell would still return the first root.
    QObject *load(const QUrl &url)
    {
        engine.load(url);
        return engine.rootObjects().isEmpty() ? nullptr : engine.rootObjects().constFirst();
    }
    // Needs a root that loaded, since constFirst() may not be called on an empty list. The search
    // is recursive and gives null for an object not created yet, which is why some callers repeat
    // it inside QTRY_VERIFY.
    template <class T = QObject>
    T *find(const char *name)
    {
        return engine.rootObjects().constFirst()->findChild<T *>(QString::fromLatin1(name));
    }

    // The order of these members matters: they are destroyed in reverse, so the engine and its QML
    // objects go first, while the two context objects their bindings use still exist.
    ConnectionsModel connections;
    NetworkMapController networkMap;
    QQmlApplicationEngine engine;
};

// The QFile is flushed and closed as it goes out of scope, so the text is on disk before the
// caller can load the URL. The directory must stay alive until the load is done, because
// QTemporaryDir removes its files.
QUrl writeQml(QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return QUrl::fromLocalFile(file.fileName());
}

// A stand-in for the analytics service on loopback that records what it is sent.
struct AnalyticsStandIn {
    // Listens first and publishes the address afterwards, because the port is picked by the system
    // and known only once listen() returns. The route handler runs on this thread, so a request is
    // answered only while this thread's event loop turns.
    AnalyticsStandIn()
    {
        // The status is read when a request arrives, not when the route is made, so a test may
        // still change it after construction.
        server.route("/track", QHttpServerRequest::Method::Post, [this](const QHttpServerRequest &request) {
            bodies << request.body();
            // The analytics service answers "1" for an accepted event.
            return QHttpServerResponse("text/plain", "1", status);
        });
        port = server.listen(QHostAddress::LocalHost);
        MixpanelClient::setPreLoginAddress(QUrl(QStringLiteral("http://127.0.0.1:%1/track").arg(port)));
    }
    // Clears the process-wide address, so that later tests do not send to a port that is closed by
    // then.
    ~AnalyticsStandIn() { MixpanelClient::setPreLoginAddress(QUrl()); }

    QHttpServer server;
    quint16 port = 0;
    QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok;
    QList<QByteArray> bodies;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase(), and calls a
// slot's _data function first to fill its rows. Type registrations outlast an engine, so what one
// test's load registers is still there for the tests after it.
class TestQmlShell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, ahead of the tests, because type names have to be registered before an engine
    // compiles QML that imports them. The text passed here is the error QML gives for a type it
    // may not create, and startUpTypesUnderTheirOwnNames() looks for it.
    void initTestCase()
    {
        installQtMessageHandler();
        registerStartupQmlTypes(QStringLiteral("This component cannot be created by QML"));
    }

    // First: nothing may have imported the module yet.
    void loadingRootRegistersTheModuleAndFindsTheWindows()
    {
        // (qmlTypeId cannot be asked first: asking creates an empty module that the import then
        // takes as registered. A meta-type that only the registration records tells instead.)
        QVERIFY(!QMetaType::fromName("LoginController::LoginFailureReason").isValid());
        // Capturing starts before the load, so a message about a window that was not found cannot
        // slip by.
        LogCapture log;
        // Both handles are zeroed so that the comparison with winId() below proves this load has
        // set them.
        QuorvanApp::instance()->setMainWindowHandle(0);
        QuorvanApp::instance()->setHudWindowHandle(0);
        // The whole interface loads against the real controllers without one warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/qt/qml/quorvan/")));

        Shell shell;
        QObject *root = shell.load(QUrl(QString::fromLatin1(rootComponentUrl)));
        QVERIFY(root);
        // Taking the failure gives an empty optional after a good load.
        QVERIFY(!takeRootLoadFailure());
        // The same lookup failed before the load, so it is the import inside the root component
        // that registered the type.
        QVERIFY(QMetaType::fromName("LoginController::LoginFailureReason").isValid());
        QVERIFY(QMetaType::fromName("ScannerController::Test").isValid());
        // qmlTypeId() gives -1 for an unknown type. Asking is harmless now that the import has
        // registered the module.
        QVERIFY(qmlTypeId("quorvan", 1, 0, "GeneralSettingsController") >= 0);
        QVERIFY(qmlTypeId("quorvan", 1, 0, "LoginController") >= 0);

        auto *main = shell.find<QWindow>("main");
        auto *hud = shell.find<QWindow>("hud");
        QVERIFY(main && hud);
        // winId() creates the native window when there is none yet, so the hud has a handle to
        // compare although it stays hidden.
        QCOMPARE(QuorvanApp::instance()->mainWindowHandle(), main->winId());
        QCOMPARE(QuorvanApp::instance()->hudWindowHandle(), hud->winId());
        QVERIFY(main->isVisible());
        QVERIFY(!hud->isVisible());
        QVERIFY2(!log.contains("Could not determine"), qPrintable(log.texts().join('\n')));

        // imageProvider() returns null for an id that was not added, and the id is the failure
        // message, so a failing run names the missing provider.
        for (const char *id : {"appicon", "processicon", "cache", "icon"})
            QVERIFY2(shell.engine.imageProvider(QString::fromLatin1(id)), id);
        // Without a stored state the window opens on the first start's introduction; once it is
        // left, the sign-in screen shows, in its loading state while the update check runs.
        auto *introduction = shell.find<QQuickItem>("modalGeneralOnboarding");
        QVERIFY(introduction && introduction->property("active").toBool());
        // A null result means the sign-in form has not been created at all, which is stronger than
        // being hidden.
        QVERIFY(!shell.find<QQuickItem>("loginFormRect"));
        introduction->setProperty("active", false);
        // The lookup is repeated on each try, since the form comes into being only after the
        // introduction is left.
        QTRY_VERIFY(shell.find<QQuickItem>("loginFormRect"));
        QVERIFY(shell.find<QQuickItem>("loadingRect")->isVisible());
    }

    void graphicsApiNames_data()
    {
        QTest::addColumn<int>("api");
        QTest::addColumn<QString>("name");
        // The position in the list is the number passed to graphicsApiName(): 3 must give "OpenGL"
        // and 8 "Direct3D12". Number 9 lies past the last known name and must fall back to
        // "Unknown", as 0 does, so two rows carry that name.
        const char *names[] = {"Unknown", "Software", "OpenVG", "OpenGL",     "Direct3D11",
                               "Vulkan",  "Metal",    "NULL",   "Direct3D12", "Unknown"};
        for (int api = 0; api <= 9; ++api)
            QTest::newRow(names[api]) << api << QString::fromLatin1(names[api]);
        // A value below the range must reach the same fallback rather than index before the first
        // name.
        QTest::newRow("negative") << -1 << "Unknown";
    }
    void graphicsApiNames()
    {
        QFETCH(int, api);
        QFETCH(QString, name);
        QCOMPARE(graphicsApiName(api), name);
    }

    // Creates the same component twice on one engine and compares the controller each object sees,
    // then asks the engine itself for the singleton. The three pointers must be equal, or C++ and
    // QML would work on different controllers.
    void moduleSingletonsAreSharedPerEngine()
    {
        Shell shell;
        QQmlComponent component(&shell.engine);
        component.setData(
            "import QtQml\nimport quorvan\nQtObject { property var controller: GeneralSettingsController }", QUrl());
        // create() hands ownership to the caller. The pointers are declared after the shell, so
        // both objects are deleted before their engine.
        std::unique_ptr<QObject> first(component.create());
        std::unique_ptr<QObject> second(component.create());
        QVERIFY2(first && second, qPrintable(component.errorString()));
        auto *controller = first->property("controller").value<QObject *>();
        QVERIFY(qobject_cast<GeneralSettingsController *>(controller));
        QCOMPARE(second->property("controller").value<QObject *>(), controller);
        // No QObject parent may be set on the controller that QML hands out.
        QCOMPARE(controller->parent(), nullptr);
        const int id = qmlTypeId("quorvan", 1, 0, "GeneralSettingsController");
        QCOMPARE(shell.engine.singletonInstance<GeneralSettingsController *>(id), controller);
    }

    // These types are imported from modules that bear their own names, apart from the quorvan
    // module. The first component shows which can be created or used as singletons, the second
    // that Speedtest is refused.
    void startUpTypesUnderTheirOwnNames()
    {
        Shell shell;
        QQmlComponent creatable(&shell.engine);
        // AppsModel and RttChartController are instantiated with braces, while BuildInfo and
        // LayersManager are used by name as singletons. The bindings have run by the time create()
        // returns, so the values can be read without waiting.
        creatable.setData("import QtQml\nimport AppsModel 1.0\nimport RttChartController 1.0\n"
                          "import BuildInfo 1.0\nimport LayersManager 1.0\n"
                          "QtObject { property var apps: AppsModel {}\n property var chart: RttChartController {}\n"
                          "  property string version: BuildInfo.getQuorvanVersion()\n"
                          "  property var layers: LayersManager\n property int cover: LayersManager.coverZ }",
                          QUrl());
        std::unique_ptr<QObject> object(creatable.create());
        QVERIFY2(object, qPrintable(creatable.errorString()));
        // The version is a literal here and again in the client_version check of
        // failedRootIsReportedWithItsWarnings(), so both have to change with the client's version.
        QCOMPARE(object->property("version").toString(), QString("5.16.3"));
        QVERIFY(object->property("layers").value<QObject *>());
        QCOMPARE(object->property("cover").toInt(), 40);

        QQmlComponent uncreatable(&shell.engine);
        uncreatable.setData("import QtQml\nimport Speedtest 1.0\nQtObject { property var test: Speedtest {} }", QUrl());
        // The refusal comes as a component error, so create() returns null and errorString() holds
        // the text given in initTestCase().
        std::unique_ptr<QObject> refused(uncreatable.create());
        QVERIFY(!refused);
        QVERIFY2(uncreatable.errorString().contains("This component cannot be created by QML"),
                 qPrintable(uncreatable.errorString()));
    }

    // Two dialogs are requested back to back and the window shows one at a time. The first is
    // answered by its left button and the second by closing it, so both ways out are covered, as
    // well as the step from one to the next.
    void dialogsShowInTheWindowAndAnswerThroughQml()
    {
        Shell shell;
        QVERIFY(shell.load(QUrl(QString::fromLatin1(rootComponentUrl))));
        auto *dialog = shell.find<QObject>("modalDialogForErrorInterface");
        QVERIFY(dialog);
        QVERIFY(!dialog->property("active").toBool());

        DialogCallback *first = ErrorInterface::instance()->showDialog("Continue?", "Connections will close.",
                                                                       MessageType::Info, "Yes", "No", true);
        DialogCallback *second =
            ErrorInterface::instance()->showDialog("Error", "Second", MessageType::Error, "", "", false);
        // The spies have to exist before the first dialog is answered, because a QSignalSpy does
        // not see signals emitted before it was made.
        QSignalSpy left(first, &DialogCallback::leftButtonClicked);
        QSignalSpy firstDismissed(first, &DialogCallback::dismissed);
        QSignalSpy secondShown(second, &DialogCallback::shown);
        // Checked without waiting: the first dialog must be active as soon as showDialog()
        // returns.
        QVERIFY(dialog->property("active").toBool());
        QCOMPARE(dialog->property("headerText").toString(), QString("Continue?"));
        QCOMPARE(dialog->property("buttonLeftText").toString(), QString("Yes"));
        // The item is fetched anew on each use, because it may be null or replaced while one
        // dialog gives way to the next.
        auto item = [dialog] { return dialog->property("item").value<QObject *>(); };
        // The popup has to be fully open before it is answered, otherwise the answer would race
        // with its opening.
        QTRY_VERIFY(item() && item()->property("opened").toBool());

        // Emits the QML item's signal by name, so the answer takes the dialog's own route to the
        // callback without a simulated mouse click.
        QMetaObject::invokeMethod(item(), "leftButtonClicked");
        QTRY_COMPARE(firstDismissed.size(), 1);
        QCOMPARE(left.size(), 1);
        QTRY_COMPARE(secondShown.size(), 1); // the waiting dialog took its place
        QTRY_VERIFY(dialog->property("active").toBool());
        QCOMPARE(dialog->property("headerText").toString(), QString("Error"));
        // Two empty labels were passed: the left one stays empty, while the right one falls back
        // to "OK", so the dialog can still be answered.
        QCOMPARE(dialog->property("buttonLeftText").toString(), QString());
        QCOMPARE(dialog->property("buttonRightText").toString(), QString("OK"));

        QTRY_VERIFY(item() && item()->property("opened").toBool());
        QMetaObject::invokeMethod(item(), "close");
        // No dialog waits behind the second one, so closing it must leave the box inactive.
        QTRY_VERIFY(!dialog->property("active").toBool());
    }

    // The diagnostics channel's progress box, shown while the client starts: the attempt's end
    // closes it, and its button or its closing cancels an attempt a silent server keeps waiting.
    void diagnosticsProgressBox_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Cancel button") << "button";
        QTest::newRow("window closed") << "close";
    }
    // Connects once to a server that answers and once to one that stays silent. The second
    // connect() blocks this function, so the box is inspected and cancelled from a timer that
    // fires meanwhile, and the findings are checked after connect() has returned.
    void diagnosticsProgressBox()
    {
        QFETCH(QString, answer);
        QStringList errors;
        Diagnostics::setDialogs({[](DiagnosticsAttempt *attempt) { runDiagnosticsProgress(attempt); },
                                 [&](const QString &title, const QString &) { errors << title; }});
        // Finds the box among the top-level windows by objectName, and gives null when it is gone.
        // The cast gives both return statements the same type, which the lambda's deduced return
        // type needs.
        const auto boxWindow = [] {
            for (QWindow *window : QGuiApplication::topLevelWindows())
                if (window->objectName() == QLatin1String("diagnosticsProgress"))
                    return window;
            return static_cast<QWindow *>(nullptr);
        };
        // Set before the first attempt, so that a QML warning from either box fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/qt/qml/quorvan/")));

        // A server that greets: the box never stays, and no window is left behind.
        DiagnosticsSink sink;
        QVERIFY(sink.listen());
        QVERIFY(Diagnostics::create()->connect(sink.address()));
        QVERIFY(!boxWindow());

        // This server listens but never sends a greeting. The system completes the TCP connection
        // by itself, so the client gets through and is then left waiting for an answer.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // What the box showed is copied out while it exists, since its window is gone once
        // connect() has returned.
        struct Seen {
            bool visible = false;
            QString title, text, button;
        } seen;
        // Queued before the blocking connect() below and run by the event loop that turns while
        // the box is up. A failing QVERIFY in here leaves the lambda only, so seen.visible is
        // checked again outside.
        QTimer::singleShot(0, &silent, [&] {
            QWindow *box = nullptr;
            // Waits for the client to have reached the server as well, so the cancel hits an
            // attempt in progress. The 4000 ms limit stays below the 8000 ms allowed for the whole
            // attempt.
            QTRY_VERIFY_WITH_TIMEOUT((box = boxWindow()) && box->isVisible() && silent.hasPendingConnections(), 4000);
            seen.visible = true;
            seen.title = box->title();
            auto *label = box->findChild<QObject *>(QStringLiteral("diagnosticsProgressText"));
            auto *cancel = box->findChild<QObject *>(QStringLiteral("diagnosticsProgressCancel"));
            QVERIFY(label && cancel);
            seen.text = label->property("text").toString();
            seen.button = cancel->property("text").toString();
            if (answer == QLatin1String("button"))
                QMetaObject::invokeMethod(cancel, "clicked");
            else
                box->close();
        });
        QElapsedTimer clock;
        clock.start();
        // A cancelled attempt counts as a failed one, so connect() must return false for both
        // rows.
        QVERIFY(!Diagnostics::create()->connect("127.0.0.1:" + std::to_string(silent.serverPort())));
        QVERIFY(seen.visible);
        // Cancelled well before the attempt's own 10 s deadline.
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(seen.title, QStringLiteral("Connecting..."));
        QCOMPARE(seen.text, QStringLiteral("Connecting to the diagnostics server..."));
        QCOMPARE(seen.button, QStringLiteral("Cancel"));
        QVERIFY(!DiagnosticsProgress::instance()->visible());
        QVERIFY(!boxWindow());
        // Exactly one title is expected: the attempt that was greeted adds none, and the cancelled
        // one adds one.
        QCOMPARE(errors, QStringList{QStringLiteral("Diagnostics connection error")});
    }

    // The faces the interface names but does not ship are drawn by ones it has, and no text of a
    // catalogue shows as boxes. (An empty face: any face that has the glyphs.)
    void fontSubstitutions_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("face");
        // clang-format off
        QTest::newRow("display face") << "Organetto Bold Ext" << "Quorvan" << "Ubuntu";
        // The same missing family is drawn by different faces depending on the text: "Quorvan" by
        // Ubuntu, and the Chinese text in the next row by Noto Sans CJK SC.
        QTest::newRow("display face, light") << "Organetto Light Ext" << "Quorvan" << "Ubuntu";
        QTest::newRow("display face, Chinese") << "Organetto Light Ext" << QString::fromUtf8("中文") << "Noto Sans CJK SC";
        QTest::newRow("body, Korean") << "Ubuntu" << QString::fromUtf8("한국어") << "";
        QTest::newRow("Korean page") << "Noto Sans CJK KR" << QString::fromUtf8("한국어") << "Noto Sans CJK KR";
        QTest::newRow("traditional Chinese page") << "Noto Sans CJK TC" << QString::fromUtf8("繁體中文") << "Noto Sans CJK TC";
        QTest::newRow("simplified Chinese page") << "Noto Sans CJK SC" << QString::fromUtf8("简体中文") << "Noto Sans CJK SC";
        QTest::newRow("Arabic page") << "Noto Sans Arabic" << QString::fromUtf8("العربية") << "Noto Sans Arabic";
        // An Arabic family asked to draw Latin letters must hand them to Ubuntu and not to
        // whichever font the system would choose.
        QTest::newRow("Latin game name on the Arabic page") << "Noto Sans Arabic" << "PocketTactics" << "Ubuntu";
        QTest::newRow("Vietnamese page") << "Noto Sans" << QString::fromUtf8("Tiếng Việt") << "Noto Sans";
        QTest::newRow("body, Cyrillic") << "Ubuntu" << QString::fromUtf8("Русский") << "Ubuntu";
        QTest::newRow("log window") << "Courier New" << "client.log" << "DejaVu Sans Mono";
        QTest::newRow("arrows") << "Ubuntu" << QString::fromUtf8("❮❯") << "";
        // clang-format on
    }
    // Lays the text out without a window and asks the resulting glyph run which font really drew
    // it. A QFont alone would only repeat the family that was asked for.
    void fontSubstitutions()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(QString, face);
        installFontSubstitutions();
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/quorvan/content/fonts/Ubuntu-Regular.ttf"));
        // A font that fails to load gives id -1, and that id has no families, so this case is
        // skipped too instead of failing on a face that is not there.
        if (!QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Ubuntu")))
            QSKIP("The Ubuntu font was not fetched at set-up (scripts/fonts.sh)");

        QTextLayout layout(text, QFont(family));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // Glyph runs are split where the font changes, so a single run means one face drew the
        // whole text.
        QCOMPARE(runs.size(), 1);
        const QRawFont drawnBy = runs.constFirst().rawFont();
        // Fontconfig names a family as the font file spells it, or in lower case.
        if (!face.isEmpty())
            QCOMPARE(drawnBy.familyName().toLower(), face.toLower());
        // Checked even when a face is named, because a font can be chosen and still lack a glyph.
        // Going by QChar is enough here, as the characters in these rows each fit in one UTF-16
        // unit.
        for (const QChar c : text)
            QVERIFY2(drawnBy.supportsCharacter(c), qPrintable(drawnBy.familyName() + " lacks " + QString(c)));
    }

    // A text that names no face draws in the interface's face of the language, not in the
    // system's, and the C++ table and the QML Theme name the same face for every language.
    void textsWithoutAFaceTakeTheInterfacesFace_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        for (const LanguageEntry &entry : languageList())
            // clang-format off
            QTest::newRow(qPrintable(entry.locale)) << entry.locale << QString();
        // Rows from the language table carry an empty text and compare names only, while these two
        // are also laid out. The "drawn" suffix keeps their names apart from the table's rows for
        // the same locales.
        QTest::newRow("en_US, drawn") << "en_US" << "Welcome";
        QTest::newRow("ar_SA, drawn") << "ar_SA" << QString::fromUtf8("بالذكاء الاصطناعي");
        // clang-format on
    }
    // Compares the face in three places for one locale: the C++ table, Theme.fontFamily in QML,
    // and the font that a Text and a Label without a family end up with.
    void textsWithoutAFaceTakeTheInterfacesFace()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        installFontSubstitutions();
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/quorvan/content/fonts/Ubuntu-Regular.ttf"));
        if (!QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Ubuntu")))
            QSKIP("The Ubuntu font was not fetched at set-up (scripts/fonts.sh)");
        // The application font is shared by the whole process, so it is kept here and put back at
        // the end for the tests that follow.
        const QFont before = QGuiApplication::font();
        applyInterfaceFont(locale);
        const QString face = languageByLocale(locale).fontFamily;
        // Only the family may change. A QFont reports -1 for the size unit it was not set in, so
        // comparing both units covers a font sized either way.
        QCOMPARE(QGuiApplication::font().pointSizeF(), before.pointSizeF());
        QCOMPARE(QGuiApplication::font().pixelSize(), before.pixelSize());

        QTemporaryDir dir;
        QQmlEngine engine;
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        // The language is set before the component is created, so Theme is first evaluated with
        // the locale under test.
        engine.setUiLanguage(locale);
        // Neither item names a font family, which leaves them with the default that
        // applyInterfaceFont() has set.
        QQmlComponent component(&engine, writeQml(dir, QStringLiteral("Plain.qml"), R"(
import QtQuick
import QtQuick.Controls.Basic
import quorvan
Item {
    property string themeFace: Theme.fontFamily
    property alias plain: plain
    property alias label: label
    Text { id: plain }
    Label { id: label }
})"));
        const std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("themeFace").toString(), face);
        for (const char *item : {"plain", "label"}) {
            const QFont font = root->property(item).value<QObject *>()->property("font").value<QFont>();
            // QFontInfo tells the family that was really matched, where QFont::family() would give
            // back the requested name even if no such font existed.
            QCOMPARE(QFontInfo(font).family().toLower(), face.toLower());
            if (text.isEmpty())
                continue;
            // Drawn by that face, every letter of it, in the sign-in headline's thin weight too:
            // Arabic letters join only within one face.
            QFont thin = font;
            thin.setWeight(QFont::ExtraLight);
            QTextLayout layout(text, thin);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.constFirst().rawFont().familyName().toLower(), face.toLower());
        }
        QGuiApplication::setFont(before);
    }

    // The Arabic window's bold texts draw bold however a label asks for it (the bold style's name
    // as the titles do, the bold flag, the semi-bold the theme raises): their Latin letters in
    // Ubuntu Bold, not in the regular face that a one-face family hands its fallback, and the
    // Arabic letters wider than the regular cut's, as the bold cut draws them.
    void arabicBoldTextsDrawBold_data()
    {
        // Each row holds a piece of QML that is pasted into the component as it stands, so it must
        // be a valid property setting without a closing semicolon.
        QTest::addColumn<QByteArray>("bold");
        QTest::addColumn<QString>("text");
        const QString latin = QStringLiteral("Maintenance");
        const QString arabic = QString::fromUtf8("صيانة");
        // clang-format off
        QTest::newRow("style name, Latin") << QByteArray("font.styleName: \"Bold\"") << latin;
        QTest::newRow("bold flag, Latin") << QByteArray("font.bold: true") << latin;
        QTest::newRow("semi-bold, Latin") << QByteArray("font.weight: Theme.weight(Font.DemiBold)") << latin;
        QTest::newRow("style name, Arabic") << QByteArray("font.styleName: \"Bold\"") << arabic;
        QTest::newRow("bold flag, Arabic") << QByteArray("font.bold: true") << arabic;
        // clang-format on
    }
    // Judges boldness by width, since the matched font's name alone would not show which cut was
    // drawn. Latin text is held against Ubuntu Bold's own measure, Arabic text against the same
    // word in the regular cut.
    void arabicBoldTextsDrawBold()
    {
        QFETCH(QByteArray, bold);
        QFETCH(QString, text);
        installFontSubstitutions();
        // Ubuntu's cuts as the window loads them: with its bold cut alone, any weight would find it.
        for (const char *cut : {"Regular", "Light"})
            QFontDatabase::addApplicationFont(
                QStringLiteral(":/qt/qml/quorvan/content/fonts/Ubuntu-%1.ttf").arg(QLatin1String(cut)));
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/quorvan/content/fonts/Ubuntu-Bold.ttf"));
        // Skips in two cases: no Ubuntu family came from the bold file, or the marker file beside
        // it is present. The width comparison needs the real bold cut.
        if (!QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Ubuntu"))
            || QFileInfo::exists(QStringLiteral(":/qt/qml/quorvan/content/fonts/Ubuntu-Bold.standin")))
            QSKIP("The Ubuntu Bold font was not fetched at set-up (scripts/fonts.sh)");
        if (!QFileInfo::exists(QStringLiteral(":/qt/qml/quorvan/content/fonts/NotoSansArabic-Bold.ttf")))
            QSKIP("The fonts predate Arabic's bold cut: run scripts/fonts.sh again");

        QTemporaryDir dir;
        QQmlEngine engine;
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        engine.setUiLanguage(QStringLiteral("ar_SA"));
        // The component is put together from the row. The bold flag on Latin text gives
        // "font.pixelSize: 18; font.bold: true; text: "Maintenance"". The text lands between
        // quotes unescaped, so a row's text may not contain a quote or a backslash.
        QQmlComponent component(&engine, writeQml(dir, QStringLiteral("Bold.qml"),
                                                  R"(
import QtQuick
import quorvan
Item {
    property alias bold: bold
    property alias regular: regular
    Text { id: bold; font.family: Theme.fontFamily; font.pixelSize: 18; )"
                                                      + bold + R"(; text: ")" + text.toUtf8() + R"(" }
    Text { id: regular; font.family: Theme.fontFamily; font.pixelSize: 18; text: bold.text }
})"));
        const std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // contentWidth is the width of the text as laid out. The second item takes its text from
        // the first, so both widths belong to the same word at 18 pixels.
        const qreal drawn = root->property("bold").value<QObject *>()->property("contentWidth").toReal();
        const qreal regular = root->property("regular").value<QObject *>()->property("contentWidth").toReal();
        // The first character's script decides the comparison: "Maintenance" takes the Latin
        // branch, the Arabic word the other one.
        if (text.at(0).script() == QChar::Script_Latin) {
            QFont ubuntuBold(QStringLiteral("Ubuntu"));
            ubuntuBold.setPixelSize(18);
            ubuntuBold.setWeight(QFont::Bold);
            const qreal expected = QFontMetricsF(ubuntuBold).horizontalAdvance(text);
            // A difference below one pixel is accepted as rounding between the scene's layout and
            // the font metrics.
            QVERIFY2(qAbs(drawn - expected) < 1,
                     qPrintable(QStringLiteral("%1 px wide, Ubuntu Bold's %2, the regular's %3")
                                    .arg(drawn)
                                    .arg(expected)
                                    .arg(regular)));
        } else {
            // The bold word has to be wider by more than one pixel, so that rounding alone cannot
            // pass for a bold cut.
            QVERIFY2(drawn > regular + 1,
                     qPrintable(QStringLiteral("%1 px wide, the regular cut's %2").arg(drawn).arg(regular)));
        }
    }

    // Posts from a second thread and checks that the signals arrive in order and that the cover in
    // the window follows them.
    void blurOverlayFollowsPostsFromAnyThread()
    {
        Shell shell;
        QVERIFY(shell.load(QUrl(QString::fromLatin1(rootComponentUrl))));
        auto *cover = shell.find<QObject>("blurComponent");
        QVERIFY(cover);

        QStringList received;
        // The connections end with this object. The BlurInterface instance outlives the test, and
        // the lambdas refer to local variables, so connections left behind would write to
        // variables that no longer exist.
        QObject context;
        BlurInterface *blur = BlurInterface::instance();
        auto record = [&](const QString &what) {
            received << what
                            + (QThread::currentThread() == QCoreApplication::instance()->thread() ? "@gui" : "@worker");
        };
        connect(blur, &BlurInterface::displayBlur, &context, [&](QString text, QString) { record("display:" + text); });
        connect(blur, &BlurInterface::updateProgress, &context,
                [&](QString text, bool) { record("progress:" + text); });
        connect(blur, &BlurInterface::hideBlur, &context, [&] { record("hide"); });

        std::thread worker([blur] {
            blur->postDisplayBlur("Closing Quorvan", "1/3");
            blur->postUpdateProgress("2/3", false);
        });
        // After the join both posts have been made, yet no event loop has turned on this thread,
        // so the list must still be empty on the next line.
        worker.join();
        QVERIFY(received.isEmpty()); // nothing is emitted on the posting thread
        QTRY_COMPARE(received, QStringList({"display:Closing Quorvan@gui", "progress:2/3@gui"}));
        QVERIFY(cover->property("active").toBool());
        QCOMPARE(cover->property("statusText").toString(), QString("Closing Quorvan"));
        // The update replaced the progress "1/3" with "2/3" and left the status text of the first
        // post alone.
        QCOMPARE(cover->property("statusProgress").toString(), QString("2/3"));
        QVERIFY(!cover->property("isCompleted").toBool());

        // The earlier "2/3" must not linger under the new text. This signal is emitted on the GUI
        // thread, so the cover has changed when the call returns and no wait is needed.
        Q_EMIT blur->displayBlur("Logging out"); // the one-argument form
        QCOMPARE(cover->property("statusProgress").toString(), QString(""));

        std::thread([blur] { blur->postHideBlur(); }).join();
        QTRY_VERIFY(!cover->property("active").toBool());
    }

    // A missing hud window must cost an error in the log and nothing more: the load succeeds and
    // the main window's handle is still stored.
    void rootWithoutHudStillGetsItsMainWindow()
    {
        QTemporaryDir dir;
        // The root is a plain QtObject that holds the window in a property, so the main window has
        // to be found by its objectName and not by being the root.
        const QUrl url = writeQml(dir, "NoHud.qml",
                                  "import QtQuick\nimport QtQuick.Window\n"
                                  "QtObject { property Window w: Window { objectName: \"main\" } }\n");
        // Earlier loads have stored handles, and a leftover hud handle would make the zero check
        // below fail.
        QuorvanApp::instance()->setMainWindowHandle(0);
        QuorvanApp::instance()->setHudWindowHandle(0);
        LogCapture log;
        Shell shell;
        QVERIFY(shell.load(url));
        QVERIFY(QuorvanApp::instance()->mainWindowHandle() != 0);
        QCOMPARE(QuorvanApp::instance()->hudWindowHandle(), WId(0));
        QVERIFY(log.contains("Could not determine hud window", LogError));
        QVERIFY(!log.contains("Could not determine app window"));
    }

    // Follows a syntax error through the whole path: the load returns null, the failed URL can be
    // taken once, and reportRootLoadFailure() then logs the failure and sends one event with the
    // collected warnings.
    void failedRootIsReportedWithItsWarnings()
    {
        QTemporaryDir dir;
        const QUrl url = writeQml(dir, "Broken.qml", "import QtQuick\nItem { width: }\n");
        // The warnings are collected for the whole process, so those of earlier tests are dropped
        // to keep them out of this event.
        qmlLoadWarnings.clear();
        AnalyticsStandIn analytics;
        LogCapture log;
        Shell shell;
        QVERIFY(!shell.load(url));
        // Taking the failure also clears it, so the next call comes back empty and the same
        // failure cannot be reported twice.
        QCOMPARE(takeRootLoadFailure(), std::optional<QUrl>(url));
        QVERIFY(!takeRootLoadFailure()); // once

        const std::string failure = reportRootLoadFailure(shell.engine, url);
        QCOMPARE(QString::fromStdString(failure), "Loading of module " + url.toString() + " failed");
        QVERIFY(log.contains(failure, LogError));
        QVERIFY(log.contains("[Analytics] pre-login send successful", LogDebug));

        // One request is expected, and its body is a JSON array even for a single event.
        QCOMPARE(analytics.bodies.size(), 1);
        const QJsonArray events = QJsonDocument::fromJson(analytics.bodies[0]).array();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0]["event"].toString(), QString("qml_module_load_failed"));
        const QJsonObject properties = events[0]["properties"].toObject();
        QCOMPARE(properties["client_version"].toString(), QString("5.16.3"));
        QCOMPARE(properties["module"].toString(), url.toString());
        // The missing value is on the file's second line, so the error sent must point at
        // "Broken.qml:2". The engine's general "failed to load component" message adds nothing to
        // that and must be left out.
        QVERIFY2(properties["error"].toString().contains("Broken.qml:2"), qPrintable(properties["error"].toString()));
        QVERIFY(!properties["error"].toString().contains("QQmlApplicationEngine failed to load component"));
        QVERIFY(properties["import_paths"].toString().contains("qrc:/qt/qml"));
        // The flags travel as words, "yes" or "no" style strings, and not as JSON booleans.
        QCOMPARE(properties["has_qml_dir"].toString(), QString("no"));
        QVERIFY(!properties.contains("email"));

        QStringList keys;
        for (const auto &[key, value] : qmlLoadFailureProperties(shell.engine, url))
            keys << QString::fromStdString(key);
        // Pins the names and their order, so adding, dropping or moving a property in
        // qmlLoadFailureProperties() has to be matched here.
        QCOMPARE(keys, QStringList({"client_version", "module", "error", "library_paths", "import_paths", "has_qt_conf",
                                    "has_qt_dir", "has_qml_dir", "QT_PLUGIN_PATH"}));
    }

    // No load is tried here, so the warnings stay empty. The failure is then only logged, and the
    // absence of an analytics line shows that a send was not even attempted.
    void failureWithoutWarningsSendsNothing()
    {
        qmlLoadWarnings.clear();
        AnalyticsStandIn analytics;
        LogCapture log;
        Shell shell;
        const QUrl url(QStringLiteral("qrc:/qt/qml/quorvan/content/Missing.qml"));
        reportRootLoadFailure(shell.engine, url);
        QVERIFY(log.contains("Loading of module qrc:/qt/qml/quorvan/content/Missing.qml failed", LogError));
        QVERIFY(analytics.bodies.isEmpty());
        QVERIFY(!log.contains("[Analytics]"));
    }

    void preLoginSendFailures_data()
    {
        QTest::addColumn<bool>("withAddress");
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << true << 500;
        // The status in this row is never used, because no request reaches the server.
        QTest::newRow("no address") << false << 200;
    }
    // A refused event and a missing address must end in the same logged warning. They differ in
    // the request count: 1 when the server answers 500, 0 when there is no address to send to.
    void preLoginSendFailures()
    {
        QFETCH(bool, withAddress);
        QFETCH(int, status);
        AnalyticsStandIn analytics;
        analytics.status = QHttpServerResponder::StatusCode(status);
        if (!withAddress)
            MixpanelClient::setPreLoginAddress(QUrl());
        LogCapture log;
        MixpanelClient::send_pre_login_event("qml_module_load_failed", {{"client_version", "5.16.3"}});
        QVERIFY(log.contains("[Analytics] pre-login send failed", LogWarning));
        QCOMPARE(analytics.bodies.size(), withAddress ? 1 : 0);
    }

    // The home page against the real controllers: it loads without a warning, holds the system
    // monitor while it is shown (where the monitor can run) and gives the hold back when another
    // page replaces it.
    void homePageHoldsTheMonitorWhileShown()
    {
        // Qt Test forgets these patterns at the end of each test function, so the one set in the
        // first test does not cover this load.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/qt/qml/quorvan/")));
        Shell shell;
        QVERIFY(shell.load(QUrl(QString::fromLatin1(rootComponentUrl))));
        auto *pages = shell.find<QQuickItem>("pagesLoader");
        QVERIFY(pages);
        // Past the first start's introduction, which keeps the pages away while it shows.
        shell.find<QQuickItem>("modalGeneralOnboarding")->setProperty("active", false);
        QTRY_VERIFY(pages->property("active").toBool());
        // Asking the engine gives the instance that the QML pages use, so its state decides what
        // the page should show.
        auto *monitor =
            shell.engine.singletonInstance<SysMonController *>(qmlTypeId("quorvan", 1, 0, "SysMonController"));
        QVERIFY(monitor);
        // Whether the monitor can run depends on the machine, so the checks below follow this
        // value instead of assuming it is true.
        const bool holds = monitor->available() && monitor->enabled();
        // Gives an empty string while no page is loaded, so it can be polled during a page change
        // without touching a null item.
        auto shown = [pages] {
            auto *page = pages->property("item").value<QObject *>();
            return page ? page->objectName() : QString();
        };
        // Untyped parameters of a QML function are QVariants to C++, so each argument is wrapped
        // as one. With another type or number of arguments invokeMethod() would not find the
        // function.
        auto navigate = [pages](const char *source, const char *name) {
            QMetaObject::invokeMethod(pages, "navigate", Q_ARG(QVariant, QString::fromLatin1(source)),
                                      Q_ARG(QVariant, QString::fromLatin1(name)), Q_ARG(QVariant, QVariant()),
                                      Q_ARG(QVariant, true));
        };

        // Capturing begins just before the first navigation, so a "started" line found later comes
        // from showing the home page.
        LogCapture log;
        navigate("views/HomePage/HomePage.qml", "HomePage");
        QTRY_COMPARE(shown(), QString("HomePage"));
        auto *page = pages->property("item").value<QObject *>();
        auto *area = page->findChild<QQuickItem *>(QStringLiteral("yourComputer"));
        QVERIFY(area);
        QCOMPARE(area->isVisible(), holds);
        // The latest games are the registry's, newest first.
        auto *games = page->property("games").value<QObject *>();
        QVERIFY(games);
        QCOMPARE(games->property("sortRole").toInt(), 262);
        QCOMPARE(games->property("sortAscending").toBool(), false);
        QCOMPARE(log.contains("[SystemMonitor] started"), holds);

        navigate("views/Help/Help.qml", "Help");
        QTRY_COMPARE(shown(), QString("Help"));
        if (holds) {
            // The hold may be given back a little after the new page is in place, hence the wait.
            // Once "stopped" is logged, the "stopping..." line must be there too.
            QTRY_VERIFY(log.contains("[SystemMonitor] stopped"));
            QVERIFY(log.contains("[SystemMonitor] stopping..."));
        } else {
            // Where the monitor was not held, leaving the page must not try to stop it.
            QVERIFY(!log.contains("[SystemMonitor] stopping..."));
        }
    }
};

// The class is declared in a .cpp with Q_OBJECT, so the code moc generates for it has to be
// included below, after the class is complete.
QUORVAN_APP_TEST(tst_qmlshell, TestQmlShell)
#include "tst_qmlshell.moc"
