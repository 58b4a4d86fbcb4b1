#include "platform/emulated/emulatedconnectiontables.h"
#include "platform/emulated/emulateddesktop.h"
#include "platform/emulated/emulatedhotkeys.h"
#include "system/hotkey.h"
#include "system/tunnelkick.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QSignalSpy>
#include <QTest>

using namespace platform;
using Protocol = ConnectionTables::Protocol;
using Family = ConnectionTables::Family;

namespace {

constexpr int ctrlShiftQ = 0x6000051;
constexpr int ctrlShift = 0x6000000;

struct TunnelKickFixture {
    std::shared_ptr<EmulatedHotKeys> hotKeys = std::make_shared<EmulatedHotKeys>();
    std::shared_ptr<EmulatedDesktop> desktop = std::make_shared<EmulatedDesktop>();
    std::shared_ptr<EmulatedConnectionTables> tables = std::make_shared<EmulatedConnectionTables>();
    ScopedBacking<HotKeys> hotKeyScope{hotKeys};
    ScopedBacking<Desktop> desktopScope{desktop};
    ScopedBacking<ConnectionTables> tableScope{tables};
    FakeAppServices services;
};

} // namespace

class TestTunnelKick : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // First: the process's first registration takes id 1.
    void defaultCombinationRegistersCtrlShiftQ()
    {
        TunnelKickFixture f;
        LogCapture log;
        TunnelKick kick;
        QSignalSpy changed(&kick, &TunnelKick::key_sequence_changed);
        kick.setKeySequence(ctrlShiftQ, ctrlShift);
        QCOMPARE(f.hotKeys->registrations().size(), std::size_t(0)); // off: only stored
        kick.setEnabled(true);
        QVERIFY(log.contains("Registered HotKey #1: vk=81, mods=6", LogInfo));
        QVERIFY(log.contains("Assigned new sequence for TunnelKick: Ctrl+Shift+Q", LogInfo));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), ctrlShiftQ);
        QCOMPARE(changed.at(0).at(1).toInt(), ctrlShift);
        QCOMPARE(changed.at(0).at(2).toString(), QStringLiteral("Ctrl+Shift+Q"));

        // A second switch-on does nothing; a switch-off unregisters.
        kick.setEnabled(true);
        QCOMPARE(f.hotKeys->attempts().size(), std::size_t(1));
        kick.setEnabled(false);
        QVERIFY(f.hotKeys->registrations().empty());
        QVERIFY(log.contains("Unregistered HotKey #1", LogInfo));
        QVERIFY(kick.sequenceText().isEmpty());
    }

    void modifierTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<uint>("windowsFlags");
        QTest::addColumn<uint>("virtualKey");
        QTest::addColumn<QString>("text");
        QTest::newRow("shift+control") << ctrlShiftQ << ctrlShift << 6u << 0x51u << "Ctrl+Shift+Q";
        QTest::newRow("none: control+alt") << 0x51 << 0 << 3u << 0x51u << "Ctrl+Alt+Q";
        QTest::newRow("alt") << 0x41 << 0x08000000 << 1u << 0x41u << "Alt+A";
        QTest::newRow("shift digit") << 0x31 << 0x02000000 << 4u << 0x31u << "Shift+1";
        QTest::newRow("all three") << 0x5A << 0x0E000000 << 7u << 0x5Au << "Ctrl+Alt+Shift+Z";
        QTest::newRow("meta alone falls back") << 0x51 << 0x10000000 << 3u << 0x51u << "Ctrl+Alt+Q";
    }
    void modifierTable()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(uint, windowsFlags);
        QFETCH(uint, virtualKey);
        QFETCH(QString, text);
        TunnelKickFixture f;
        TunnelKick kick;
        kick.setKeySequence(key, modifiers);
        kick.setEnabled(true);
        const auto registrations = f.hotKeys->registrations();
        QCOMPARE(registrations.size(), std::size_t(1));
        QCOMPARE(registrations.front().modifiers, windowsFlags);
        QCOMPARE(registrations.front().virtualKey, virtualKey);
        QCOMPARE(kick.sequenceText(), text);
    }

    void onlyLettersAndDigitsRegister()
    {
        TunnelKickFixture f;
        TunnelKick kick;
        kick.setKeySequence(0x01000030 /* F1 */, ctrlShift);
        kick.setEnabled(true);
        QVERIFY(f.hotKeys->attempts().empty());
        QVERIFY(kick.isEnabled());

        // Reset of the combination while on (key 0): the registration goes, nothing new comes.
        kick.setKeySequence(ctrlShiftQ, ctrlShift);
        QCOMPARE(f.hotKeys->registrations().size(), std::size_t(1));
        kick.setKeySequence(0, 0);
        QVERIFY(f.hotKeys->registrations().empty());
        QVERIFY(kick.isEnabled());
    }

    void newSequenceWhileOnRegistersAgainUnderANewId()
    {
        TunnelKickFixture f;
        TunnelKick kick;
        kick.setKeySequence(ctrlShiftQ, ctrlShift);
        kick.setEnabled(true);
        const int first = f.hotKeys->registrations().at(0).id;
        kick.setKeySequence(ctrlShiftQ, ctrlShift);
        const auto registrations = f.hotKeys->registrations();
        QCOMPARE(registrations.size(), std::size_t(1));
        QVERIFY(registrations.front().id > first);
        // The new id is the one a press answers to.
        f.desktop->setWindow(10, {777, {0, 0, 800, 600}, 0});
        f.desktop->setForeground(10);
        f.tables->rows[{Protocol::Tcp, Family::IPv4}] = {
            EmulatedConnectionTables::makeRow("127.0.0.2", 5000, "127.0.0.3", 443, 777)};
        QVERIFY(f.hotKeys->press(6, 0x51));
        QCOMPARE(f.tables->deletes.size(), std::size_t(1));
    }

    void takenCombinationKeepsThePreviousOneUnderItsOldId()
    {
        TunnelKickFixture f;
        LogCapture log;
        f.hotKeys->takeByOtherProgram(6, 0x51);
        HotKey hotKey;
        const int id = hotKey.bind(2, 0x41, 0);
        QVERIFY(id > 0);
        QCOMPARE(hotKey.bind(2, 0x41, 0), id); // same combination: no new registration
        QCOMPARE(f.hotKeys->attempts().size(), std::size_t(1));

        QCOMPARE(hotKey.bind(6, 0x51, 0), 0);
        QVERIFY(log.contains("Failed to rebind to hot key {6, 81}, GLE=1409", LogError));
        QCOMPARE(f.services.errorsShown.size(), 1);
        QCOMPARE(f.services.errorsShown.at(0).first, QStringLiteral("HotKey error"));
        QCOMPARE(f.services.errorsShown.at(0).second, QStringLiteral("Failed to rebind to hot key {6, 81}, GLE=1409"));
        const auto registrations = f.hotKeys->registrations();
        QCOMPARE(registrations.size(), std::size_t(1));
        QCOMPARE(registrations.front().id, id);
        QCOMPARE(registrations.front().modifiers, 2u);
        QCOMPARE(registrations.front().virtualKey, 0x41u);

        // A fresh object whose first bind is refused registers no zero combination.
        HotKey fresh;
        QCOMPARE(fresh.bind(6, 0x51, 0), 0);
        QCOMPARE(f.hotKeys->registrations().size(), std::size_t(1));
        for (const auto &attempt : f.hotKeys->attempts())
            QVERIFY(attempt.virtualKey != 0);
    }

    void pressClosesOnlyTheForegroundProcessIpv4Connections()
    {
        TunnelKickFixture f;
        LogCapture log;
        f.desktop->setWindow(10, {777, {0, 0, 1920, 1080}, 0});
        f.desktop->setForeground(10);
        f.tables->rows[{Protocol::Tcp, Family::IPv4}] = {
            EmulatedConnectionTables::makeRow("127.0.0.2", 5000, "127.0.0.3", 443, 777),
            EmulatedConnectionTables::makeRow("127.0.0.2", 5001, "127.0.0.4", 80, 888),
            EmulatedConnectionTables::makeRow("127.0.0.2", 5002, "127.0.0.3", 8443, 777,
                                              ConnectionTables::TcpState::Listen),
        };
        f.tables->rows[{Protocol::Tcp, Family::IPv6}] = {
            EmulatedConnectionTables::makeRow("::1", 6000, "::1", 443, 777)};
        TunnelKick kick;
        kick.setKeySequence(ctrlShiftQ, ctrlShift);
        kick.setEnabled(true);
        QVERIFY(f.hotKeys->press(6, 0x51));
        QVERIFY(log.contains("[TunnelKick] Closed TCP-connection from 127.0.0.2:5000 to 127.0.0.3:443 of process 777",
                             LogInfo));
        QVERIFY(log.contains("[TunnelKick] Closed TCP-connection from 127.0.0.2:5002 to 127.0.0.3:8443 of process 777",
                             LogInfo));
        QCOMPARE(f.tables->deletes.size(), std::size_t(2));
        QCOMPARE(f.tables->rows[(std::pair{Protocol::Tcp, Family::IPv4})].size(), std::size_t(1));
        QCOMPARE(f.tables->rows[(std::pair{Protocol::Tcp, Family::IPv6})].size(), std::size_t(1));

        // Refused deletes, no foreground program, a failing table, another combination.
        log.clear();
        f.tables->deleteResult = ErrorAccessDenied;
        f.tables->rows[{Protocol::Tcp, Family::IPv4}].push_back(
            EmulatedConnectionTables::makeRow("127.0.0.2", 5003, "127.0.0.3", 443, 777));
        QVERIFY(f.hotKeys->press(6, 0x51));
        QVERIFY(log.contains("Denied to modify TCP-tables of another processes", LogError));

        log.clear();
        const std::size_t deletes = f.tables->deletes.size();
        f.desktop->setForeground(0);
        QVERIFY(f.hotKeys->press(6, 0x51));
        QCOMPARE(f.tables->deletes.size(), deletes);

        f.desktop->setForeground(10);
        f.tables->readFailure = ErrorInvalidParameter;
        QVERIFY(f.hotKeys->press(6, 0x51));
        QCOMPARE(log.texts().filter(QStringLiteral("Failed to get extended TCP-table, GLE=87")).size(), 1);
        QCOMPARE(f.tables->deletes.size(), deletes);

        QVERIFY(!f.hotKeys->press(4, 0x51));
        kick.setEnabled(false);
        QVERIFY(!f.hotKeys->press(6, 0x51));
    }
};

QUORVAN_TEST_GUILESS(tst_tunnelkick, TestTunnelKick)
#include "tst_tunnelkick.moc"
