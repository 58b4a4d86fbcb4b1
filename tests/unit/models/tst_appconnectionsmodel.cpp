// One game's connections as a table over the connections tree: both orders of setting it up,
// following the game's children, changes forwarded and cut, and a game whose row moves when a
// game before it goes.
#include "modelfixture.h"
#include "models/appconnectionsmodel.h"
#include "models/connectionsmodel.h"
#include "proxy/connection.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Each call makes a new object, so the closes in the tests below pass a different pointer from the
// one created. The tree has to match them by what the connection carries, not by identity.
std::shared_ptr<Connection> connection(App *app, std::uint64_t descriptor)
{
    auto c = std::make_shared<Connection>();
    c->app = app;
    c->descriptor = descriptor;
    // This value is what column 3 shows as "UDP" in showsTheChildrenInEitherOrder.
    c->protocol = 4;
    c->remote_address = boost::asio::ip::make_address("127.0.0.1");
    c->remote_port = 3074;
    return c;
}

// Reads the Id role of column 0 from top to bottom, so one comparison checks the row count, the
// content and the order together.
QList<qulonglong> ids(const AppConnectionsModel &model)
{
    QList<qulonglong> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row, 0), ConnectionsModel::Id).toULongLong();
    return out;
}

} // namespace

class TestAppConnectionsModel : public QObject {
    Q_OBJECT

    std::unique_ptr<ModelFixture> f_;
    // Both pointers come from f_ and are not owned here. init() sets them again with each new
    // fixture, so they must not be used after cleanup() has reset it.
    App *game_ = nullptr;
    App *other_ = nullptr;

private Q_SLOTS:
    void init()
    {
        f_ = std::make_unique<ModelFixture>();
        game_ = f_->addGame(7);
        other_ = f_->addGame(8);
    }
    // Qt Test runs this after each test function and each data row, so no game carries over to the
    // next run.
    void cleanup() { f_.reset(); }

    void showsTheChildrenInEitherOrder_data()
    {
        QTest::addColumn<bool>("appIdFirst");
        QTest::newRow("app id first") << true;
        QTest::newRow("tree first") << false;
    }
    void showsTheChildrenInEitherOrder()
    {
        QFETCH(bool, appIdFirst);
        ConnectionsModel tree;
        // Connection 1 takes the game's own row in the tree, while 2 and 3 become its children.
        // That is why two rows are expected below and not three.
        for (std::uint64_t d : {1, 2, 3})
            tree.onConnectionCreated(connection(game_, d));
        LogCapture log;
        AppConnectionsModel model;
        // The tester checks the model's signals and indexes as they change and reports a breach as
        // a test failure. It is declared after the model, so it is destroyed first.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spy has to exist before the setters run, otherwise the reset they cause would be
        // missed.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        if (appIdFirst) {
            model.setAppId(7);
            model.setConnectionsModel(&tree);
        } else {
            model.setConnectionsModel(&tree);
            model.setAppId(7);
        }
        // The two setters together give one reset, not one each, in either order.
        QCOMPARE(reset.size(), 1);
        QVERIFY(log.contains("[AppConnectionsModel] initial rows is 2", LogDebug));
        QCOMPARE(model.columnCount(), 9);
        // The parentheses around the list are needed: without them the preprocessor would split
        // the macro's arguments at the comma inside the braces.
        QCOMPARE(ids(model), (QList<qulonglong>{2, 3}));
        QCOMPARE(model.data(model.index(0, 3), Qt::DisplayRole), QVariant(QStringLiteral("UDP")));

        // The tree can be set once. Even the same pointer again is answered with an error in the
        // log.
        model.setConnectionsModel(&tree);
        QVERIFY(log.contains("App connections: changing model not supported", LogError));
    }

    void followsTheGamesChildren()
    {
        ConnectionsModel tree;
        AppConnectionsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setConnectionsModel(&tree);
        model.setAppId(7);
        // Both halves are set while the tree has no row for game 7 yet. The table is then empty
        // and has to pick the game up when it appears.
        QCOMPARE(model.rowCount(), 0);

        const auto main = connection(game_, 1);
        tree.onConnectionCreated(main);
        QCOMPARE(model.rowCount(), 0); // the only connection lives on the game's row
        tree.onConnectionCreated(connection(game_, 2));
        tree.onConnectionCreated(connection(game_, 3));
        QCOMPARE(ids(model), (QList<qulonglong>{2, 3}));

        // A change of a child is forwarded; one of the game's row is not.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The game's row is the parent of the child rows. This plain index stays usable because no
        // row comes or goes before its last use.
        const QModelIndex top = tree.index(0, 0);
        // Emitted by hand for child row 1, columns 4 to 6. The table has to report the same row
        // and columns as top-level indexes of its own.
        Q_EMIT tree.dataChanged(tree.index(1, 4, top), tree.index(1, 6, top));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), model.index(1, 4));
        QCOMPARE(changed[0][1].toModelIndex(), model.index(1, 6));
        // These indexes have no parent, so they mean the game's own row, which the table does not
        // show; the count stays at 1.
        Q_EMIT tree.dataChanged(tree.index(0, 1), tree.index(0, 8));
        QCOMPARE(changed.size(), 1);

        tree.onConnectionClosed(connection(game_, 2));
        QCOMPARE(ids(model), QList<qulonglong>{3});
        // Connection 1 is still open at this point, so the game has lost its children but not its
        // last connection.
        tree.onConnectionClosed(connection(game_, 3));
        QCOMPARE(model.rowCount(), 0);
        // The next child finds the game again.
        tree.onConnectionCreated(connection(game_, 4));
        QCOMPARE(ids(model), QList<qulonglong>{4});

        // Emptying the whole tree has to empty the table too, although its app id is still 7.
        tree.clear();
        QCOMPARE(model.rowCount(), 0);

        QSignalSpy appId(&model, &AppConnectionsModel::appIdChanged);
        model.resetAppId();
        QCOMPARE(appId.size(), 1);
        QCOMPARE(model.appId(), -1);
        // The id is already -1, so the second reset is silent.
        model.resetAppId();
        QCOMPARE(appId.size(), 1);
    }

    // The other game is added first, so game 7 sits on the tree's second row until connection 10
    // closes and it moves up to the first.
    void aGameBeforeItGoing()
    {
        ConnectionsModel tree;
        tree.onConnectionCreated(connection(other_, 10));
        for (std::uint64_t d : {1, 2, 3})
            tree.onConnectionCreated(connection(game_, d));
        AppConnectionsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setConnectionsModel(&tree);
        model.setAppId(7);
        QCOMPARE(ids(model), (QList<qulonglong>{2, 3}));

        // The other game's row goes: this game's row moves up and the table still follows it.
        tree.onConnectionClosed(connection(other_, 10));
        QCOMPARE(ids(model), (QList<qulonglong>{2, 3}));
        // Adding and removing after the move shows that the table follows the game to its new
        // place. A remembered row number 1 would now point past the tree's only row.
        tree.onConnectionCreated(connection(game_, 4));
        QCOMPARE(ids(model), (QList<qulonglong>{2, 3, 4}));
        tree.onConnectionClosed(connection(game_, 3));
        QCOMPARE(ids(model), (QList<qulonglong>{2, 4}));

        // The game's own row goes with its last connections: nothing is left to show.
        for (std::uint64_t d : {1, 2, 4})
            tree.onConnectionClosed(connection(game_, d));
        QCOMPARE(model.rowCount(), 0);
        // An empty table gives an invalid index for (0, 0), and data() has to answer that with an
        // invalid value.
        QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// after it.
QUORVAN_FAKE_APP_TEST(tst_appconnectionsmodel, TestAppConnectionsModel)
#include "tst_appconnectionsmodel.moc"
