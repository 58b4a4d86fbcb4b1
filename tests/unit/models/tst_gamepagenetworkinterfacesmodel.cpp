/*
 * Checks the list of network interfaces that a game's page offers: a fixed "All" row, then one row
 * for each interface in use for multi-internet. The test plays the part of interface discovery by
 * emitting interfaceFound() on the source model, then switches interfaces on and off and destroys
 * them. After each step it compares the whole list of names, so the order of the rows is checked
 * too. It is one long sequence in which each step builds on the rows left by the one before.
 */
#include "models/gamepagenetworkinterfacesmodel.h"
#include "models/networkinterfacesmodel.h"
#include "tests/support/fakeapptestmain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {
std::shared_ptr<NetworkInterface> makeInterface(int id, const QString &name, bool inUse)
{
    auto iface = make_shared_qobject<NetworkInterface>();
    iface->id = id;
    iface->index = id;
    iface->name = name;
    // The field is set directly, before the model knows the object. Later changes go through
    // setUseInMultiInternet(), which the model follows.
    iface->useInMultiInternet = inUse;
    return iface;
}
} // namespace

class TestGamePageNetworkInterfacesModel : public QObject {
    Q_OBJECT

private:
    static QStringList names(const GamePageNetworkInterfacesModel &model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result.append(model.data(model.index(row), GamePageNetworkInterfacesModel::ConnectionNameRole).toString());
        return result;
    }

private Q_SLOTS:
    void followsTheInterfaces()
    {
        NetworkInterfacesModel interfaces;
        GamePageNetworkInterfacesModel model(&interfaces);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(names(model), QStringList({"All"}));
        QCOMPARE(model.roleNames().value(GamePageNetworkInterfacesModel::ConnectionNameRole),
                 QByteArray("connectionName"));
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        // Row 0 holds the number 0 where the other rows hold an interface. Rows outside the list,
        // -1 and the row count, give no value.
        QVERIFY(model.interfaceAt(0) && std::get<int>(*model.interfaceAt(0)) == 0);
        QVERIFY(!model.interfaceAt(-1));
        QVERIFY(!model.interfaceAt(model.rowCount()));

        auto eth = makeInterface(2, "Ethernet", false);
        auto wifi = makeInterface(3, "Wi-Fi", true);
        auto lte = makeInterface(4, "LTE", true);
        Q_EMIT interfaces.interfaceFound(eth);
        QCOMPARE(model.rowCount(), 1); // not in use: no row
        Q_EMIT interfaces.interfaceFound(wifi);
        Q_EMIT interfaces.interfaceFound(lte);
        QCOMPARE(names(model), QStringList({"All", "Wi-Fi", "LTE"}));

        // Ethernet was announced while not in use and got no row, but the model still follows it.
        // Its place comes from when it was switched on, not from its id 2 or the order of
        // discovery.
        eth->setUseInMultiInternet(true); // appended behind the others
        QCOMPARE(names(model), QStringList({"All", "Wi-Fi", "LTE", "Ethernet"}));
        Q_EMIT interfaces.interfaceFound(eth); // twice in use: still one row
        QCOMPARE(model.rowCount(), 4);
        wifi->setUseInMultiInternet(false); // the rows behind move up
        QCOMPARE(names(model), QStringList({"All", "LTE", "Ethernet"}));

        // A new discovery's object of the same interface takes the row over; the old object's
        // end leaves it in place.
        auto lteAgain = makeInterface(4, "LTE 2", true);
        Q_EMIT interfaces.interfaceFound(lteAgain);
        QCOMPARE(names(model), QStringList({"All", "LTE 2", "Ethernet"}));
        lte.reset();
        QTRY_COMPARE(names(model), QStringList({"All", "LTE 2", "Ethernet"}));

        // Destroying an interface removes its row although it was in use.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // The test holds the last reference to Ethernet, so this ends the object. The removal may
        // arrive through the event loop, so the check waits for it.
        eth.reset();
        QTRY_COMPARE(removed.size(), 1);
        QCOMPARE(names(model), QStringList({"All", "LTE 2"}));
        QVERIFY(model.interfaceAt(1));
        // The row keeps a weak pointer, so the list does not keep an interface alive. The row
        // taken over must lead to the new object, not the old one.
        QCOMPARE(std::get<std::weak_ptr<NetworkInterface>>(*model.interfaceAt(1)).lock(), lteAgain);
    }
};

QUORVAN_FAKE_APP_TEST(tst_gamepagenetworkinterfacesmodel, TestGamePageNetworkInterfacesModel)
#include "tst_gamepagenetworkinterfacesmodel.moc"
