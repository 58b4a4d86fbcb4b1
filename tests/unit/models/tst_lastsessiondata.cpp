// The last play session on a real settings store: the text a session writes, the round trip to
// the next run, the packet loss it carries over, junk that leaves it unavailable, and the order
// of its announcements.
#include "core/sessionsummary.h"
#include "modelfixture.h"
#include "models/formatsessionduration.h"
#include "models/lastsessiondata.h"
#include "tests/support/fakeapptestmain.h"

#include <QSignalSpy>
#include <QTest>

// The tests drive LastSessionData from both ends: set() writes a finished session into the
// setting, load() reads the stored text back. The game has to be registered with the fixture
// first, since a summary of an unknown game is refused both ways.
class TestLastSessionData : public QObject {
    Q_OBJECT

    static SessionSummary session(std::uint32_t appId, std::int64_t seconds)
    {
        SessionSummary s;
        s.app_id = appId;
        s.connection_id = QStringLiteral("conn-42");
        s.min_ping = 10;
        s.max_ping = 90;
        s.duration = seconds;
        // The pairs hold the number of samples, then their sum: 100 / 3 and 7 / 2. The fraction is
        // cut off, not rounded, so 3.5 gives 3.
        s.ping_sum = {3, 100}; // 33.3 reads 33
        s.jitter_sum = {2, 7}; // 3.5 reads 3
        return s;
    }

private Q_SLOTS:
    void sessionDuration_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("59") << qint64(59) << "00:59";
        QTest::newRow("3599") << qint64(3599) << "59:59";
        QTest::newRow("3600") << qint64(3600) << "01:00:00";
        // 3725 is 1 * 3600 + 2 * 60 + 5. The hours appear from 3600 on; below that the text has
        // minutes and seconds only.
        QTest::newRow("3725") << qint64(3725) << "01:02:05";
        QTest::newRow("36000") << qint64(36000) << "10:00:00";
        QTest::newRow("86399") << qint64(86399) << "23:59:59";
        // From exactly 86400 seconds the text no longer counts; one second less still reads
        // 23:59:59.
        QTest::newRow("86400") << qint64(86400) << "1 day+";
        QTest::newRow("25 h") << qint64(90000) << "1 day+";
    }
    void sessionDuration()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatSessionDuration(seconds), text);
    }

    void setWritesTheSummaryAndTheNextRunReadsIt()
    {
        ModelFixture f;
        f.addGame(5, QStringLiteral("Fortress Run"));
        Setting &stored = f.store.state.last_session_data;
        {
            // This object ends with the block, so the next one can know the session only through
            // the setting, as after a restart.
            LastSessionData data(stored);
            QSignalSpy changed(&data, &LastSessionData::changed);
            data.set(session(5, 3599));
            QCOMPARE(changed.size(), 1);
            // The text is compared as a whole: compact JSON with its keys in alphabetical order.
            // The duration is stored as formatted text, not in seconds, and the packet loss is 0
            // because nothing was stored before.
            QCOMPARE(
                stored.value().toString(),
                QStringLiteral(R"({"appId":5,"avgJitter":3,"avgPing":33,"connectionId":"conn-42","duration":"59:59",)"
                               R"("maxPing":90,"minPing":10,"pktLossPerc":0})"));
        }
        LastSessionData next(stored);
        QStringList order;
        // The connections are made before load(), because the signals go out during that call.
        connect(&next, &LastSessionData::availableChanged, this, [&] { order << "available"; });
        connect(&next, &LastSessionData::appNameChanged, this, [&] { order << "appName"; });
        connect(&next, &LastSessionData::changed, this, [&] { order << "changed"; });
        next.load();
        // Only the first two places and the last are fixed; other signals may come between. A
        // listener to changed can count on availability and name being up to date.
        QCOMPARE(order.value(0), QStringLiteral("available"));
        QCOMPARE(order.value(1), QStringLiteral("appName"));
        QCOMPARE(order.last(), QStringLiteral("changed"));
        QVERIFY(next.available());
        // The name is not in the stored text: it comes from the registered game with id 5.
        QCOMPARE(next.appName(), QStringLiteral("Fortress Run"));
        QCOMPARE(next.appIcon(), QStringLiteral("image://appicon/5"));
        QCOMPARE(next.duration(), QStringLiteral("59:59"));
        QCOMPARE(next.connectionId(), QStringLiteral("conn-42"));
        QVERIFY(next.isGame());
        QCOMPARE(next.minPing(), 10);
        QCOMPARE(next.maxPing(), 90);
        QCOMPARE(next.avgPing(), 33);
        QCOMPARE(next.avgJitter(), 3);
    }

    void packetLossIsCarriedOver()
    {
        ModelFixture f;
        f.addGame(5);
        Setting &stored = f.store.state.last_session_data;
        // Values of the wrong kind do not spoil the rest: "x" and 2.5 both read as 0, while the
        // packet loss of 7 is kept and the summary still loads.
        QVERIFY(stored.set_value(QStringLiteral(R"({"appId":5,"pktLossPerc":7,"minPing":"x","maxPing":2.5})")));
        LastSessionData data(stored);
        data.load();
        QCOMPARE(data.pktLossPerc(), 7);
        QCOMPARE(data.minPing(), 0);
        QCOMPARE(data.maxPing(), 0);
        QSignalSpy changed(&data, &LastSessionData::changed);
        // A session summary sets no packet loss here, so set() writes the loaded 7 again. Two
        // calls show that it survives more than one write; the duration is that of the later
        // session.
        data.set(session(5, 90000));
        data.set(session(5, 10));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(data.duration(), QStringLiteral("00:10"));
        QVERIFY(stored.value().toString().contains(QStringLiteral("\"pktLossPerc\":7")));
    }

    void unusableSummariesStayUnavailable_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("absent") << QString();
        // Game 5 is the one registered below, so 8 is a well-formed id that finds no game.
        QTest::newRow("unknown game") << R"({"appId":8})";
        QTest::newRow("zero") << R"({"appId":0})";
        QTest::newRow("not an object") << "[5]";
        QTest::newRow("not json") << "{appId";
        // 5.5 must not be cut down to 5, which would find the registered game.
        QTest::newRow("fraction") << R"({"appId":5.5})";
    }
    void unusableSummariesStayUnavailable()
    {
        QFETCH(QString, stored);
        ModelFixture f;
        f.addGame(5);
        Setting &setting = f.store.state.last_session_data;
        // The null string of the "absent" row means that nothing is written, so the setting keeps
        // its default.
        if (!stored.isNull())
            QVERIFY(setting.set_value(stored));
        LastSessionData data(setting);
        QSignalSpy available(&data, &LastSessionData::availableChanged);
        QSignalSpy changed(&data, &LastSessionData::changed);
        // Counted after the setup's own write, so that any further write comes from
        // LastSessionData. Loading unusable text must not overwrite or clear it.
        const int writes = f.writes();
        data.load();
        QVERIFY(!data.available());
        QCOMPARE(available.size(), 0);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(f.writes(), writes);

        // A session of a game the registry does not know writes nothing.
        data.set(session(8, 60));
        QVERIFY(!data.available());
        QCOMPARE(f.writes(), writes);
    }
};

QUORVAN_FAKE_APP_TEST(tst_lastsessiondata, TestLastSessionData)
#include "tst_lastsessiondata.moc"
