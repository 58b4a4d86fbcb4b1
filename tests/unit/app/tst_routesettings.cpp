#include "app/routesettings.h"
#include "storage/diskstorage.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTemporaryDir>
#include <QTest>

// The stored route settings reach the engine's four switches in a fixed order.
class TestRouteSettings : public QObject {
    Q_OBJECT

    QStringList calls;

    RouteSettings::Engine recorder()
    {
        auto record = [this](const char *name) {
            return [this, name](bool on) { calls << QStringLiteral("%1=%2").arg(name).arg(on); };
        };
        return {record("multibridge"), record("high_udp_ports"), record("qos"), record("background")};
    }

private Q_SLOTS:
    void init() { calls.clear(); }

    void defaultsAndStoredValuesInOrder()
    {
        QTemporaryDir dir;
        DiskStorage store;
        QString error;
        QVERIFY2(store.open(QDir(dir.path()), error), qPrintable(error));

        RouteSettings::apply(store, recorder());
        QCOMPARE(calls, (QStringList{"multibridge=1", "high_udp_ports=1", "qos=1", "background=0"}));

        store.routes.dual_bridge.set_value(false);
        store.routes.high_qos.set_value(false);
        store.routes.realtime_optimization.set_value(true);
        calls.clear();
        RouteSettings::apply(store, recorder());
        QCOMPARE(calls, (QStringList{"multibridge=0", "high_udp_ports=1", "qos=0", "background=1"}));
    }

    // A switch the engine does not offer is passed over with a log line; the others still go.
    void aMissingSwitchIsSkipped()
    {
        QTemporaryDir dir;
        DiskStorage store;
        QString error;
        QVERIFY2(store.open(QDir(dir.path()), error), qPrintable(error));
        RouteSettings::Engine engine = recorder();
        engine.useHighUdpPorts = nullptr;
        LogCapture log;
        RouteSettings::apply(store, engine);
        QCOMPARE(calls, (QStringList{"multibridge=1", "qos=1", "background=0"}));
        QVERIFY(log.contains("high_udp_ports"));
    }
};

QUORVAN_TEST_GUILESS(tst_routesettings, TestRouteSettings)
#include "tst_routesettings.moc"
