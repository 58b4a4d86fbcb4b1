#include "platform/emulated/emulatednamedmutexes.h"
#include "platform/emulated/recordingcom.h"
#include "platform/lasterror.h"
#include "system/comforthread.h"
#include "system/namedmutex.h"
#include "system/nativeapi.h"
#include "system/winapierror.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <array>
#include <cerrno>
#include <memory>
#include <thread>

using namespace platform;

namespace {
// The reset's key of a connection over ::1 between two ports: two socket addresses of 28 bytes
// (family 23 and the flow information little-endian, the port in network order, the address,
// the scope id).
std::array<std::uint8_t, 56> ipv6Key(std::uint16_t localPort, std::uint16_t remotePort)
{
    std::array<std::uint8_t, 56> key{};
    for (const auto &[at, port] : {std::pair<std::size_t, std::uint16_t>{0, localPort}, {28, remotePort}}) {
        key[at] = 23;
        key[at + 2] = static_cast<std::uint8_t>(port >> 8);
        key[at + 3] = static_cast<std::uint8_t>(port);
        key[at + 8 + 15] = 1; // ::1
    }
    return key;
}
} // namespace

class TestSystemPrimitives : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void winApiErrorCarriesTheLastError_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("access denied") << quint32(5) << "Failed to increase process priority (error 5)";
        QTest::newRow("unsigned") << quint32(0x80070005u) << "Failed to increase process priority (error 2147942405)";
        QTest::newRow("zero") << quint32(0) << "Failed to increase process priority (error 0)";
    }
    void winApiErrorCarriesTheLastError()
    {
        QFETCH(quint32, code);
        QFETCH(QString, text);
        setLastError(code);
        const WinApiError error("Failed to increase process priority");
        QCOMPARE(error.code, code);
        const WinApiError copy = error;
        const std::exception &base = copy;
        QCOMPARE(QString(base.what()), text);
        QCOMPARE(copy.code, code);
    }

    void comIsInitialisedOncePerThread()
    {
        auto com = std::make_shared<RecordingCom>();
        ScopedBacking<Com> scope(com);
        std::thread([&] {
            initComForThread();
            initComForThread();
        }).join();
        QCOMPARE(com->calls().size(), std::size_t(1));

        // A thread already in the other apartment counts as initialised.
        com->queueResult(RPC_E_ChangedMode);
        std::thread([&] {
            initComForThread();
            initComForThread();
        }).join();
        QCOMPARE(com->calls().size(), std::size_t(2));
    }

    void failedComInitialisationIsRetried()
    {
        auto com = std::make_shared<RecordingCom>();
        ScopedBacking<Com> scope(com);
        com->queueResult(static_cast<std::int32_t>(0x8007000Eu));
        std::thread([&] {
            try {
                initComForThread();
                QFAIL("no exception");
            } catch (const std::runtime_error &e) {
                QCOMPARE(QString(e.what()), QStringLiteral("Cannot initialize COM-library (error -2147024882)"));
            }
            initComForThread();
        }).join();
        QCOMPARE(com->calls().size(), std::size_t(2));
    }

    // The IPv6 connection reset is there: it takes only the reset of a TCP connection, keyed by
    // its two ends, and resets the connection of those ends.
    void theIpv6ConnectionResetIsThere()
    {
        NativeApi::resetForTests();
        const NativeApi api;
        QVERIFY(api.NsiSetAllParameters);
        QTcpServer listener;
        if (!listener.listen(QHostAddress::LocalHostIPv6))
            QSKIP("no IPv6 loopback here");
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHostIPv6, listener.serverPort());
        QVERIFY(client.waitForConnected(5000));
        QVERIFY(listener.waitForNewConnection(5000));
        std::unique_ptr<QTcpSocket> accepted(listener.nextPendingConnection());
        QVERIFY(accepted);
        const auto key = ipv6Key(client.localPort(), listener.serverPort());
        const auto *module = NpiMsTcpModuleId.data();
        const auto reset = [&](std::uint32_t store, std::uint32_t action, const void *id, std::uint32_t object,
                               const std::array<std::uint8_t, 56> &k, std::uint32_t size) {
            return api.NsiSetAllParameters(store, action, id, object, k.data(), size);
        };
        const std::array<std::uint8_t, 24> otherModule{};
        QCOMPARE(reset(2, 2, module, 16, key, 56), ErrorInvalidParameter);
        QCOMPARE(reset(1, 1, module, 16, key, 56), ErrorInvalidParameter);
        QCOMPARE(reset(1, 2, otherModule.data(), 16, key, 56), ErrorInvalidParameter);
        QCOMPARE(reset(1, 2, module, 15, key, 56), ErrorInvalidParameter);
        QCOMPARE(reset(1, 2, module, 16, key, 28), ErrorInvalidParameter);
        QCOMPARE(reset(1, 2, module, 16, ipv6Key(client.localPort(), 1), 56), ErrorFileNotFound);
        const std::uint32_t result = reset(1, 2, module, 16, key, 56);
        if (result == ErrorAccessDenied)
            QSKIP("resetting a connection needs CAP_NET_ADMIN");
        if (result == fromErrno(EOPNOTSUPP))
            QSKIP("this kernel cannot destroy sockets (CONFIG_INET_DIAG_DESTROY)");
        QCOMPARE(result, ErrorSuccess);
        QTRY_VERIFY_WITH_TIMEOUT(client.state() == QAbstractSocket::UnconnectedState, 5000);
    }

    void nativeEntryPointsAreAbsentHere()
    {
        NativeApi::resetForTests();
        const NativeApi api;
        QVERIFY(!api.NtQuerySystemInformation);
        QVERIFY(!api.DnsFlushResolverCache);
        QVERIFY(!api.SetThreadErrorMode);
        // The memory cleaner's entry point is there, records and changes nothing.
        QVERIFY(api.NtSetSystemInformation);
        std::uint32_t command[2] = {3, 4};
        QCOMPARE(api.NtSetSystemInformation(80, command, 4), platform::StatusSuccess);
    }

    void secondHolderDoesNotOwn()
    {
        // Once over the stand-in, once over the real lock files.
        for (bool emulated : {true, false}) {
            TempDataDir home;
            std::unique_ptr<ScopedBacking<NamedMutexes>> scope;
            if (emulated)
                scope = std::make_unique<ScopedBacking<NamedMutexes>>(std::make_shared<EmulatedNamedMutexes>());
            const std::wstring name = L"Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}";
            NamedMutex first(name);
            QVERIFY(first.hasHandle());
            QVERIFY(first.isOwned());
            {
                NamedMutex second(name);
                QVERIFY(second.hasHandle());
                QVERIFY(!second.isOwned());
                second.release();
                second.release();
            }
            // The second holder going away leaves the first in charge.
            NamedMutex third(name);
            QVERIFY(!third.isOwned());
            third.release();
            first.release();
            NamedMutex fourth(name);
            QVERIFY(fourth.isOwned());
        }
    }
};

QUORVAN_TEST_GUILESS(tst_systemprimitives, TestSystemPrimitives)
#include "tst_systemprimitives.moc"
