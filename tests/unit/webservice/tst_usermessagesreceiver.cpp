// The user messages against the local services: polling, merging into added, updated and
// removed messages, expiry on a clock the test moves, the received and shown reports with their
// exact bodies, the messages not to show again, and bad replies.

#include "servicesfixture.h"

#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "webservice/eventservice.h"
#include "webservice/usermessagesreceiver.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <limits>

using ServicesFixture = ServicesFixtureOn<FakeAppServices>;

using devservices::AccountEndpoints;
using devservices::Fault;
using namespace std::chrono_literals;

namespace {

constexpr qint64 start = 1767225600; // 2026-01-01 00:00:00 UTC, seconds

QJsonObject message(qint64 id, qint64 timestamp, std::optional<qint64> expiry = std::nullopt)
{
    QJsonObject object{{"id", id}, {"timestamp", timestamp}, {"title", QStringLiteral("Message %1").arg(id)}};
    if (expiry)
        object.insert("expiration_timestamp", *expiry);
    return object;
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class TestUserMessagesReceiver : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesFixture> f;
    std::shared_ptr<Account> account;
    EventService *events = nullptr;
    qint64 clockMs = start * 1000;

    std::unique_ptr<UserMessagesReceiver> makeReceiver()
    {
        auto receiver = std::make_unique<UserMessagesReceiver>();
        receiver->timing.poll = 250ms;
        receiver->timing.shownDelay = 100ms;
        receiver->timing.expiryScale = 0.01; // 30 s expire in 300 ms
        // Quick retries; an exchange keeps the real time-outs, which a busy machine needs.
        receiver->timing.service.pauseUnit = 10ms;
        receiver->now = [this] { return clockMs; };
        return receiver;
    }

    int requests() { return int(f->services->requests(AccountEndpoints::UserMessagesPath).size()); }

    QByteArray sessionPart() const
    {
        return "\"session\":{\"authentication_token\":\"" + account->token.toUtf8() + "\"}";
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<ServicesFixture>();
        account = f->signIn();
        events = new EventService(account, "session-1", QCoreApplication::instance());
        FakeAppServices::current()->setEventService(events);
        f->storage->state.seen_user_message_ids.erase();
        f->storage->user.language.set_value("pt_BR");
        clockMs = start * 1000;
    }
    void cleanup()
    {
        delete events;
        f.reset();
    }

    void pollsMergesAndReportsWhatArrived()
    {
        f->storage->state.seen_user_message_ids.set_value("[3, \"x\", -1]");
        f->endpoints().setUserMessages({message(1, 100), message(2, 100), message(3, 100)});
        auto receiver = makeReceiver();
        QSignalSpy added(receiver.get(), &UserMessagesReceiver::messageAdded);
        QSignalSpy updated(receiver.get(), &UserMessagesReceiver::messageUpdated);
        QSignalSpy removed(receiver.get(), &UserMessagesReceiver::messageRemoved);
        LogCapture log;

        QCOMPARE(requests(), 0); // polling starts when the main screen shows
        Q_EMIT FakeAppServices::current()->events()->mainScreenShown();
        QTRY_COMPARE(added.size(), 2);
        QCOMPARE(added[0][0].toLongLong(), 1);
        QCOMPARE(added[0][1].toJsonObject(), message(1, 100)); // passed on whole
        QCOMPARE(added[1][0].toLongLong(), 2);
        QVERIFY(log.contains("[UserMessage] Requesting messages..", LogDebug));
        QVERIFY(log.contains("[UserMessage] Received 3 messages", LogDebug));

        QVERIFY(requests() >= 1);
        const auto request = f->services->requests(AccountEndpoints::UserMessagesPath).first().request;
        QCOMPARE(request.query.queryItemValue("lang"), QString("pt-BR"));
        QCOMPARE(request.bearerToken(), account->token);
        QCOMPARE(request.header("X-Agent"), QByteArray("Quorvan-Windows/5"));

        // Every reply is reported; the next poll may have come already.
        QTRY_VERIFY(!f->endpoints().receivedReports().isEmpty());
        QTRY_VERIFY(!f->services->requests(AccountEndpoints::MessagesReceivedPath).isEmpty());
        const auto report = f->services->requests(AccountEndpoints::MessagesReceivedPath).first().request;
        QCOMPARE(report.body, "{\"items\":[{\"message_id\":1,\"timestamp\":100},{\"message_id\":2,\"timestamp\":100},"
                              "{\"message_id\":3,\"timestamp\":100}],"
                                  + sessionPart() + "}");

        // The next poll follows on its own: one changed, one gone, the unseen one changed.
        f->endpoints().setUserMessages({message(1, 200), message(3, 101)});
        QTRY_COMPARE(updated.size(), 2);
        QVERIFY(requests() >= 2);
        QCOMPARE(updated[0][0].toLongLong(), 1);
        QCOMPARE(updated[1][0].toLongLong(), 3);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed[0][0].toLongLong(), 2);
        QCOMPARE(added.size(), 2);

        // An empty list removes everything and is still reported.
        f->endpoints().setUserMessages({});
        QTRY_COMPARE(removed.size(), 3);
        const QByteArray emptyReport = "{\"items\":[]," + sessionPart() + "}";
        QTRY_VERIFY(!f->services->requests(AccountEndpoints::MessagesReceivedPath).isEmpty()
                    && f->services->requests(AccountEndpoints::MessagesReceivedPath).last().request.body
                           == emptyReport);
    }

    void messagesExpireOnTheClock()
    {
        LogCapture log;
        f->endpoints().setUserMessages({message(1, 100, start + 30), message(2, 100, start + 60)});
        auto receiver = makeReceiver();
        receiver->timing.poll = 1h; // the test asks itself
        // 30 s expire in 1.5 s: the second reply comes well before, however busy the machine.
        receiver->timing.expiryScale = 0.05;
        QSignalSpy added(receiver.get(), &UserMessagesReceiver::messageAdded);
        QSignalSpy updated(receiver.get(), &UserMessagesReceiver::messageUpdated);
        QSignalSpy removed(receiver.get(), &UserMessagesReceiver::messageRemoved);
        QElapsedTimer elapsed;
        elapsed.start();
        receiver->requestMessages();
        QTRY_COMPARE(added.size(), 2);

        // 10 s later the same list keeps the running timers; only the second message's new
        // expiry replaces its timer and counts as a change.
        clockMs += 10000;
        f->endpoints().setUserMessages({message(1, 100, start + 30), message(2, 100, start + 90)});
        receiver->requestMessages();
        QTRY_COMPARE(updated.size(), 1);
        QCOMPARE(updated[0][0].toLongLong(), 2);

        QTRY_COMPARE(removed.size(), 1);
        QCOMPARE(removed[0][0].toLongLong(), 1);
        // The first timer was kept: 30 s after the first reply, not after the second (Qt's
        // coarse timers may fire 5 % early).
        QVERIFY2(elapsed.elapsed() >= 1400, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(log.contains("[UserMessage] Message expired: #1", LogDebug));

        // A reply after the expiry ignores it without announcing it again.
        clockMs = (start + 31) * 1000;
        receiver->requestMessages();
        QTRY_VERIFY(log.contains(
            "[UserMessage] Ignore expired message: " + compact(message(1, 100, start + 30)).toStdString(), LogWarning));
        QCOMPARE(added.size(), 2);
        QCOMPARE(removed.size(), 1);
    }

    void expiriesTooFarAheadSetNoTimer_data()
    {
        QTest::addColumn<qint64>("expiry");
        QTest::newRow("beyond a timer") << start + 3 * 365 * 24 * 3600LL;
        QTest::newRow("beyond 100 ns ticks") << std::numeric_limits<qint64>::max() / 10000000 + 1;
        QTest::newRow("largest integer") << std::numeric_limits<qint64>::max();
    }
    void expiriesTooFarAheadSetNoTimer()
    {
        QFETCH(qint64, expiry);
        LogCapture log;
        f->endpoints().setUserMessages({message(7, 100, expiry)});
        auto receiver = makeReceiver();
        QSignalSpy added(receiver.get(), &UserMessagesReceiver::messageAdded);
        QSignalSpy removed(receiver.get(), &UserMessagesReceiver::messageRemoved);
        receiver->requestMessages();
        QTRY_COMPARE(added.size(), 1);
        QVERIFY(
            log.contains("[UserMessage] Not setting an expiration timer for message #7, interval too large", LogInfo));
        QVERIFY(nothingMoreArrives(removed));
    }

    void shownMessagesAreReportedInOneBatch()
    {
        f->endpoints().setUserMessages({message(1, 100), message(2, 200), message(3, 300)});
        auto receiver = makeReceiver();
        receiver->timing.poll = 1h;
        QSignalSpy added(receiver.get(), &UserMessagesReceiver::messageAdded);
        receiver->requestMessages();
        QTRY_COMPARE(added.size(), 3);

        LogCapture log;
        receiver->markMessageShown(3);
        receiver->markMessageShown(1);
        receiver->markMessageShown(3);
        receiver->markMessageShown(99); // no such message
        receiver->markMessageShown(2);
        QTRY_COMPARE(f->endpoints().shownReports().size(), 1);
        QVERIFY(log.contains("[UserMessage] Notify 3 messages shown", LogDebug));
        QTRY_VERIFY(!f->services->requests(AccountEndpoints::MessagesShownPath).isEmpty());
        const auto report = f->services->requests(AccountEndpoints::MessagesShownPath).first().request;
        QCOMPARE(report.body, "{\"items\":[{\"message_id\":1,\"timestamp\":100},{\"message_id\":2,\"timestamp\":200},"
                              "{\"message_id\":3,\"timestamp\":300}],"
                                  + sessionPart() + "}");
        QCOMPARE(report.header("X-Client-Name"), QByteArray("Quorvan-Windows/5"));

        // Signed out when the batch is due: nothing goes, the batch waits, later marks join it.
        // Each quiet period outlasts the batch's delay (100 ms).
        const auto oneReport = [&] { return f->endpoints().shownReports().size() == 1; };
        receiver->markMessageShown(1);
        FakeAppServices::current()->setAccount(nullptr);
        QVERIFY(staysTrue(oneReport, 300ms));
        receiver->markMessageShown(2);
        QVERIFY(staysTrue(oneReport, 300ms));
    }

    void messagesNotToShowAgain()
    {
        f->endpoints().setUserMessages({message(1, 100), message(2, 100)});
        auto receiver = makeReceiver();
        receiver->timing.poll = 1h;
        QSignalSpy added(receiver.get(), &UserMessagesReceiver::messageAdded);
        receiver->requestMessages();
        QTRY_COMPARE(added.size(), 2);
        receiver->dontShowMessageAnymore(2);
        receiver->dontShowMessageAnymore(5); // not current: remembered, not written
        QCOMPARE(f->storage->state.seen_user_message_ids.value().toString(), QString("[2]"));

        auto next = makeReceiver();
        QSignalSpy addedAgain(next.get(), &UserMessagesReceiver::messageAdded);
        next->requestMessages();
        QTRY_COMPARE(addedAgain.size(), 1);
        QCOMPARE(addedAgain[0][0].toLongLong(), 1);
    }

    void badRepliesChangeNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("line");
        // clang-format off
        QTest::newRow("not JSON") << "malformed" << "[UserMessage] Invalid reply";
        QTest::newRow("service error") << "500" << "[UserMessage] Request failed: ";
        // clang-format on
    }
    void badRepliesChangeNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, line);
        f->endpoints().setUserMessages({message(1, 100)});
        auto receiver = makeReceiver();
        receiver->timing.poll = 1h;
        QSignalSpy added(receiver.get(), &UserMessagesReceiver::messageAdded);
        QSignalSpy removed(receiver.get(), &UserMessagesReceiver::messageRemoved);
        receiver->requestMessages();
        QTRY_COMPARE(added.size(), 1);

        LogCapture log;
        f->services->addFault(AccountEndpoints::UserMessagesPath,
                              fault == "malformed" ? Fault::malformedJson(-1) : Fault::statusCode(500, -1));
        receiver->timing.service.budget = 1s; // a service that keeps failing is given up on
        receiver->requestMessages();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(line.toStdString()), 10000);
        QCOMPARE(removed.size(), 0);
        f->services->clearFaults();
    }

    void invalidMessagesAreSkipped()
    {
        f->endpoints().setUserMessages({message(1, 100), message(2, 100)});
        auto receiver = makeReceiver();
        receiver->timing.poll = 1h;
        QSignalSpy added(receiver.get(), &UserMessagesReceiver::messageAdded);
        QSignalSpy removed(receiver.get(), &UserMessagesReceiver::messageRemoved);
        receiver->requestMessages();
        QTRY_COMPARE(added.size(), 2);

        LogCapture log;
        f->endpoints().setUserMessages(
            {message(1, 100), QJsonObject{{"id", 2}, {"timestamp", -5}}, "text", message(3, 100)});
        receiver->requestMessages();
        QTRY_COMPARE(added.size(), 3);
        QVERIFY(log.contains("[UserMessage] Invalid message: {\"id\":2,\"timestamp\":-5}", LogWarning));
        QCOMPARE(removed.size(), 1); // the known message 2 is gone
        QCOMPARE(removed[0][0].toLongLong(), 2);
        // The second reply's report lists the valid messages only. Reports are told apart by
        // what they list: one that the test before sent may still arrive meanwhile.
        const auto reportedIds = [&] {
            QList<QList<qint64>> all;
            for (const QJsonObject &report : f->endpoints().receivedReports()) {
                QList<qint64> ids;
                for (const QJsonValue item : report.value("items").toArray())
                    ids << item.toObject().value("message_id").toInteger();
                all << ids;
            }
            return all;
        };
        QTRY_VERIFY2(reportedIds().contains(QList<qint64>{1, 3}), qPrintable(QString::number(reportedIds().size())));
    }

    // What the window shows must have the expected shape; anything else is dropped with a log
    // line, and the well-formed messages of the same reply still arrive.
    void malformedDisplayFieldsAreDropped_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<bool>("kept");
        const QJsonObject action{{"type", "no_action"}};
        QTest::newRow("picture message") << QJsonObject{{"type", "dialog"},
                                                        {"content_type", "image_url"},
                                                        {"content", "https://127.0.0.1:44343/a.png"},
                                                        {"content_action", action},
                                                        {"dismiss_action", action}}
                                         << true;
        QTest::newRow("type not a string") << QJsonObject{{"type", 3}} << false;
        QTest::newRow("content not a string") << QJsonObject{{"content", QJsonArray{"https://a/b.png"}}} << false;
        QTest::newRow("action a string") << QJsonObject{{"content_action", "no_action"}} << false;
        QTest::newRow("dismiss action null") << QJsonObject{{"dismiss_action", QJsonValue::Null}} << false;
        QTest::newRow("picture over http") << QJsonObject{{"content", "http://127.0.0.1/a.png"}} << false;
        QTest::newRow("picture from a file") << QJsonObject{{"content", "file:///etc/passwd"}} << false;
        QTest::newRow("id a string") << QJsonObject{{"id", "9"}} << false;
    }
    void malformedDisplayFieldsAreDropped()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(bool, kept);
        QJsonObject odd = message(9, 100);
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
            odd.insert(it.key(), it.value());
        f->endpoints().setUserMessages({odd, message(10, 100)});
        auto receiver = makeReceiver();
        receiver->timing.poll = 1h;
        QSignalSpy added(receiver.get(), &UserMessagesReceiver::messageAdded);
        LogCapture log;
        receiver->requestMessages();
        QTRY_COMPARE(added.size(), kept ? 2 : 1);
        QCOMPARE(added.last().at(0).toLongLong(), 10);
        QCOMPARE(log.contains("[UserMessage] Invalid message: " + compact(odd).toStdString(), LogWarning), !kept);
    }

    void noRequestWithoutAnAccount()
    {
        FakeAppServices::current()->setAccount(nullptr);
        auto receiver = makeReceiver();
        Q_EMIT FakeAppServices::current()->events()->mainScreenShown();
        // Longer than a poll (250 ms).
        QVERIFY(staysTrue([&] { return requests() == 0; }, 400ms));
    }
};

QUORVAN_FAKE_APP_TEST(tst_usermessagesreceiver, TestUserMessagesReceiver)
#include "tst_usermessagesreceiver.moc"
