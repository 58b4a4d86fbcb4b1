// The application window's controller on the application object with a real settings store:
// the stored interface flags, the language switch with real catalogues, the start counter, the
// frameless window's resize, links, and analytics events as the local services receive them.
#include "app/quorvanapp.h"
#include "controllers/appcontroller.h"
#include "core/errorinterface.h"
#include "platform/emulated/emulatedwindowcontrol.h"
#include "platform/emulated/recordingurlopener.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/networkscenario.h"
#include "tests/unit/webservice/servicesfixture.h"
#include "webservice/mixpanelclient.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

// A browser that cannot be started.
class BrokenUrlOpener final : public platform::UrlOpener {
public:
    bool open(const QUrl &) override { return false; }
};

// One message of a catalogue. A text is found only when its context and its source are both the
// same as in the lookup.
struct Translated {
    QString context;
    QString source;
    QString translation;
};

// Builds the catalogue "quorvan_<code>.qm" of these messages.
bool makeCatalogue(const QString &directory, const QString &code, const QList<Translated> &messages)
{
    const QString ts = directory + QStringLiteral("/quorvan_%1.ts").arg(code);
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Source and translation are escaped, since a "<" or "&" would break the XML. Each arg call
    // gets its values together: they are put in at one pass, so a "%1" inside a message stays as
    // text and is not taken for a place to fill.
    QString contexts;
    for (const Translated &message : messages)
        contexts += QStringLiteral("<context><name>%1</name><message><source>%2</source><translation>%3</translation>"
                                   "</message></context>")
                        .arg(message.context, message.source.toHtmlEscaped(), message.translation.toHtmlEscaped());
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
                              "language=\"%1\">%2</TS>\n")
                   .arg(code, contexts)
                   .toUtf8());
    // Writes out what is still buffered, so that lrelease reads the whole file.
    file.close();
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    // Without the tool no catalogue can be built; callers take a false as a reason to skip their
    // test.
    if (!QFile::exists(lrelease))
        return false;
    QProcess process;
    process.start(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                             directory + QStringLiteral("/quorvan_%1.qm").arg(code)});
    // A tool that does not start or does not end within a minute gives false as well, through
    // waitForFinished.
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

// The catalogue translating "Hello" in the context "Test".
bool makeCatalogue(const QString &directory, const QString &code, const QString &hello)
{
    return makeCatalogue(directory, code, {{QStringLiteral("Test"), QStringLiteral("Hello"), hello}});
}

} // namespace

// Lets the data table of resizeWindow carry the edges as a column. It specialises a Qt template
// and so must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(platform::WindowEdges)

class TestAppController : public QObject {
    Q_OBJECT

    DiskStorage *store = nullptr;

private Q_SLOTS:
    // One store serves all the tests, so a value that one test leaves behind is what the next one
    // finds.
    void initTestCase() { store = NetworkScenario::initApplication(); }
    // Runs before each data row too, so a message logged for one row cannot satisfy or spoil the
    // check of the next.
    void init() { log.clear(); }

    // Each row names a property of the controller, a value to store and the value that its reset
    // must bring back.
    void storedFlags_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("resetValue");
        QTest::newRow("betaSurveyShown") << QByteArray("betaSurveyShown") << QVariant(true) << QVariant(false);
        QTest::newRow("applicationWindowSize") << QByteArray("applicationWindowSize") << QVariant(2) << QVariant(-1);
        QTest::newRow("scannerModalShownFlag")
            << QByteArray("scannerModalShownFlag") << QVariant(true) << QVariant(false);
        QTest::newRow("generalOnboardingState") << QByteArray("generalOnboardingState") << QVariant(3) << QVariant(0);
        QTest::newRow("generalOnboardingCreateAccountClicked")
            << QByteArray("generalOnboardingCreateAccountClicked") << QVariant(true) << QVariant(false);
        QTest::newRow("generalOnboardingSurvey")
            << QByteArray("generalOnboardingSurvey") << QVariant(QStringLiteral("{\"a\":1}")) << QVariant(QString());
        QTest::newRow("discordModalShown") << QByteArray("discordModalShown") << QVariant(true) << QVariant(false);
        QTest::newRow("dontShowCsat") << QByteArray("dontShowCsat") << QVariant(true) << QVariant(false);
    }
    void storedFlags()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, resetValue);
        AppController controller;
        // The property is reached by its name through the meta-object, so that one test body
        // checks the setter, the getter, the reset and the signal of all the rows.
        const QMetaProperty meta =
            controller.metaObject()->property(controller.metaObject()->indexOfProperty(property));
        QSignalSpy changed(&controller, meta.notifySignal());
        // The store may hold another value at the start. The reset makes a known beginning, and
        // the signal it may send is cleared before counting.
        QVERIFY(meta.reset(&controller));
        QCOMPARE(meta.read(&controller), resetValue);
        changed.clear();

        // The setter writes and announces every time, also an unchanged value.
        QVERIFY(meta.write(&controller, value));
        QVERIFY(meta.write(&controller, value));
        QCOMPARE(changed.size(), 2);
        // A new controller gives the value, so it was read from the store and not from a member of
        // the first controller.
        QCOMPARE(AppController().property(property), value);

        QVERIFY(meta.reset(&controller));
        QCOMPARE(meta.read(&controller), resetValue);
        // The reset announces a real change, the third signal after the setter's two. The second
        // reset finds nothing to change and must stay silent, unlike the setter.
        QCOMPARE(changed.size(), 3);
        QVERIFY(meta.reset(&controller));
        QCOMPARE(changed.size(), 3);
    }

    void languageSwitchKeepsTheOldCatalogueOnFailure()
    {
        QTemporaryDir catalogues;
        if (!makeCatalogue(catalogues.path(), QStringLiteral("pt_BR"), QStringLiteral("Olá")))
            QSKIP("lrelease is not installed");
        AppController controller;
        controller.translationsDirectory = catalogues.path();
        QQmlEngine engine;
        // Ties the controller to an engine, as an object created in QML would be, so that
        // qmlEngine finds one for it.
        QQmlEngine::setContextForObject(&controller, engine.rootContext());
        QSignalSpy changed(&controller, &AppController::applicationLanguageChanged);

        // An expected message that does not come fails the test, so this line is a check as well.
        QTest::ignoreMessage(QtDebugMsg, "Application language changed to pt_BR");
        controller.setApplicationLanguage(QStringLiteral("pt_BR"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(controller.applicationLanguage(), QStringLiteral("pt_BR"));
        QCOMPARE(store->user.language.value().toString(), QStringLiteral("pt_BR"));
        // Without a matching catalogue translate returns the source text, "Hello".
        QCOMPARE(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Olá"));

        // No catalogue for Korean: everything stays, the old texts still translated.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^System translation initialization error for locate: "));
        controller.setApplicationLanguage(QStringLiteral("ko_KR"));
        // Still the one signal of the first switch: a failed switch is not announced.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(controller.applicationLanguage(), QStringLiteral("pt_BR"));
        QCOMPARE(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Olá"));

        // The language in use again: reloaded and announced, nothing stored.
        QTest::ignoreMessage(QtDebugMsg, "Application language changed to pt_BR");
        controller.setApplicationLanguage(QStringLiteral("pt_BR"));
        QCOMPARE(changed.size(), 2);

        // Takes the language out of the shared store again, for the tests that follow.
        store->user.language.set_value(QString());
    }

    void startCountStopsAtTheLargestInt()
    {
        store->state.start_count.set_value(0);
        AppController controller;
        // Asking for the count also raises it: from a stored 0 the first call gives 1 and the
        // second 2.
        QCOMPARE(controller.getStartCount(), 1);
        QCOMPARE(controller.getStartCount(), 2);
        // One more would overflow a signed int, which is undefined in C++. At the limit the count
        // is returned and stored unchanged.
        store->state.start_count.set_value(std::numeric_limits<int>::max());
        QCOMPARE(controller.getStartCount(), std::numeric_limits<int>::max());
        QCOMPARE(store->state.start_count.value().toInt(), std::numeric_limits<int>::max());
    }

    // Only https with a bare host is taken from the store. Anything more, or another scheme, gives
    // the built-in address.
    void discordAddressIsABareHttpsHost_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("address");
        const QString fallback = QStringLiteral("https://discord.com");
        // clang-format off
        QTest::newRow("default") << fallback << fallback;
        QTest::newRow("another host") << "https://chat.example" << "https://chat.example";
        // A lone slash is not counted as a path; it is cut off, giving the same address as the row
        // above.
        QTest::newRow("trailing slash") << "https://chat.example/" << "https://chat.example";
        QTest::newRow("plain http") << "http://chat.example" << fallback;
        QTest::newRow("with a path") << "https://chat.example/x" << fallback;
        QTest::newRow("with a query") << "https://chat.example?x=1" << fallback;
        QTest::newRow("with user") << "https://me@chat.example" << fallback;
        // Has a scheme but no host, and the scheme is not https.
        QTest::newRow("not an address") << "javascript:alert(1)" << fallback;
        QTest::newRow("empty") << "" << fallback;
        // clang-format on
    }
    void discordAddressIsABareHttpsHost()
    {
        QFETCH(QString, stored);
        QFETCH(QString, address);
        store->state.discord_address.set_value(stored);
        QCOMPARE(AppController().getDiscordAddress(), address);
        // Puts the default back after each row, as the store is shared with the other tests.
        store->state.discord_address.set_value(QStringLiteral("https://discord.com"));
    }

    // The edges stand as left, top, right, bottom, and the rows start from 100, 100, 900, 700. An
    // offset with its move flag set shifts the left or top edge; without the flag it is taken from
    // the opposite edge.
    void resizeWindow_data()
    {
        QTest::addColumn<int>("xOff");
        QTest::addColumn<int>("yOff");
        QTest::addColumn<bool>("xMove");
        QTest::addColumn<bool>("yMove");
        QTest::addColumn<platform::WindowEdges>("edges");
        QTest::newRow("left edge right") << 10 << 0 << true << false << platform::WindowEdges{110, 100, 900, 700};
        // The offset is subtracted from the right edge: 900 - (-10) = 910, with the left edge left
        // in place.
        QTest::newRow("grow right") << -10 << 0 << false << false << platform::WindowEdges{100, 100, 910, 700};
        // The offset is added to the top edge: 100 + (-20) = 80.
        QTest::newRow("top edge up") << 0 << -20 << false << true << platform::WindowEdges{100, 80, 900, 700};
    }
    void resizeWindow()
    {
        QFETCH(int, xOff);
        QFETCH(int, yOff);
        QFETCH(bool, xMove);
        QFETCH(bool, yMove);
        QFETCH(platform::WindowEdges, edges);
        auto window = std::make_shared<platform::EmulatedWindowControl>();
        platform::ScopedBacking<platform::WindowControl> backing(window);
        AppController controller;
        // Handle 0 means that there is no main window yet: the call must move nothing, which the
        // empty list of moves confirms.
        QuorvanApp::instance()->setMainWindowHandle(0);
        controller.resizeWindow(xOff, yOff, xMove, yMove);
        QVERIFY(window->moves.isEmpty());
        QuorvanApp::instance()->setMainWindowHandle(window->window);
        controller.resizeWindow(xOff, yOff, xMove, yMove);
        // One call makes one move, so the edges are set together and not one after the other.
        QCOMPARE(window->moves.size(), 1);
        QCOMPARE(window->edges, edges);
        window->cursor = QPointF(12, 34);
        QCOMPARE(controller.getAbsCursorPos(), QPointF(12, 34));
        // The emulated window ends with this test, so the application must not keep its handle.
        QuorvanApp::instance()->setMainWindowHandle(0);
    }

    // Only http and https addresses may reach the browser. The last row has a good address but a
    // browser that fails, which must be reported in the same way as a refused address.
    void openUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("browserWorks");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://quorvan.test/news" << true << true;
        QTest::newRow("http") << "http://127.0.0.1/x" << true << true;
        QTest::newRow("file") << "file:///etc/passwd" << true << false;
        // Has no scheme at all, so it is refused like the file address.
        QTest::newRow("program") << "calc.exe" << true << false;
        QTest::newRow("browser fails") << "https://quorvan.test/" << false << false;
    }
    void openUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, browserWorks);
        QFETCH(bool, opened);
        // The recorder exists even when the broken opener takes its place, so its list can be
        // checked in both cases.
        auto recorder = std::make_shared<platform::RecordingUrlOpener>();
        std::shared_ptr<platform::UrlOpener> opener = recorder;
        if (!browserWorks)
            opener = std::make_shared<BrokenUrlOpener>();
        platform::ScopedBacking<platform::UrlOpener> backing(opener);
        AppController controller;
        QCOMPARE(controller.openUrl(url), opened);
        // A refused address must not get as far as the opener, though the browser would work.
        QCOMPARE(recorder->opened().size(), browserWorks && opened ? 1 : 0);
        // The error must be logged on a failure and must be absent on success; the log cleared in
        // init makes the second half mean something.
        QCOMPARE(
            log.contains("Error: Failed - Could not open URL " + url.toStdString() + " in your browser.", LogError),
            !opened);
    }

    // The browser's failure is told in the window's language, the address kept as it is.
    void aBrowserFailureIsToldInTheWindowsLanguage()
    {
        // The context is the controller's class name. Both texts keep their "%1", so the address
        // is filled in after the translation and comes out unchanged.
        QTemporaryDir catalogues;
        if (!makeCatalogue(
                catalogues.path(), QStringLiteral("de_DE"),
                {{QStringLiteral("AppController"), QStringLiteral("Failed"), QStringLiteral("Fehlgeschlagen")},
                 {QStringLiteral("AppController"), QStringLiteral("Could not open URL %1 in your browser."),
                  QStringLiteral("Die Adresse %1 konnte nicht in deinem Browser geöffnet werden.")}}))
            QSKIP("lrelease is not installed");
        AppController controller;
        controller.translationsDirectory = catalogues.path();
        QQmlEngine engine;
        QQmlEngine::setContextForObject(&controller, engine.rootContext());
        QTest::ignoreMessage(QtDebugMsg, "Application language changed to de_DE");
        controller.setApplicationLanguage(QStringLiteral("de_DE"));
        // Runs on leaving the test, also when a check below fails and returns early, so German
        // does not stay in the store.
        const auto undo = qScopeGuard([this] { store->user.language.set_value(QString()); });
        QCOMPARE(controller.applicationLanguage(), QStringLiteral("de_DE"));

        platform::ScopedBacking<platform::UrlOpener> backing(std::make_shared<BrokenUrlOpener>());
        // Earlier failures' dialogs answered, so that this one shows at once.
        for (std::size_t i = 0; i <= ErrorInterface::maxQueuedDialogs; ++i)
            ErrorInterface::instance()->dismissed();
        // Set up only after the dismissals, which may themselves bring up waiting dialogs. The one
        // dialog counted below is then the one of this call.
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        QVERIFY(!controller.openUrl(QStringLiteral("https://quorvan.test/blog")));
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Fehlgeschlagen"));
        QCOMPARE(
            dialogs.at(0).at(1).toString(),
            QStringLiteral("Die Adresse https://quorvan.test/blog konnte nicht in deinem Browser geöffnet werden."));
    }

    void trackReachesTheAnalyticsService()
    {
        ServicesFixtureOn<QuorvanApp> services;
        services.signIn(QStringLiteral("session-track"));
        MixpanelClient analytics;
        QuorvanApp::instance()->setAnalyticsClient(&analytics);
        AppController controller;
        // As the views call it: a script object of any values.
        QQmlEngine engine;
        // Without this the script engine would own an object that has no parent and could delete
        // it, although it lives on the stack here.
        QJSEngine::setObjectOwnership(&controller, QJSEngine::CppOwnership);
        // Gives scripts the controller under a global name, so that the call goes through the same
        // conversion of arguments as one from a view.
        engine.globalObject().setProperty(QStringLiteral("controller"), engine.newQObject(&controller));
        const QJSValue result = engine.evaluate(QStringLiteral("controller.track('e', {b: 2, a: true})"));
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        // Asks for the queued event to be sent now. The request reaches the local service through
        // the event loop, so the next line waits for it instead of comparing at once.
        analytics.send_events(0);
        QTRY_COMPARE(services.endpoints().analyticsBatches().size(), 1);
        const QJsonArray events = services.endpoints().analyticsBatches().first().value("app_events").toArray();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].toObject().value("name").toString(), QStringLiteral("e"));
        // The values arrive as text, 2 as "2" and true as "true". The order in which the script
        // wrote them does not matter, since JSON objects compare by key.
        QCOMPARE(events[0].toObject().value("props").toObject(), (QJsonObject{{"a", "true"}, {"b", "2"}}));
        // The client is a local of this test, so the application must let go of it before it is
        // destroyed.
        QuorvanApp::instance()->setAnalyticsClient(nullptr);
    }

private:
    // A member, so it is there from before the first test; messages logged while the application
    // is being set up are dropped by init.
    LogCapture log;
};

QUORVAN_APP_TEST(tst_appcontroller, TestAppController)
#include "tst_appcontroller.moc"
