// The final-server list of one game: its roles for a row with and without a ping, and the ping
// updates that announce every role they change.
#include "core/initialdata.h"
#include "engine/finalserver.h"
#include "modelfixture.h"
#include "models/fslistmodel.h"
#include "tests/support/fakeapptestmain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

std::shared_ptr<FinalServer> server(std::int32_t id, const char *name, const char *country,
                                    didezerura::QUORVAN_CONTINENT continent)
{
    // A FinalServer is built from an initial data record. Only the fields that the tests read back
    // are filled in; the others keep the record's defaults.
    InitialFinalServer record;
    record.id = id;
    record.name = QString::fromLatin1(name);
    record.countryCode = country;
    record.continent = continent;
    return std::make_shared<FinalServer>(record);
}

} // namespace

// Each test makes its own two-row model, so a ping changed in one cannot show in another. The rows
// are handed over ready made, and only the route ping test needs a ModelFixture, for its game.
class TestFsListModel : public QObject {
    Q_OBJECT

    std::unique_ptr<FsListModel> makeModel()
    {
        // The second value of a row is its ping. Frankfurt starts with 12, Dallas with 0, which
        // stands for no ping: it reads "-" as text, 0 as the raw value, and turns the update
        // button on.
        std::vector<FsListModel::Row> rows{{server(10, "Frankfurt", "DE", 4), 12}, {server(20, "Dallas", "US", 1), 0}};
        return std::make_unique<FsListModel>(std::move(rows));
    }

private Q_SLOTS:
    void rolesOfRowsWithAndWithoutPing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("name") << 0 << int(Qt::DisplayRole) << QVariant(QStringLiteral("Frankfurt"));
        QTest::newRow("id") << 1 << int(FsListModel::Id) << QVariant(20);
        QTest::newRow("ping 12") << 0 << int(FsListModel::Ping) << QVariant(QStringLiteral("12"));
        QTest::newRow("no ping") << 1 << int(FsListModel::Ping) << QVariant(QStringLiteral("-"));
        QTest::newRow("country") << 1 << int(FsListModel::CountryCode) << QVariant(QStringLiteral("US"));
        QTest::newRow("raw 12") << 0 << int(FsListModel::RawPing) << QVariant(12);
        QTest::newRow("raw 0") << 1 << int(FsListModel::RawPing) << QVariant(0);
        QTest::newRow("continent") << 0 << int(FsListModel::RawContinent) << QVariant(4);
        QTest::newRow("no button") << 0 << int(FsListModel::IsUpdatePingButton) << QVariant(false);
        QTest::newRow("button") << 1 << int(FsListModel::IsUpdatePingButton) << QVariant(true);
        // Two ways to ask for nothing: a role that the model does not have, and row 2, one past
        // the last. Both must give an invalid QVariant, not a default value.
        QTest::newRow("unknown role") << 0 << int(Qt::UserRole + 50) << QVariant();
        QTest::newRow("row = count") << 2 << int(FsListModel::Ping) << QVariant();
    }
    void rolesOfRowsWithAndWithoutPing()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        auto model = makeModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->data(model->index(row, 0), role), value);
        QCOMPARE(model->roleNames().size(), 7);
        QCOMPARE(model->roleNames().value(FsListModel::IsUpdatePingButton), QByteArray("isUpdatePingButton"));
        // Qt::UserRole is 256, so Ping is the first role after it. A role added in front of it
        // would shift the number and fail here.
        QCOMPARE(int(FsListModel::Ping), 257);
    }

    void pingUpdatesNameEveryRoleThatReadsThePing()
    {
        auto model = makeModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

        // An empty update still sends one signal over both rows, and it leaves the values alone:
        // Frankfurt keeps its 12.
        model->updatePings({});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 0);
        QCOMPARE(changed[0][1].toModelIndex().row(), 1);
        const auto roles = changed[0][2].value<QList<int>>();
        // Three roles are worked out from the one ping. If one were left out of the signal, a view
        // could show the new number and still keep the update button. The lists are compared in
        // order.
        QCOMPARE(roles, (QList<int>{FsListModel::Ping, FsListModel::RawPing, FsListModel::IsUpdatePingButton}));
        QCOMPARE(model->data(model->index(0), FsListModel::RawPing), QVariant(12));

        // Only server 20 is named. Dallas goes from 0 to 35, so its text changes from "-" to "35"
        // and its button goes off, while Frankfurt, absent from the map, keeps 12 and is not set
        // back to 0.
        model->updatePings({{didezerura::FinalServerID(20), 35}});
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model->data(model->index(1), FsListModel::Ping), QVariant(QStringLiteral("35")));
        QCOMPARE(model->data(model->index(1), FsListModel::IsUpdatePingButton), QVariant(false));
        QCOMPARE(model->data(model->index(0), FsListModel::RawPing), QVariant(12));
    }

    void routePingsNeedAGameAndANetworkMap()
    {
        ModelFixture fixture;
        App *game = fixture.addGame(7);
        auto model = makeModel();
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        // Each call lacks one of the two things needed: first the game, then, with a real game,
        // the network map. Both must return without a reset and without touching a ping, so Dallas
        // still has 0.
        model->updateRoutePings(nullptr);
        FakeAppServices::current()->setNetworkMap(nullptr);
        model->updateRoutePings(game);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(model->data(model->index(1), FsListModel::RawPing), QVariant(0));
    }
};

QUORVAN_FAKE_APP_TEST(tst_fslistmodel, TestFsListModel)
#include "tst_fslistmodel.moc"
