#include "platform/connectiontables.h"
#include "platform/emulated/emulatedconnectiontables.h"
#include "platform/lasterror.h"
#include "platform/linux/procnetlines.h"
#include "tests/support/testgroup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using Row = ConnectionTables::Row;
using Family = ConnectionTables::Family;
using Protocol = ConnectionTables::Protocol;
using TcpState = ConnectionTables::TcpState;

namespace {

std::array<std::uint8_t, 16> address(const char *text)
{
    std::array<std::uint8_t, 16> bytes{};
    if (::inet_pton(AF_INET, text, bytes.data()) != 1)
        ::inet_pton(AF_INET6, text, bytes.data());
    return bytes;
}

const Row *findRow(const std::vector<Row> &rows, std::uint16_t localPort, std::uint16_t remotePort)
{
    for (const Row &row : rows) {
        if (row.localPort == localPort && row.remotePort == remotePort)
            return &row;
    }
    return nullptr;
}

} // namespace

class TestConnectionTables : public QObject {
    Q_OBJECT

    std::shared_ptr<ConnectionTables> tables = DefaultBacking<ConnectionTables>::create();

private Q_SLOTS:
    void socketLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("local");
        QTest::addColumn<int>("localPort");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<int>("remotePort");
        QTest::addColumn<int>("state");
        QTest::addColumn<qulonglong>("inode");
        // Addresses as this (little-endian) machine's kernel prints them.
        // clang-format off
        QTest::newRow("ipv4 listener")
            << QByteArray("   0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 "
                          "5129 1 00000000f288a3b3 100 0 0 10 0")
            << false << true << "127.0.0.1" << 8080 << "0.0.0.0" << 0 << 10 << 5129ull;
        QTest::newRow("ipv4 established, lower case")
            << QByteArray("  12: 0a0200c0:c350 07643dc6:1e61 01 00000000:00000000 02:000a3f2c 00000000     0        0 "
                          "98765 2 0000000000000000 20 4 30 10 -1")
            << false << true << "192.0.2.10" << 50000 << "198.61.100.7" << 7777 << 1 << 98765ull;
        QTest::newRow("ipv6")
            << QByteArray("   3: 00000000000000000000000001000000:0050 0000000000000000FFFF00000100007F:D431 01 "
                          "00000000:00000000 00:00000000 00000000  1000        0 4242 1 0000000000000000 20 0 0 10 0")
            << true << true << "::1" << 80 << "::ffff:127.0.0.1" << 54321 << 1 << 4242ull;
        QTest::newRow("time-wait without inode")
            << QByteArray("   1: 0100007F:1F90 0100007F:C350 06 00000000:00000000 03:00001000 00000000     0        0 0 "
                          "3 0000000000000000")
            << false << true << "127.0.0.1" << 8080 << "127.0.0.1" << 50000 << 6 << 0ull;
        // clang-format on
        const QByteArray good =
            "   0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000  0 5129";
        QTest::newRow("heading") << QByteArray("  sl  local_address rem_address   st tx_queue rx_queue tr tm->when "
                                               "retrnsmt   uid  timeout inode")
                                 << false << false << "" << 0 << "" << 0 << 0 << 0ull;
        QTest::newRow("empty") << QByteArray() << false << false << "" << 0 << "" << 0 << 0 << 0ull;
        QTest::newRow("cut before inode")
            << good.left(good.size() - 5) << false << false << "" << 0 << "" << 0 << 0 << 0ull;
        QTest::newRow("ipv4 line read as ipv6") << good << true << false << "" << 0 << "" << 0 << 0 << 0ull;
        QTest::newRow("not hex") << QByteArray(good).replace("0100007F", "0100007G") << false << false << "" << 0 << ""
                                 << 0 << 0 << 0ull;
        QTest::newRow("short port") << QByteArray(good).replace(":1F90", ":F90") << false << false << "" << 0 << "" << 0
                                    << 0 << 0ull;
        QTest::newRow("inode overflows") << QByteArray(good).replace("5129", "99999999999999999999999") << false
                                         << false << "" << 0 << "" << 0 << 0 << 0ull;
        QTest::newRow("no slot colon") << QByteArray(good).replace("   0:", "   0 ") << false << false << "" << 0 << ""
                                       << 0 << 0 << 0ull;
    }

    void socketLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, ipv6);
        QFETCH(bool, ok);
        const auto parsed =
            procnet::parseSocketLine(std::string_view(line.constData(), std::size_t(line.size())), ipv6);
        QCOMPARE(parsed.has_value(), ok);
        if (!ok)
            return;
        QFETCH(QString, local);
        QFETCH(QString, remote);
        if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
            QSKIP("the lines are written as a little-endian kernel prints them");
        QVERIFY(parsed->localAddress == address(local.toLatin1().constData()));
        QVERIFY(parsed->remoteAddress == address(remote.toLatin1().constData()));
        QTEST(int(parsed->localPort), "localPort");
        QTEST(int(parsed->remotePort), "remotePort");
        QTEST(int(parsed->state), "state");
        QTEST(qulonglong(parsed->inode), "inode");
    }

    void statAndLinks()
    {
        using procnet::parseSocketLink;
        using procnet::parseStatStartTime;
        const std::string stat = "4242 (a (b) c) S 1 4242 4242 0 -1 4194560 100 0 0 0 5 3 0 0 20 0 1 0 123456 1000 50";
        QCOMPARE(parseStatStartTime(stat).value_or(0), std::uint64_t(123456));
        QVERIFY(!parseStatStartTime("4242 (game) S 1 2 3"));
        QVERIFY(!parseStatStartTime("no parentheses 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21"));
        QCOMPARE(parseSocketLink("socket:[5129]").value_or(0), std::uint64_t(5129));
        QVERIFY(!parseSocketLink("pipe:[5129]"));
        QVERIFY(!parseSocketLink("socket:[]"));
        QVERIFY(!parseSocketLink("socket:[12x]"));
    }

    void ownSocketsAreListedWithThisProcess()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, listener.serverPort());
        QVERIFY(client.waitForConnected(5000));
        QVERIFY(listener.waitForNewConnection(5000));
        QUdpSocket wildcard;
        QVERIFY(wildcard.bind(QHostAddress::AnyIPv4, 0));

        const auto rows = tables->read(Protocol::Tcp, Family::IPv4);
        QVERIFY(rows);
        const Row *listening = findRow(*rows, listener.serverPort(), 0);
        QVERIFY(listening);
        QCOMPARE(listening->state, TcpState::Listen);
        QCOMPARE(listening->pid, std::uint32_t(::getpid()));
        const Row *outgoing = findRow(*rows, client.localPort(), listener.serverPort());
        QVERIFY(outgoing);
        QCOMPARE(outgoing->state, TcpState::Established);
        QCOMPARE(outgoing->pid, std::uint32_t(::getpid()));
        QVERIFY(outgoing->localAddress == address("127.0.0.1"));
        QVERIFY(outgoing->remoteAddress == address("127.0.0.1"));

        const auto udpRows = tables->read(Protocol::Udp, Family::IPv4);
        QVERIFY(udpRows);
        const Row *udp = findRow(*udpRows, wildcard.localPort(), 0);
        QVERIFY(udp);
        QVERIFY(udp->localAddress == address("0.0.0.0"));
        QCOMPARE(udp->pid, std::uint32_t(::getpid()));
    }

    // Our own descriptors are looked through first: a socket only another process holds must
    // still be found in that process.
    void anotherProcessesSocketIsListedWithThatProcess()
    {
        int ready[2];
        int release[2];
        QVERIFY(::pipe(ready) == 0 && ::pipe(release) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(release[1]);
            ::close(ready[0]);
            const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in where{};
            where.sin_family = AF_INET;
            where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof where;
            std::uint16_t port = 0;
            if (listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr *>(&where), sizeof where) == 0
                && ::listen(listener, 1) == 0
                && ::getsockname(listener, reinterpret_cast<sockaddr *>(&where), &length) == 0)
                port = ntohs(where.sin_port);
            (void)!::write(ready[1], &port, sizeof port);
            char done;
            (void)!::read(release[0], &done, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        std::uint16_t port = 0;
        const bool told = ::read(ready[0], &port, sizeof port) == sizeof port;
        QTcpServer own;
        const bool listening = own.listen(QHostAddress::LocalHost);
        const auto rows = told && port != 0 && listening ? tables->read(Protocol::Tcp, Family::IPv4) : std::nullopt;
        ::close(release[1]);
        ::close(ready[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(told && port != 0 && listening);
        QVERIFY(rows);
        const Row *theirs = findRow(*rows, port, 0);
        QVERIFY(theirs);
        QCOMPARE(theirs->pid, std::uint32_t(child));
        const Row *ours = findRow(*rows, own.serverPort(), 0);
        QVERIFY(ours);
        QCOMPARE(ours->pid, std::uint32_t(::getpid()));
    }

    void mappedRowsCountAsIpv4()
    {
        QTcpServer dualStack;
        QVERIFY(dualStack.listen(QHostAddress::Any));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, dualStack.serverPort());
        QVERIFY(client.waitForConnected(5000));
        QVERIFY(dualStack.waitForNewConnection(5000));
        // The accepted socket is an IPv6 one carrying IPv4.
        const auto v4 = tables->read(Protocol::Tcp, Family::IPv4);
        QVERIFY(v4);
        const Row *accepted = findRow(*v4, dualStack.serverPort(), client.localPort());
        QVERIFY(accepted);
        QCOMPARE(accepted->family, Family::IPv4);
        QVERIFY(accepted->remoteAddress == address("127.0.0.1"));
        QCOMPARE(accepted->pid, std::uint32_t(::getpid()));
        const auto v6 = tables->read(Protocol::Tcp, Family::IPv6);
        QVERIFY(v6);
        QVERIFY(!findRow(*v6, dualStack.serverPort(), client.localPort()));
        // The dual-stack listener itself, bound to ::, stays an IPv6 socket.
        QVERIFY(findRow(*v6, dualStack.serverPort(), 0));
    }

    void ipv6Loopback()
    {
        QTcpServer listener;
        if (!listener.listen(QHostAddress::LocalHostIPv6))
            QSKIP("no IPv6 loopback here");
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHostIPv6, listener.serverPort());
        QVERIFY(client.waitForConnected(5000));
        const auto rows = tables->read(Protocol::Tcp, Family::IPv6);
        QVERIFY(rows);
        const Row *row = findRow(*rows, client.localPort(), listener.serverPort());
        QVERIFY(row);
        QCOMPARE(row->family, Family::IPv6);
        QVERIFY(row->localAddress == address("::1"));
        QCOMPARE(row->pid, std::uint32_t(::getpid()));
    }

    void processFacts()
    {
        const auto self = tables->ownerName(std::uint32_t(::getpid()));
        QCOMPARE(self.status, ConnectionTables::OwnerName::Status::Found);
        QCOMPARE(QString::fromStdWString(self.fileName), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        const auto start = tables->startTime(std::uint32_t(::getpid()));
        QVERIFY(start);
        QCOMPARE(tables->startTime(std::uint32_t(::getpid())), start);
        // Beyond the largest pid the kernel hands out.
        QCOMPARE(tables->ownerName(4194305).status, ConnectionTables::OwnerName::Status::Unknown);
        QVERIFY(!tables->startTime(4194305));
    }

    void resetsAConnection_data()
    {
        QTest::addColumn<bool>("dualStack");
        QTest::newRow("ipv4") << false;
        QTest::newRow("ipv6 socket carrying ipv4") << true;
    }

    void resetsAConnection()
    {
        QFETCH(bool, dualStack);
        QTcpServer listener;
        QVERIFY(listener.listen(dualStack ? QHostAddress::Any : QHostAddress::LocalHost));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, listener.serverPort());
        QVERIFY(client.waitForConnected(5000));
        QVERIFY(listener.waitForNewConnection(5000));
        QTcpSocket *accepted = listener.nextPendingConnection();
        QVERIFY(accepted);
        const auto rows = tables->read(Protocol::Tcp, Family::IPv4);
        QVERIFY(rows);
        const Row *row = findRow(*rows, listener.serverPort(), client.localPort());
        QVERIFY(row);
        const std::uint32_t result = tables->deleteTcpEntry(*row);
        if (result == ErrorAccessDenied)
            QSKIP("resetting a connection needs CAP_NET_ADMIN");
        if (result == fromErrno(EOPNOTSUPP))
            QSKIP("this kernel cannot destroy sockets (CONFIG_INET_DIAG_DESTROY)");
        QCOMPARE(result, ErrorSuccess);
        // The accepted side is aborted; its peer hears the reset.
        QTRY_VERIFY_WITH_TIMEOUT(client.state() == QAbstractSocket::UnconnectedState, 5000);
        QCOMPARE(client.error(), QAbstractSocket::RemoteHostClosedError);
        const auto after = tables->read(Protocol::Tcp, Family::IPv4);
        QVERIFY(after);
        const Row *gone = findRow(*after, listener.serverPort(), client.localPort());
        QVERIFY(!gone || gone->state != TcpState::Established);
    }

    void resetOfAnUnknownConnectionFails()
    {
        Row row;
        row.localAddress = address("127.0.0.1");
        row.remoteAddress = address("127.0.0.1");
        row.localPort = 1;
        row.remotePort = 1;
        row.pid = static_cast<std::uint32_t>(::getpid());
        const std::uint32_t result = tables->deleteTcpEntry(row);
        QVERIFY(result != ErrorSuccess);
        QCOMPARE(lastError(), result);
    }

    void resetOfAnotherProgramsConnectionIsOnlyRecorded()
    {
        // The first process is no descendant of this one: nothing is sent to the kernel, so even
        // a connection that does not exist counts as reset.
        Row row;
        row.localAddress = address("127.0.0.1");
        row.remoteAddress = address("127.0.0.1");
        row.localPort = 1;
        row.remotePort = 1;
        row.pid = 1;
        QCOMPARE(tables->deleteTcpEntry(row), ErrorSuccess);
        QCOMPARE(lastError(), ErrorSuccess);
    }

    void emulatedTables()
    {
        EmulatedConnectionTables emulated;
        emulated.rows[{Protocol::Tcp, Family::IPv4}] = {
            EmulatedConnectionTables::makeRow("192.0.2.1", 1000, "198.51.100.1", 80, 7)};
        emulated.processes[7] = {L"game.exe", true, 3};
        QCOMPARE(emulated.ownerName(7).status, ConnectionTables::OwnerName::Status::Denied);
        QCOMPARE(emulated.startTime(7).value_or(0), std::uint64_t(3));
        const Row row = emulated.read(Protocol::Tcp, Family::IPv4)->at(0);
        emulated.deleteResult = ErrorAccessDenied;
        QCOMPARE(emulated.deleteTcpEntry(row), ErrorAccessDenied);
        QCOMPARE(emulated.read(Protocol::Tcp, Family::IPv4)->size(), std::size_t(1));
        emulated.deleteResult = ErrorSuccess;
        QCOMPARE(emulated.deleteTcpEntry(row), ErrorSuccess);
        QVERIFY(emulated.read(Protocol::Tcp, Family::IPv4)->empty());
        QCOMPARE(emulated.deletes.size(), std::size_t(2));
        emulated.readFailure = ErrorInvalidData;
        QVERIFY(!emulated.read(Protocol::Udp, Family::IPv6));
        QCOMPARE(lastError(), ErrorInvalidData);
    }
};

QUORVAN_TEST_GUILESS(tst_connectiontables, TestConnectionTables)
#include "tst_connectiontables.moc"
