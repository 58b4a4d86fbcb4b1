#include "app/connectionbook.h"
#include "apps/app.h"
#include "core/initialdata.h"
#include "proxy/connection.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {
InitialApp gameRecord(std::uint32_t id)
{
    auto engine = std::make_shared<didezerura::ApplicationRecord>();
    engine->id = id;
    InitialApp info;
    info.engineApp = engine;
    info.id = static_cast<std::int32_t>(id);
    info.displayName = QStringLiteral("Game %1").arg(id);
    info.category = QStringLiteral("Shooter");
    return info;
}
} // namespace

// Relayed connections on the GUI thread: order, per-process first and last, reports after
// their lifetime, rejections, and "connection_started" at most once a day per game.
class TestConnectionBook : public QObject {
    Q_OBJECT

    struct Recorded {
        QList<QStringList> notices;
        QStringList dialogs;
        QStringList reports;
        QList<std::pair<std::string, ConnectionBook::Properties>> events;
        QString stored;
        bool displayNotifications = true;
        bool eventSender = true;
        ConnectionBook::Clock::time_point now = ConnectionBook::Clock::time_point(std::chrono::hours(24 * 20000));
        int tracked = 0;
    };

    std::unique_ptr<Recorded> r;
    std::unique_ptr<ConnectionBook> book;
    App *game = nullptr;
    App *other = nullptr;

    std::unique_ptr<ConnectionBook> makeBook()
    {
        Recorded *rec = r.get();
        ConnectionBook::Services services;
        services.notify = [rec](const QString &title, const QString &text, int type) {
            rec->notices << QStringList{title, text, QString::number(type)};
        };
        services.displayNotifications = [rec] { return rec->displayNotifications; };
        services.showError = [rec](const QString &title, const QString &) { rec->dialogs << title; };
        services.sendReport = [rec](const std::shared_ptr<Connection> &c, bool end) {
            if (!rec->eventSender)
                return false;
            rec->reports << QStringLiteral("%1 %2").arg(c->descriptor).arg(end ? "end" : "start");
            return true;
        };
        services.analyticsEvent = [rec](const std::string &name, const ConnectionBook::Properties &p) {
            rec->events.append({name, p});
        };
        services.readStartedEvents = [rec] { return rec->stored; };
        services.writeStartedEvents = [rec](const QString &text) { rec->stored = text; };
        services.now = [rec] { return rec->now; };
        services.track = [rec](const std::shared_ptr<Connection> &) { ++rec->tracked; };
        auto made = std::make_unique<ConnectionBook>(std::move(services));
        made->lifetimeUnit = 1ms;
        return made;
    }

    static std::shared_ptr<Connection> connection(std::uint64_t id, App *app, std::uint32_t pid,
                                                  std::optional<int> lifetime = std::nullopt)
    {
        auto c = std::make_shared<Connection>();
        c->descriptor = id;
        c->app = app;
        c->owner = std::make_shared<ProxyConnOwner>();
        c->owner->pid = pid;
        c->startup_value = 202;
        if (lifetime)
            c->report_lifetime = *lifetime;
        return c;
    }

private Q_SLOTS:
    void initTestCase()
    {
        game = new App(gameRecord(7), nullptr, this);
        other = new App(gameRecord(8), nullptr, this);
    }

    void init()
    {
        r = std::make_unique<Recorded>();
        book = makeBook();
    }

    void cleanup()
    {
        book.reset();
        game->stop_session();
        other->stop_session();
    }

    // A created connection moves its game to the front of the recent games, is tracked, watched
    // by the ping monitor and counted before the views hear of it; its close stamps the time and
    // ends the watch first. A connection without a game touches no recent game.
    void theCollaboratorsFollowEachConnectionInOrder()
    {
        QStringList order;
        ConnectionBook::Services services;
        services.track = [&order](const std::shared_ptr<Connection> &c) {
            order << QStringLiteral("track %1").arg(c->descriptor);
        };
        services.recentApp = [&order](App *app) { order << QStringLiteral("recent %1").arg(app->id); };
        services.monitorOpened = [&order](const std::shared_ptr<Connection> &c) {
            order << QStringLiteral("watch %1").arg(c->descriptor);
        };
        services.monitorClosed = [&order](const std::shared_ptr<Connection> &c) {
            order << QStringLiteral("unwatch %1%2").arg(c->descriptor).arg(c->closed_at ? " stamped" : "");
        };
        services.counted = [&order] { order << QStringLiteral("count"); };
        ConnectionBook own(std::move(services));
        connect(&own, &ConnectionBook::connection_created, this, [&order](const std::shared_ptr<Connection> &c) {
            order << QStringLiteral("created %1").arg(c->descriptor);
        });
        connect(&own, &ConnectionBook::connection_closed, this, [&order](const std::shared_ptr<Connection> &c) {
            order << QStringLiteral("closed %1").arg(c->descriptor);
        });
        const auto withGame = connection(1, game, 10);
        own.onConnectionCreated(withGame);
        own.onConnectionCreated(connection(2, nullptr, 0));
        own.onConnectionClosed(withGame);
        QCOMPARE(order, (QStringList{"recent 7", "track 1", "watch 1", "count", "created 1", "track 2", "watch 2",
                                     "count", "created 2", "unwatch 1 stamped", "closed 1"}));
        own.closeAll();
    }

    // Two connections of one process: one first, one last; the list keeps creation order.
    void aProcessHasOneFirstAndOneLastConnection()
    {
        QSignalSpy created(book.get(), &ConnectionBook::connection_created);
        QSignalSpy first(book.get(), &ConnectionBook::first_app_connection_created);
        QSignalSpy last(book.get(), &ConnectionBook::last_app_connection_closed);
        QSignalSpy closed(book.get(), &ConnectionBook::connection_closed);
        LogCapture log;
        const auto a = connection(1, game, 4242, 3600), b = connection(2, game, 4242, 3600),
                   c = connection(3, other, 77, 3600);
        book->onConnectionCreated(a);
        book->onConnectionCreated(b);
        book->onConnectionCreated(c);
        QCOMPARE(created.size(), 3);
        QCOMPARE(first.size(), 2);
        QCOMPARE(r->tracked, 3);
        QCOMPARE(book->processConnections(4242), 2);
        QCOMPARE(r->notices.size(), 2);
        QCOMPARE(r->notices.first(), (QStringList{"", "Running: Game 7 (4242)", "1"}));
        QVERIFY(log.contains("Created the first bridge for process 4242 (Game 7) at FS #202", LogDebug));
        QCOMPARE(game->active_connections(), 2);

        book->onConnectionClosed(a);
        QCOMPARE(last.size(), 0);
        QCOMPARE(book->connections(), (std::vector<std::shared_ptr<Connection>>{b, c}));
        book->onConnectionClosed(b);
        QCOMPARE(last.size(), 1);
        QCOMPARE(last.first().first().value<std::uint32_t>(), 4242u);
        QVERIFY(log.contains("Deleted the last bridge for process 4242", LogDebug));
        QCOMPARE(game->active_connections(), 0);
        QCOMPARE(closed.size(), 2);

        // A close of a connection that is not listed is only logged.
        book->onConnectionClosed(a);
        QCOMPARE(closed.size(), 2);
        QVERIFY(log.contains("[Connections] Closed connection 1 not found", LogWarning));
    }

    void noNoticeWhenNotificationsAreOff()
    {
        r->displayNotifications = false;
        QSignalSpy first(book.get(), &ConnectionBook::first_app_connection_created);
        book->onConnectionCreated(connection(1, game, 10));
        QCOMPARE(first.size(), 1);
        QVERIFY(r->notices.isEmpty());
    }

    // Connections without a known owner count under process id 0, as one process: its first
    // opens and its last closes, like any game process's.
    void connectionsWithoutOwnerCountUnderPidZero()
    {
        QSignalSpy first(book.get(), &ConnectionBook::first_app_connection_created);
        QSignalSpy last(book.get(), &ConnectionBook::last_app_connection_closed);
        const auto orphan = connection(5, nullptr, 0);
        const auto another = connection(6, nullptr, 0);
        book->onConnectionCreated(orphan);
        book->onConnectionCreated(another);
        QCOMPARE(book->connections().size(), std::size_t(2));
        QCOMPARE(first.size(), 1);
        book->onConnectionClosed(orphan);
        QCOMPARE(last.size(), 0);
        book->onConnectionClosed(another);
        QCOMPARE(last.size(), 1);
        QCOMPARE(last.at(0).at(0).toUInt(), 0u);
        QVERIFY(book->connections().empty());
    }

    // A connection that outlives its lifetime gets a start report and, when its close begins,
    // an end report; one closed before gets neither. 60 s without a rule.
    void reportsFollowTheLifetime()
    {
        LogCapture log;
        const auto lived = connection(1, game, 10, 5);
        const auto brief = connection(2, game, 10, 5000);
        book->onConnectionCreated(lived);
        book->onConnectionCreated(brief);
        QVERIFY(log.contains("[Connection #2] Required lifetime to send report is 5000 seconds", LogDebug));
        QTRY_COMPARE(r->reports, QStringList{"1 start"});
        QVERIFY(lived->report_sent);
        book->onConnectionCloseInitiated(lived);
        book->onConnectionCloseInitiated(brief);
        QCOMPARE(r->reports, (QStringList{"1 start", "1 end"}));

        book->onConnectionCreated(connection(3, game, 10));
        QVERIFY(log.contains("[Connection #3] Required lifetime to send report is 60 seconds", LogDebug));

        // Closed by the relay before the timer: no report.
        const auto closedEarly = connection(4, game, 10, 1);
        closedEarly->closing = true;
        book->onConnectionCreated(closedEarly);
        QVERIFY(staysTrue([&] { return !r->reports.contains("4 start"); }, 100ms));
    }

    void noEventSenderNoReport()
    {
        r->eventSender = false;
        LogCapture log;
        const auto lived = connection(1, game, 10, 1);
        book->onConnectionCreated(lived);
        QTRY_VERIFY(log.contains("Cannot send connection start report because event sender does not exist", LogError));
        QVERIFY(!lived->report_sent);
        lived->report_sent = true;
        book->onConnectionCloseInitiated(lived);
        QVERIFY(log.contains("Cannot send connection end report because event sender does not exist", LogError));
    }

    void rejections()
    {
        LogCapture log;
        book->onConnectionRejected("{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}");
        QVERIFY(r->notices.isEmpty());
        QVERIFY(log.contains("BS notified that used FS is offline", LogWarning));
        book->onConnectionRejected("Final server is full");
        QCOMPARE(r->notices, (QList<QStringList>{{"Connected rejected", "Final server is full", "3"}}));
        QVERIFY(r->dialogs.isEmpty());

        // A server nobody answers at: the window says so once, until a connection gets through.
        book->onConnectionRejected("Connection refused");
        book->onConnectionRejected("Connection timed out");
        QCOMPARE(r->notices.size(), 3);
        QCOMPARE(r->dialogs, QStringList{"Connection not optimized"});
        book->onServerReached();
        book->onConnectionRejected("Connection refused");
        QCOMPARE(r->dialogs.size(), 2);
    }

    // Stopping the proxy closes each listed connection and the last of each process.
    void closeAllEndsEveryProcess()
    {
        QSignalSpy closed(book.get(), &ConnectionBook::connection_closed);
        QSignalSpy last(book.get(), &ConnectionBook::last_app_connection_closed);
        book->onConnectionCreated(connection(1, game, 10));
        book->onConnectionCreated(connection(2, other, 11));
        book->onConnectionCreated(connection(3, other, 11));
        book->closeAll();
        QCOMPARE(closed.size(), 3);
        QCOMPARE(last.size(), 2);
        QVERIFY(book->connections().empty());
        QCOMPARE(book->processConnections(11), 0);
    }

    // Once per 24 h per game, on a movable clock, and across a restart through the setting.
    void connectionStartedOncePerDay()
    {
        book->sendConnectionStartedEvent(game, 0);
        book->sendConnectionStartedEvent(game, 0);
        book->sendConnectionStartedEvent(other, 31);
        QCOMPARE(r->events.size(), 2);
        QCOMPARE(r->events[0].first, std::string("connection_started"));
        QCOMPARE(r->events[0].second,
                 (ConnectionBook::Properties{{"app_id", "7"}, {"app_name", "Game 7"}, {"app_category", "Shooter"}}));
        QCOMPARE(r->events[1].second.back(), (std::pair<std::string, std::string>{"community_server_id", "31"}));

        r->now += 23h + 59min;
        book->sendConnectionStartedEvent(game, 0);
        QCOMPARE(r->events.size(), 2);

        // A restart: a new book reads the stored times.
        const QString stored = r->stored;
        book = makeBook();
        book->loadConnectionStartedEvents();
        book->sendConnectionStartedEvent(game, 0);
        QCOMPARE(r->events.size(), 2);
        r->now += 1min;
        book->sendConnectionStartedEvent(game, 0);
        QCOMPARE(r->events.size(), 3);
        // The saved list leaves out what is 24 h old: game 8's time is, game 7's is new.
        const QJsonArray saved = QJsonDocument::fromJson(r->stored.toUtf8()).array();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).toArray().at(0).toInt(), 7);
        QVERIFY(stored.startsWith('[') && !stored.contains(' '));
    }

    void malformedStoredTimesReadAsNone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("events"); // after one session of game 7
        QTest::newRow("not JSON") << "[[7," << 1;
        QTest::newRow("an object") << R"({"7":1})" << 1;
        QTest::newRow("id 0") << "[[0,%1]]" << 1;
        QTest::newRow("negative time") << "[[7,-5]]" << 1;
        QTest::newRow("short entry") << "[[7]]" << 1;
        QTest::newRow("a recent entry") << "[[7,%1]]" << 0;
    }

    void malformedStoredTimesReadAsNone()
    {
        QFETCH(QString, text);
        QFETCH(int, events);
        const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(r->now.time_since_epoch()).count() - 60;
        r->stored = text.contains("%1") ? text.arg(seconds) : text;
        book->loadConnectionStartedEvents();
        book->sendConnectionStartedEvent(game, 0);
        QCOMPARE(r->events.size(), events);
    }
};

QUORVAN_FAKE_APP_TEST(tst_connectionbook, TestConnectionBook)
#include "tst_connectionbook.moc"
