#include "emulatedmachine.h"

#include "platform/powerschemes.h"
#include "system/powerconfig.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

using namespace platform;

namespace {

const std::wstring planName = L"Ultimate Performance (Quorvan)";

std::wstring nameOf(PowerSchemes &power, const QUuid &scheme)
{
    char16_t buffer[512] = {};
    std::uint32_t size = sizeof buffer;
    if (power.readFriendlyName(scheme, buffer, &size) != 0)
        return {};
    return QString::fromUtf16(buffer, (size - 1) / 2).toStdWString();
}

QUuid active(PowerSchemes &power)
{
    QUuid scheme;
    power.getActiveScheme(scheme);
    return scheme;
}

int plans(PowerSchemes &power)
{
    int count = 0;
    QUuid scheme;
    for (std::uint32_t i = 0; power.enumerate(i, scheme) == 0; ++i)
        count += nameOf(power, scheme) == planName;
    return count;
}

} // namespace

class TestPowerConfig : public QObject {
    Q_OBJECT

    struct Fixture {
        EmulatedMachine machine;
        std::shared_ptr<EmulatedPowerSchemes> power = std::make_shared<EmulatedPowerSchemes>();
        ScopedBacking<PowerSchemes> scope{power};
        Fixture() { PowerConfig::resetForTests(); }
        ~Fixture() { PowerConfig::resetForTests(); }
    };

private Q_SLOTS:
    void planIsCreatedOnceAndRestoreBringsBackTheUsersPlan()
    {
        Fixture f;
        QVERIFY(PowerConfig::is_available());
        QVERIFY(!PowerConfig::is_enabled());
        QCOMPARE(active(*f.power), EmulatedPowerSchemes::balanced);
        f.power->setActiveScheme(EmulatedPowerSchemes::highPerformance); // the user's choice

        for (int i = 0; i < 2; ++i) { // enabled twice in a row
            PowerConfig::save();
            PowerConfig::enable();
            QVERIFY(PowerConfig::is_enabled());
            QCOMPARE(plans(*f.power), 1);
        }
        QCOMPARE(f.power->calls(PowerCall::DuplicateScheme), 1);
        QCOMPARE(nameOf(*f.power, active(*f.power)), planName);

        PowerConfig::restore();
        QCOMPARE(active(*f.power), EmulatedPowerSchemes::highPerformance);
        QVERIFY(!PowerConfig::is_enabled());

        // A later run finds the plan by its name and copies nothing.
        PowerConfig::resetForTests();
        PowerConfig::enable();
        QVERIFY(PowerConfig::is_enabled());
        QCOMPARE(f.power->calls(PowerCall::DuplicateScheme), 1);
    }

    void planPickedByHandIsLeftAlone()
    {
        Fixture f;
        PowerConfig::save();
        PowerConfig::enable();
        f.power->setActiveScheme(EmulatedPowerSchemes::highPerformance);
        PowerConfig::restore();
        QCOMPARE(active(*f.power), EmulatedPowerSchemes::highPerformance);
    }

    void nothingSavedRestoresBalanced()
    {
        Fixture f;
        PowerConfig::enable();
        PowerConfig::resetForTests(); // a new run of the program
        PowerConfig::restore();
        QCOMPARE(active(*f.power), EmulatedPowerSchemes::balanced);
    }

    void nameInAnotherCaseIsNotThePlan()
    {
        Fixture f;
        const std::u16string other = u"ultimate performance (quorvan)";
        QCOMPARE(f.power->writeFriendlyName(EmulatedPowerSchemes::balanced, other.c_str(),
                                            static_cast<std::uint32_t>((other.size() + 1) * 2)),
                 0u);
        QVERIFY(!PowerConfig::is_enabled());
    }

    void failures_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("line");
        QTest::newRow("duplicate") << int(PowerCall::DuplicateScheme) << "[PowerConfig] Enable power plan failed (2)";
        QTest::newRow("name") << int(PowerCall::WriteFriendlyName) << "[PowerConfig] Enable power plan failed (3)";
        QTest::newRow("activate") << int(PowerCall::SetActiveScheme) << "[PowerConfig] Enable power plan failed (4)";
    }
    void failures()
    {
        Fixture f;
        LogCapture log;
        QFETCH(int, call);
        QFETCH(QString, line);
        f.power->fail(static_cast<PowerCall>(call), 5);
        PowerConfig::enable();
        QVERIFY2(log.contains(line.toStdString(), LogError), qPrintable(log.texts().join('\n')));
        f.power->clearFailures();
        QVERIFY(!PowerConfig::is_enabled());
    }

    void unavailableWithoutActiveScheme()
    {
        Fixture f;
        LogCapture log;
        f.power->fail(PowerCall::GetActiveScheme, 2);
        QVERIFY(!PowerConfig::is_available());
        QVERIFY(log.contains("[PowerConfig] Unavailable: 2", LogDebug));
        QVERIFY(!PowerConfig::is_enabled());
        QVERIFY(log.contains("[PowerConfig] Getting active scheme failed", LogError));
        PowerConfig::save();
        QVERIFY(log.contains("[PowerConfig] Save power plan failed", LogError));
    }

    void parsesOnlyBracedGuids()
    {
        QUuid out;
        QVERIFY(PowerConfig::parse_guid(L"{381b4222-f694-41f0-9685-ff5bb260df2e}", out));
        QCOMPARE(out, EmulatedPowerSchemes::balanced);
        QVERIFY(!PowerConfig::parse_guid(L"381b4222-f694-41f0-9685-ff5bb260df2e", out));
        QVERIFY(!PowerConfig::parse_guid(L"{381b4222-f694-41f0-9685-ff5bb260dfzz}", out));
        QVERIFY(!PowerConfig::parse_guid(L"", out));
    }
};

QUORVAN_TEST_GUILESS(tst_powerconfig, TestPowerConfig)
#include "tst_powerconfig.moc"
