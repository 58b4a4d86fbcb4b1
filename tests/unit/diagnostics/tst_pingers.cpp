#include "core/dnsmessage.h"
#include "diagnostics/dnspinger.h"
#include "diagnostics/icmppinger.h"
#include "diagnostics/probetargets.h"
#include "diagnostics/tcppinger.h"
#include "diagnostics/udppinger.h"
#include "platform/emulated/emulatedicmpecho.h"
#include "platform/linux/linuxicmpecho.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopbackdns.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

using namespace std::chrono_literals;
using platform::EmulatedIcmpEcho;
using platform::IcmpEcho;
using platform::ScopedBacking;
namespace icmpstatus = platform::icmpstatus;

Q_DECLARE_METATYPE(LoopbackDnsServer::Answer)

namespace {

// Every outcome a pinger reported, in order: "success" or "failed <code>".
struct Outcomes {
    explicit Outcomes(Pinger *pinger)
    {
        QObject::connect(pinger, &Pinger::success, pinger, [this](int) { list << QStringLiteral("success"); });
        QObject::connect(pinger, &Pinger::failed, pinger,
                         [this](QAbstractSocket::SocketError e) { list << QStringLiteral("failed %1").arg(int(e)); });
    }
    QStringList list;
};

QString failedWith(QAbstractSocket::SocketError e)
{
    return QStringLiteral("failed %1").arg(int(e));
}

// A loopback address of its own for each test run, so that well-known ports can be bound
// beside other tests.
QHostAddress freshLoopback()
{
    const quint32 host = QRandomGenerator::global()->bounded(1u << 20);
    return QHostAddress((127u << 24) | (host + 1024u));
}

// A listening socket whose accept queue is full: further SYNs are dropped, the connect stays
// silent.
struct SilentListener {
    SilentListener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(fd, 0) != 0)
            return;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
        port = ntohs(address.sin_port);
        for (int &filler : fillers) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), length);
        }
    }
    ~SilentListener()
    {
        for (int filler : fillers)
            ::close(filler);
        ::close(fd);
    }
    int fd = -1;
    int fillers[3] = {-1, -1, -1};
    quint16 port = 0;
};

} // namespace

class TestPingers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { log_threshold = 4; }

    // --- ICMP on the emulated echo ---

    void icmpFailuresBeforeSending_data()
    {
        QTest::addColumn<QHostAddress>("address");
        QTest::addColumn<int>("createError");
        QTest::addColumn<int>("sendError");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("null address") << QHostAddress() << 0 << 0 << int(QAbstractSocket::OperationError)
                                      << "IP-address is not specified or version is unknown";
        QTest::newRow("no socket") << QHostAddress(QHostAddress::LocalHost) << EPERM << 0
                                   << int(QAbstractSocket::OperationError) << "Cannot create ICMP-ping: error 1";
        QTest::newRow("no route") << QHostAddress(QHostAddress::LocalHost) << 0 << ENETUNREACH
                                  << int(QAbstractSocket::HostNotFoundError)
                                  << "The network location cannot be reached";
        QTest::newRow("send refused") << QHostAddress(QHostAddress::LocalHost) << 0 << EACCES
                                      << int(QAbstractSocket::OperationError) << "Cannot send ICMP-echo: error 13";
    }
    void icmpFailuresBeforeSending()
    {
        QFETCH(QHostAddress, address);
        QFETCH(int, createError);
        QFETCH(int, sendError);
        QFETCH(int, code);
        QFETCH(QString, text);
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        echo->createError = createError;
        echo->sendError = sendError;
        ScopedBacking<IcmpEcho> scope(echo);
        IcmpPinger pinger(nullptr);
        Outcomes outcomes(&pinger);
        pinger.ping(address, 1000ms);
        QCOMPARE(outcomes.list, QStringList{failedWith(QAbstractSocket::SocketError(code))});
        QCOMPARE(pinger.errorText(), text);
        drainPostedEvents();
        QCOMPARE(outcomes.list.size(), 1);
    }

    void icmpOutcomesFollowTheFirstReply()
    {
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        const QHostAddress target(QStringLiteral("198.51.100.7"));
        const QHostAddress router(QStringLiteral("192.0.2.1"));
        echo->hops[{target.toString(), 1}] = {icmpstatus::TtlExpiredTransit, router, 3, 0ms, false};
        echo->hops[{target.toString(), 2}] = {icmpstatus::Success, target, 9, 20ms, false};
        echo->hops[{target.toString(), 3}] = {icmpstatus::Success, {}, 0, 0ms, true};
        ScopedBacking<IcmpEcho> scope(echo);

        IcmpPinger pinger(nullptr);
        Outcomes outcomes(&pinger);
        QList<std::pair<int, std::optional<platform::IcmpEchoReply>>> records;
        connect(&pinger, &IcmpPinger::echoSendCompleted, this, [&](std::uint8_t ttl, void *data, uint size) {
            QCOMPARE(size, uint(96));
            records.append({ttl, platform::parseIcmpEchoRecord(data, size)});
            QCOMPARE(outcomes.list.size(), records.size() - 1); // the record comes before the outcome
        });
        QSignalSpy successes(&pinger, &Pinger::success);
        // Two in flight: the slower one started first.
        pinger.setTtl(2);
        pinger.ping(target, 1000ms);
        pinger.setTtl(1);
        pinger.ping(target, 1000ms);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 2, 5000);
        QCOMPARE(outcomes.list, (QStringList{failedWith(QAbstractSocket::NetworkError), QStringLiteral("success")}));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].first, 1);
        QVERIFY(records[0].second);
        QCOMPARE(records[0].second->sender, router);
        QCOMPARE(records[0].second->status, icmpstatus::TtlExpiredTransit);
        QCOMPARE(records[1].first, 2);
        QCOMPARE(successes.size(), 1);
        QCOMPARE(successes.first().first().toInt(), 9);

        pinger.setTtl(3);
        pinger.ping(target, 1000ms);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 3, 5000);
        QCOMPARE(outcomes.list.last(), failedWith(QAbstractSocket::SocketTimeoutError));
        QCOMPARE(records.size(), 3);
        QVERIFY(!records[2].second); // a record without reply

        QCOMPARE(echo->requests.size(), 3);
        QCOMPARE(echo->requests[0].ttl, 2);
    }

    void icmpRecordsRoundTripAndRefuseCutOnes()
    {
        const platform::IcmpEchoReply reply{icmpstatus::DestinationHostUnreachable,
                                            QHostAddress(QStringLiteral("2001:db8::1")), 77};
        const auto record = platform::makeIcmpEchoRecord(reply);
        const auto read = platform::parseIcmpEchoRecord(record.data(), record.size());
        QVERIFY(read);
        QCOMPARE(read->status, reply.status);
        QCOMPARE(read->sender, reply.sender);
        QCOMPARE(read->roundTripMs, 77);
        QVERIFY(!platform::parseIcmpEchoRecord(record.data(), 27));
        QVERIFY(!platform::parseIcmpEchoRecord(nullptr, 96));
    }

    // --- ICMP on the kernel ---

    void icmpToLoopback_data()
    {
        QTest::addColumn<QHostAddress>("address");
        QTest::addColumn<int>("kind");
        for (const auto &[name, kind] : {std::pair{"datagram", platform::IcmpSocketKind::Datagram},
                                         std::pair{"raw", platform::IcmpSocketKind::Raw}}) {
            QTest::addRow("%s 127.0.0.1", name) << QHostAddress(QHostAddress::LocalHost) << int(kind);
            QTest::addRow("%s ::1", name) << QHostAddress(QHostAddress::LocalHostIPv6) << int(kind);
        }
    }
    void icmpToLoopback()
    {
        QFETCH(QHostAddress, address);
        QFETCH(int, kind);
        ScopedBacking<IcmpEcho> scope(platform::makeLinuxIcmpEcho(platform::IcmpSocketKind(kind)));
        IcmpPinger pinger(nullptr);
        Outcomes outcomes(&pinger);
        QList<std::optional<platform::IcmpEchoReply>> records;
        connect(&pinger, &IcmpPinger::echoSendCompleted, this, [&](std::uint8_t, void *data, uint size) {
            records.append(platform::parseIcmpEchoRecord(data, size));
        });
        pinger.ping(address, 2000ms);
        if (outcomes.list == QStringList{failedWith(QAbstractSocket::OperationError)}
            && pinger.errorText().startsWith(QStringLiteral("Cannot create ICMP-ping")))
            QSKIP(qPrintable(QStringLiteral("this process may not open such ICMP sockets: ") + pinger.errorText()));
        pinger.ping(address, 2000ms);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 2, 5000);
        QCOMPARE(outcomes.list, (QStringList{QStringLiteral("success"), QStringLiteral("success")}));
        QCOMPARE(records.size(), 2);
        QVERIFY(records[0]);
        QCOMPARE(records[0]->sender, address);
    }

    // --- TCP ---

    void tcpToOnePort_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QString>("outcome");
        // clang-format off
        QTest::newRow("answered") << "listening" << "success";
        QTest::newRow("refused") << "closed" << failedWith(QAbstractSocket::ConnectionRefusedError);
        QTest::newRow("silent") << "full" << failedWith(QAbstractSocket::SocketTimeoutError);
        // clang-format on
    }
    void tcpToOnePort()
    {
        QFETCH(QString, peer);
        QFETCH(QString, outcome);
        QTcpServer server;
        SilentListener silent;
        quint16 port = 0;
        if (peer == QLatin1String("listening")) {
            QVERIFY(server.listen(QHostAddress::LocalHost));
            port = server.serverPort();
        } else if (peer == QLatin1String("closed")) {
            QVERIFY(server.listen(QHostAddress::LocalHost));
            port = server.serverPort();
            server.close();
        } else {
            QVERIFY2(silent.port != 0, "no listening socket could be made");
            port = silent.port;
        }
        TcpPinger pinger(port, nullptr);
        Outcomes outcomes(&pinger);
        QSignalSpy found(&pinger, &TcpPinger::openPortFound);
        pinger.ping(QHostAddress(QHostAddress::LocalHost), 300ms);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 1, 5000);
        QCOMPARE(outcomes.list.first(), outcome);
        // No second outcome from the probe's remaining events.
        QVERIFY(staysTrue([&] { return outcomes.list.size() == 1; }, 400ms));
        QCOMPARE(outcomes.list.size(), 1);
        QCOMPARE(found.size(), 0);
    }

    void tcpRaceKeepsTheFirstPortThatAnswers()
    {
        const QHostAddress host = freshLoopback();
        QTcpServer https;
        if (!https.listen(host, 443))
            QSKIP("port 443 of a loopback address cannot be bound here");
        TcpPinger pinger(nullptr);
        Outcomes outcomes(&pinger);
        QSignalSpy found(&pinger, &TcpPinger::openPortFound);
        LogCapture log;
        // 80 and 853 refuse: the race still ends in the port that serves.
        pinger.ping(host, 2000ms);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 1, 5000);
        QCOMPARE(outcomes.list.first(), QStringLiteral("success"));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().first().value<std::uint16_t>(), std::uint16_t(443));
        QCOMPARE(pinger.port(), std::uint16_t(443));
        QVERIFY(log.contains("[TcpPing] host " + host.toString().toStdString() + ", port found: 443", 4));

        pinger.ping(host, 2000ms);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 2, 5000);
        QCOMPARE(outcomes.list.last(), QStringLiteral("success"));
        QCOMPARE(found.size(), 1);

        https.close();
        pinger.setPort(0);
        pinger.ping(host, 2000ms); // every raced port refuses now
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 3, 5000);
        QCOMPARE(outcomes.list.last(), failedWith(QAbstractSocket::ConnectionRefusedError));
        QCOMPARE(pinger.port(), std::uint16_t(0));
    }

    // --- UDP ---

    void udpOutcomes_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QString>("outcome");
        // clang-format off
        QTest::newRow("answered") << "answers" << "success";
        QTest::newRow("silent") << "silent" << failedWith(QAbstractSocket::SocketTimeoutError);
        QTest::newRow("late") << "late" << failedWith(QAbstractSocket::SocketTimeoutError);
        QTest::newRow("foreign sender") << "other port" << failedWith(QAbstractSocket::SocketTimeoutError);
        // clang-format on
    }
    void udpOutcomes()
    {
        QFETCH(QString, peer);
        QFETCH(QString, outcome);
        UdpPongPeer server;
        server.reply = [&peer](const QByteArray &ping) {
            return peer == QLatin1String("silent") ? QByteArray() : ping;
        };
        server.fromOtherPort = peer == QLatin1String("other port");
        if (peer == QLatin1String("late"))
            server.delay = 400ms;
        UdpPinger pinger(server.port(), nullptr);
        pinger.payload = QByteArrayLiteral("probe");
        Outcomes outcomes(&pinger);
        pinger.ping(QHostAddress(QHostAddress::LocalHost), 200ms);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 1, 5000);
        QCOMPARE(outcomes.list.first(), outcome);
        QTRY_COMPARE_WITH_TIMEOUT(server.pings.size(), 1, 5000);
        QCOMPARE(server.pings.first(), QByteArrayLiteral("probe"));
        // A late answer finds no probe.
        QVERIFY(staysTrue([&] { return outcomes.list.size() == 1; }, 500ms));
        QCOMPARE(outcomes.list.size(), 1);
    }

    void udpLateAnswerDoesNotCountForTheNextProbe()
    {
        UdpPongPeer server;
        int count = 0;
        server.reply = [&count](const QByteArray &ping) { return ++count == 1 ? QByteArray() : ping; };
        UdpPinger pinger(server.port(), nullptr);
        Outcomes outcomes(&pinger);
        pinger.ping(QHostAddress(QHostAddress::LocalHost), 100ms);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 1, 5000);
        pinger.ping(QHostAddress(QHostAddress::LocalHost), 2000ms);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 2, 5000);
        QCOMPARE(outcomes.list,
                 (QStringList{failedWith(QAbstractSocket::SocketTimeoutError), QStringLiteral("success")}));
    }

    void bridgePongs_data()
    {
        QTest::addColumn<QByteArray>("pong");
        QTest::addColumn<QString>("logged");
        const QByteArray good = UdpPongPeer::pong(1);
        QTest::newRow("pong") << good << QString();
        QTest::newRow("11 bytes") << good.left(11) << "[UdpPing] Length mismatch";
        QTest::newRow("13 bytes") << good + '\0' << "[UdpPing] Length mismatch";
        QByteArray echoed = good;
        echoed[7] = 0x01;
        QTest::newRow("echoed ping") << echoed << "[UdpPing] Not a valid pong message";
        QTest::newRow("stale sequence") << UdpPongPeer::pong(0) << "[UdpPing] Invalid pong sequence: expected 1, got 0";
    }
    void bridgePongs()
    {
        QFETCH(QByteArray, pong);
        QFETCH(QString, logged);
        UdpPongPeer server;
        server.reply = [pong](const QByteArray &) { return pong; };
        UdpBridgePinger pinger(server.port(), nullptr);
        Outcomes outcomes(&pinger);
        LogCapture log;
        pinger.ping(QHostAddress(QHostAddress::LocalHost), 300ms);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 1, 5000);
        QCOMPARE(outcomes.list.first(),
                 logged.isEmpty() ? QStringLiteral("success") : failedWith(QAbstractSocket::SocketTimeoutError));
        QCOMPARE(server.pings.size(), 1);
        QCOMPARE(server.pings.first(), UdpBridgePinger::message(1));
        if (!logged.isEmpty())
            QVERIFY2(log.contains(logged.toStdString(), 4), qPrintable(log.texts().join('\n')));
    }

    void bridgeSequenceWrapsAfter255()
    {
        UdpPongPeer server;
        UdpBridgePinger pinger(server.port(), nullptr);
        Outcomes outcomes(&pinger);
        for (int i = 1; i <= 256; ++i) {
            pinger.ping(QHostAddress(QHostAddress::LocalHost), 2000ms);
            QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), i, 5000);
        }
        QCOMPARE(outcomes.list.count(QStringLiteral("success")), 256);
        QCOMPARE(server.pings.size(), 256);
        QCOMPARE(quint8(server.pings[254][11]), quint8(255));
        QCOMPARE(quint8(server.pings[255][11]), quint8(0));
    }

    // --- DNS ---

    void dnsOutcomes_data()
    {
        QTest::addColumn<LoopbackDnsServer::Answer>("answer");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("hasIpRecords");
        using A = LoopbackDnsServer::Answer;
        QTest::newRow("A") << A::A << "success" << true;
        QTest::newRow("AAAA") << A::Aaaa << "success" << true;
        QTest::newRow("CNAME and A, names written out") << A::CnameThenA << "success" << true;
        QTest::newRow("CNAME and A, compressed") << A::CnameThenACompressed << "success" << true;
        QTest::newRow("CNAME only") << A::CnameOnly << "success" << false;
        QTest::newRow("NXDOMAIN") << A::NameError << "success" << false;
        QTest::newRow("header only") << A::HeaderOnly << "success" << false;
        QTest::newRow("silence") << A::Silence << failedWith(QAbstractSocket::SocketTimeoutError) << false;
        QTest::newRow("foreign sender") << A::ForeignSender << failedWith(QAbstractSocket::SocketTimeoutError) << false;
    }
    void dnsOutcomes()
    {
        QFETCH(LoopbackDnsServer::Answer, answer);
        QFETCH(QString, outcome);
        QFETCH(bool, hasIpRecords);
        LoopbackDnsServer server;
        QVERIFY(server.isListening());
        server.answer = answer;
        DnsPinger pinger(nullptr);
        pinger.setServerPort(server.port());
        pinger.setDetailedReplies(true);
        Outcomes outcomes(&pinger);
        QSignalSpy replies(&pinger, &DnsPinger::dnsReply);
        pinger.ping(server.address(), 300ms);
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.list.size(), 1, 5000);
        QCOMPARE(outcomes.list.first(), outcome);
        QCOMPARE(replies.size(), outcome == QLatin1String("success") ? 1 : 0);
        if (!replies.isEmpty()) {
            QCOMPARE(replies.first().at(0).value<QHostAddress>(), server.address());
            QCOMPARE(replies.first().at(1).toBool(), hasIpRecords);
        }
        QCOMPARE(server.queries.size(), 1);
        QCOMPARE(server.queries.first().mid(2), dns::make_query(probetargets::dnsPingDomain(), 0).mid(2));
    }

    void dnsAnswersEndOnlyTheirOwnProbe()
    {
        LoopbackDnsServer fast;
        LoopbackDnsServer slow(QHostAddress(QStringLiteral("127.0.0.2")), fast.port());
        if (!slow.isListening())
            QSKIP("127.0.0.2 cannot be bound here");
        slow.delay = 700ms;
        DnsPinger pinger(nullptr);
        pinger.setServerPort(fast.port());
        QSignalSpy successes(&pinger, &Pinger::success);
        QSignalSpy failures(&pinger, &Pinger::failed);
        // The fast server's answer ends only its own probe; the slow one answers too late.
        pinger.ping(slow.address(), 400ms);
        pinger.ping(fast.address(), 400ms);
        QTRY_COMPARE_WITH_TIMEOUT(successes.size() + failures.size(), 2, 5000);
        QCOMPARE(successes.size(), 1);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(slow.queries.size(), 1);
        // The late answer ends nothing more.
        QVERIFY(staysTrue([&] { return successes.size() + failures.size() == 2; }, 500ms));
        QCOMPARE(successes.size() + failures.size(), 2);
    }

    void dnsResponseReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("hasIpRecords");
        const QByteArray query = dns::make_query(QStringLiteral("www.example.org"), 0x1234);
        QTest::newRow("query itself") << query << -1 << false;
        QTest::newRow("11 bytes") << LoopbackDnsServer::respond(query, LoopbackDnsServer::Answer::HeaderOnly).left(11)
                                  << -1 << false;
        QByteArray answer = LoopbackDnsServer::respond(query, LoopbackDnsServer::Answer::A);
        QTest::newRow("A") << answer << 0x1234 << true;
        QTest::newRow("A cut in its data") << answer.left(answer.size() - 1) << 0x1234 << false;
        QByteArray notify = answer;
        notify[2] = char(0x80 | (4 << 3)); // opcode 4
        QTest::newRow("other opcode") << notify << -1 << true;
        QByteArray looping = LoopbackDnsServer::respond(query, LoopbackDnsServer::Answer::CnameThenA);
        QTest::newRow("names written out") << looping << 0x1234 << true;
        QByteArray reserved = answer;
        reserved[answer.size() - 16] = char(0x80); // a reserved label kind as the answer's name
        QTest::newRow("reserved label kind") << reserved << 0x1234 << false;
    }
    void dnsResponseReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, id);
        QFETCH(bool, hasIpRecords);
        const auto read = dns::response_id(bytes);
        QCOMPARE(read ? int(*read) : -1, id);
        QCOMPARE(dns::has_ip_records(bytes), hasIpRecords);
    }
};

QUORVAN_TEST_GUILESS(tst_pingers, TestPingers)
#include "tst_pingers.moc"
