#include "core/diagnostics.h"
#include "emulatedmachine.h"
#include "system/wmirepair.h"
#include "tests/support/testgroup.h"

#include <QTest>

using namespace platform;

// A run started without the remote diagnostics channel has none: the WMI check that reports
// to the channel must not make one (its own process, as the channel is process-wide).
class TestWmiCheckWithoutChannel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theCheckMakesNoChannel_data()
    {
        QTest::addColumn<bool>("broken");
        // The channel is process-wide: the row that reaches more of the check goes last.
        QTest::newRow("WMI broken, repair declined") << true;
        QTest::newRow("WMI answers") << false;
    }

    void theCheckMakesNoChannel()
    {
        QFETCH(bool, broken);
        EmulatedMachine machine;
        if (broken) {
            machine.wmi->setBroken(WbemE_InitializationFailure);
            machine.boxes->queueAnswer(MessageBoxAnswer::No);
        }
        WmiRepair([](std::chrono::milliseconds) {}).check_and_repair();
        QVERIFY(!Diagnostics::exists());
    }
};

QUORVAN_TEST_GUILESS(tst_wmicheckwithoutchannel, TestWmiCheckWithoutChannel)
#include "tst_wmicheckwithoutchannel.moc"
