// The tree of live connections by game, fed as the application feeds it: rows added and
// removed, the busiest connection on its game's row, the remote text, the ping column, the
// survey after long sessions with its 48-hour pause, and the connection that stands for a game.
#include "core/errorinterface.h"
#include "didezerura/geolocation.h"
#include "enginehost.h"
#include "modelfixture.h"
#include "models/connectionsmodel.h"
#include "proxy/connection.h"
#include "tests/support/fakeapptestmain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Each call makes a new object, so two calls with the same descriptor give two connections that
// agree in descriptor and connection_id but not in address. The first test relies on this when it
// closes a connection through a second object.
std::shared_ptr<Connection> connection(App *app, std::uint64_t descriptor, bool launcher = false)
{
    auto c = std::make_shared<Connection>();
    c->app = app;
    c->descriptor = descriptor;
    c->connection_id = QStringLiteral("conn-%1").arg(descriptor);
    c->protocol = 2;
    c->remote_address = boost::asio::ip::make_address("127.0.0.1");
    c->remote_port = 443;
    c->is_launcher = launcher;
    return c;
}

// Traffic in the second that just ended, so that the connection's rate is above 0.
void busy(Connection &c, std::uint32_t bytes)
{
    // This changes the connection alone. The tests call refreshStatistics() afterwards, and that
    // is when a busier connection moves to its game's row.
    c.upstream_bytes += bytes;
    c.upstream_rate.add(bytes, ThroughputCounter::currentSecond() - 1);
}

} // namespace

// Each test builds its own model on the stack and feeds it by hand through onConnectionCreated(),
// onConnectionClosed() and refreshStatistics(). The games come from f_ as raw pointers, so f_ has
// to outlive the model: locals end with the test function, and cleanup() drops the fixture after
// that.
class TestConnectionsModel : public QObject {
    Q_OBJECT

    std::unique_ptr<ModelFixture> f_;

    // The Id role gives back the descriptor passed to connection(). An index without data converts
    // to 0, which is why the tests number their descriptors from 1.
    static std::uint64_t shownId(const ConnectionsModel &model, const QModelIndex &index)
    {
        return model.data(index, ConnectionsModel::Id).toULongLong();
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and before every row of a data-driven one, so
    // no game or setting passes from one case to the next.
    void init() { f_ = std::make_unique<ModelFixture>(); }
    void cleanup()
    {
        // The engine host is set by the geolocation test alone, so it is often null here. It is
        // joined and taken out of the services in this function, not in the test, because a failed
        // QVERIFY returns early and would skip such steps. The fixture goes last.
        if (const auto host = FakeAppServices::current()->clientBase())
            host->join();
        FakeAppServices::current()->setClientBase(nullptr);
        didezerura::testing::clear_geolocation_scenario();
        f_.reset();
    }

    void firstAndSecondConnectionOfAGame()
    {
        App *game = f_->addGame(3, QStringLiteral("Fortress Run"));
        ConnectionsModel model;
        // The tester listens to the model's signals and checks the tree's consistency after each
        // change, so a wrong parent() or a missing begin/end call fails the test even without a
        // QCOMPARE for it.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy empty(&model, &ConnectionsModel::connectionsModelEmptyChanged);
        QVERIFY(model.connectionsModelEmpty());

        const auto a = connection(game, 1);
        model.onConnectionCreated(a);
        QCOMPARE(model.rowCount(), 1);
        const QModelIndex top = model.index(0, 0);
        // The first connection is shown on the game's row itself, not below it. Both the row count
        // and the Connections role therefore count the other connections: one connection gives 0,
        // two give 1.
        QCOMPARE(model.rowCount(top), 0);
        QCOMPARE(model.data(top, ConnectionsModel::Connections), QVariant(0));
        QCOMPARE(empty.size(), 1);
        QVERIFY(!model.connectionsModelEmpty());
        QVERIFY(model.hasRefreshTimer());
        QVERIFY(model.isMainConnection(*a));
        QCOMPARE(model.data(top, Qt::DisplayRole), QVariant(QStringLiteral("Fortress Run")));
        QCOMPARE(model.data(top, ConnectionsModel::AppIcon), QVariant(QStringLiteral("image://appicon/3")));
        QCOMPARE(model.data(model.index(0, 3), Qt::DisplayRole), QVariant(QStringLiteral("TCP")));

        model.onConnectionCreated(connection(game, 2));
        QCOMPARE(model.rowCount(top), 1);
        QCOMPARE(model.data(top, ConnectionsModel::Connections), QVariant(1));
        QCOMPARE(shownId(model, model.index(0, 0, top)), 2u);
        // parent() has to return an index equal to top, since a view finds its way back up the
        // tree with it.
        QCOMPARE(model.parent(model.index(0, 0, top)), top);
        // Children hang below column 0 of a game's row and nowhere else: a child row has none, and
        // neither does column 1 of the game's row.
        QCOMPARE(model.rowCount(model.index(0, 0, top)), 0);
        QCOMPARE(model.rowCount(model.index(0, 1)), 0);
        QVERIFY(!model.parent(top).isValid());
        // The signal is no proof that the emptiness changed: it also goes out for the second
        // connection, when the model was already filled. Listeners have to read the property
        // again.
        QCOMPARE(empty.size(), 2);

        // The last close removes the game and the refresh timer.
        model.onConnectionClosed(connection(game, 2));
        // The close above was given a fresh object with descriptor 2 and still has to remove the
        // row. If rows were matched by pointer, that connection would stay and the row count below
        // would be 1.
        model.onConnectionClosed(a);
        QCOMPARE(model.rowCount(), 0);
        // Two closes add a single signal, from 2 to 3: removing one of several connections sends
        // none, removing the last one does.
        QCOMPARE(empty.size(), 3);
        QVERIFY(!model.hasRefreshTimer());
        // A close without a row changes nothing.
        model.onConnectionClosed(a);
        QCOMPARE(empty.size(), 3);

        model.clear();
        // clear() announces even when the model is already empty, which takes the count from 3 to
        // 4.
        QCOMPARE(empty.size(), 4);
    }

    // A tree view reads whether a row has children only for the cells it is told of: the game's
    // row tells every cell, the expand arrow's last one too, when its other connections come and go.
    void theGamesWholeRowHearsOfItsFirstAndLastOtherConnection()
    {
        App *game = f_->addGame(3);
        ConnectionsModel model;
        const int lastColumn = model.columnCount() - 1;
        // Accepts a signal only if it covers row 0 at the top level from the first column to the
        // last. The narrower signals for the statistics columns, or those for child rows, do not
        // count.
        const auto wholeRowTold = [&](const QSignalSpy &changed) {
            for (const auto &signal : changed) {
                const auto from = signal[0].value<QModelIndex>(), to = signal[1].value<QModelIndex>();
                if (!from.parent().isValid() && from.row() == 0 && from.column() == 0 && to.column() == lastColumn)
                    return true;
            }
            return false;
        };
        const auto a = connection(game, 1), b = connection(game, 2);
        model.onConnectionCreated(a);
        // The spy starts after the first connection, so the signals of making the game's row
        // cannot pass for the one expected from its first child.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.onConnectionCreated(b);
        QVERIFY(wholeRowTold(changed));
        // Without this the signal from the creation would still be in the spy and satisfy the
        // check after the close.
        changed.clear();
        model.onConnectionClosed(b);
        QVERIFY(wholeRowTold(changed));
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    }

    void closingTheMainConnectionPromotesTheBusiestChild_data()
    {
        QTest::addColumn<std::uint32_t>("bBytes");
        QTest::addColumn<std::uint32_t>("cBytes");
        QTest::addColumn<qulonglong>("newMain");
        QTest::addColumn<qulonglong>("child");
        // Closing A leaves B with 1000 and C with 2000 bytes: C moves to the game's row and B
        // stays as its child. In the next row both have 1000, and the earlier child, B, wins.
        QTest::newRow("C busier") << 1000u << 2000u << qulonglong(3) << qulonglong(2);
        QTest::newRow("equal: B first") << 1000u << 1000u << qulonglong(2) << qulonglong(3);
    }
    void closingTheMainConnectionPromotesTheBusiestChild()
    {
        QFETCH(std::uint32_t, bBytes);
        QFETCH(std::uint32_t, cBytes);
        QFETCH(qulonglong, newMain);
        QFETCH(qulonglong, child);
        App *game = f_->addGame(3);
        ConnectionsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto a = connection(game, 1), b = connection(game, 2), c = connection(game, 3);
        // The order of creation fixes the tree: A on the game's row, B as child 0, C as child 1.
        for (const auto &x : {a, b, c})
            model.onConnectionCreated(x);
        // A gets far more traffic than the others so that the refresh below swaps nothing and the
        // promotion comes from the close alone.
        busy(*a, 50000);
        busy(*b, bBytes);
        busy(*c, cBytes);
        model.refreshStatistics();
        QCOMPARE(shownId(model, model.index(0, 0)), 1u); // A stays the busiest

        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.onConnectionClosed(a);
        // One removal in total: the game's row stays and takes over the promoted connection, and
        // the child row it came from goes. If B (2) is the child left over, C was promoted and row
        // 1 was removed; if C is left, B was promoted from row 0.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed[0][1].toInt(), child == 2 ? 1 : 0);
        const QModelIndex top = model.index(0, 0);
        QCOMPARE(shownId(model, top), newMain);
        QCOMPARE(model.rowCount(top), 1);
        QCOMPARE(shownId(model, model.index(0, 0, top)), child);
        QVERIFY(!model.isMainConnection(*a));
    }

    void aBusierChildTakesTheGamesRowAfterARefresh()
    {
        App *game = f_->addGame(3);
        ConnectionsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto a = connection(game, 1), b = connection(game, 2);
        model.onConnectionCreated(a);
        model.onConnectionCreated(b);
        // A has no traffic at all, so B at 5000 is the busier one and must change places with it
        // at the refresh.
        busy(*b, 5000);
        // What a view holds of the child row before: the same index after, showing what is there.
        const QPersistentModelIndex held(model.index(0, 4, model.index(0, 0)));
        // The rows stay where they are (a view keeps its cells): only their data changes.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.refreshStatistics();
        QCOMPARE(removed.size() + inserted.size(), 0);
        QVERIFY(!changed.isEmpty());
        const QModelIndex top = model.index(0, 0);
        QCOMPARE(shownId(model, top), 2u);
        QCOMPARE(model.rowCount(top), 1);
        const QModelIndex former = model.index(0, 0, top);
        QCOMPARE(shownId(model, former), 1u);
        // Column 4 gives a list, and its first value is the upstream figure. It is 0 for A, so the
        // figures moved together with the ids and did not stay behind in the rows.
        QCOMPARE(model.data(model.index(0, 4, top), Qt::DisplayRole).toList().value(0).toULongLong(), 0u);
        // The persistent index keeps its position, child 0, and does not follow B up to the game's
        // row. Read through it, the id is now 1, that of A.
        QCOMPARE(QModelIndex(held), model.index(0, 4, top));
        QCOMPARE(held.data(ConnectionsModel::Id).toULongLong(), 1u);
        QVERIFY(model.data(model.index(0, 4), Qt::DisplayRole).toList().value(0).toULongLong() > 0u);
    }

    // A view walks all its cells for each signal: the changed child rows of a game go out as runs.
    void changedChildRowsGoOutAsRuns()
    {
        App *game = f_->addGame(3);
        ConnectionsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<std::shared_ptr<Connection>> c;
        for (std::uint64_t d = 1; d <= 5; ++d) {
            c.push_back(connection(game, d));
            model.onConnectionCreated(c.back());
        }
        busy(*c[0], 50000); // stays the busiest, on the game's row
        // Child row n shows c[n + 1], because c[0] is on the game's row. Rows 0, 1 and 3 get c[1],
        // c[2] and c[4]; row 2, with c[3], stays idle and breaks the run.
        for (const int child : {0, 1, 3})
            busy(*c[static_cast<std::size_t>(child + 1)], 100);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.refreshStatistics();
        const QModelIndex top = model.index(0, 0);
        QList<QList<int>> spans;
        for (const auto &signal : changed) {
            const auto from = signal[0].value<QModelIndex>(), to = signal[1].value<QModelIndex>();
            // Five numbers per signal: 1 for rows below the game or 0 for the game's own row, then
            // first row, first column, last row, last column.
            spans.append({from.parent() == top ? 1 : 0, from.row(), from.column(), to.row(), to.column()});
        }
        // Child rows 0 and 1 share one signal, row 3 has its own because the unchanged row 2 lies
        // between, and the game's row comes last. Columns 4 to 6 are the ones a refresh touches.
        // The comparison also fixes the order of the signals.
        const QList<QList<int>> expected{{1, 0, 4, 1, 6}, {1, 3, 4, 3, 6}, {0, 0, 4, 0, 6}};
        QCOMPARE(spans, expected);
        QCOMPARE(shownId(model, top), 1u);
        for (const int child : {0, 1, 3})
            QCOMPARE(model.data(model.index(child, 4, top), Qt::DisplayRole).toList().value(0).toULongLong(), 100u);
        QCOMPARE(model.data(model.index(2, 4, top), Qt::DisplayRole).toList().value(0).toULongLong(), 0u);
    }

    void pingColumn()
    {
        App *game = f_->addGame(3);
        ConnectionsModel model;
        const auto a = connection(game, 1);
        model.onConnectionCreated(a);
        QCOMPARE(model.data(model.index(0, 6), Qt::DisplayRole), QVariant(QStringLiteral("?")));
        // No refresh follows: the ping cell reads the connection at the time of the call, so the
        // new value shows at once. Before the first ping it reads "?".
        a->add_ping(35);
        QCOMPARE(model.data(model.index(0, 6), Qt::DisplayRole), QVariant(QStringLiteral("35")));
        QCOMPARE(model.data(model.index(0, 7), Qt::DisplayRole), QVariant(QString()));
        // A role the model does not know gives an invalid QVariant, unlike the empty string of
        // column 7 above.
        QVERIFY(!model.data(model.index(0, 0), Qt::UserRole + 40).isValid());
    }

    void remoteTextTable_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("unknown v4") << "192.0.2.1" << "" << "Unknown\n192.0.2.1:443";
        // An IPv4 address mapped into IPv6 is written as plain IPv4, without brackets. In the
        // other rows the empty location becomes "Unknown".
        QTest::newRow("mapped") << "::ffff:192.0.2.10" << "Paris FR" << "Paris FR\n192.0.2.10:443";
        QTest::newRow("loopback v6") << "::1" << "" << "Unknown\n[::1]:443";
        QTest::newRow("short v6") << "2001:db8::1" << "" << "Unknown\n[2001:db8::1]:443";
        // A long IPv6 address keeps its first and last seven characters, "2001:db" and "70:7334",
        // around three dots. The 11 characters of the row above are shown whole. The brackets keep
        // the port apart from the address.
        QTest::newRow("long v6") << "2001:db8:85a3::8a2e:370:7334" << "" << "Unknown\n[2001:db...70:7334]:443";
        // clang-format on
    }
    void remoteTextTable()
    {
        QFETCH(QString, address);
        QFETCH(QString, location);
        QFETCH(QString, text);
        // remoteText() is static and works from the connection and the location it is given, so
        // this needs no game, row or engine.
        Connection c;
        c.remote_address = boost::asio::ip::make_address(address.toStdString());
        c.remote_port = 443;
        QCOMPARE(ConnectionsModel::remoteText(c, location), text);
    }

    // The location line comes from the engine's geolocation, asked once as the row is made.
    void remoteTextNamesWhereTheEngineLocatesTheServer()
    {
        QVERIFY(didezerura::testing::set_geolocation_scenario(
            R"([{"first": "127.0.0.1", "last": "127.0.0.1", "country": "Germany", "city": "Frankfurt am Main"}])"));
        const auto host = startEngineHost();
        QVERIFY(host);
        // The host has to be in place before the first row is made, since the location is not
        // asked for again later. For the same reason the second connection gets its address before
        // it is handed to the model.
        FakeAppServices::current()->setClientBase(host);
        App *game = f_->addGame(3);
        ConnectionsModel model;
        model.onConnectionCreated(connection(game, 1));
        auto elsewhere = connection(game, 2);
        elsewhere->remote_address = boost::asio::ip::make_address("127.0.0.2");
        model.onConnectionCreated(elsewhere);
        const QModelIndex top = model.index(0, 2);
        QCOMPARE(model.data(top, Qt::DisplayRole),
                 QVariant(QStringLiteral("Germany Frankfurt am Main\n127.0.0.1:443")));
        QCOMPARE(model.data(model.index(0, 2, model.index(0, 0)), Qt::DisplayRole),
                 QVariant(QStringLiteral("Unknown\n127.0.0.2:443")));
    }

    void surveyAfterLongSessionsThenPausedFor48Hours()
    {
        App *game = f_->addGame(3);
        auto sessionNow = std::chrono::steady_clock::now();
        // Two clocks drive this test: this one measures how long the session lasts, the model's
        // own clock below measures the pause between surveys. Moving one leaves the other still.
        game->set_clock([&sessionNow] { return sessionNow; });
        game->enable();
        QVERIFY(game->start_session(0));
        // A second game without a session or a connection: the counts below show that it brings no
        // survey of its own.
        App *launcherOnly = f_->addGame(4);
        Q_UNUSED(launcherOnly);

        ConnectionsModel model;
        auto surveyNow = std::chrono::steady_clock::now();
        model.setClock([&surveyNow] { return surveyNow; });
        model.onConnectionCreated(connection(game, 1));
        QSignalSpy csat(ErrorInterface::instance(), &ErrorInterface::displayCsat);

        // 179 seconds are too short and 180 are enough, so the limit itself counts as a long
        // session.
        sessionNow += 179s;
        model.checkSatisfactionSurvey();
        QCOMPARE(csat.size(), 0);
        sessionNow += 1s;
        model.checkSatisfactionSurvey();
        QCOMPARE(csat.size(), 1);
        QCOMPARE(csat[0][0].toString(), QStringLiteral("conn-1"));
        QCOMPARE(csat[0][2].toString(), QStringLiteral("image://appicon/3"));
        // 47 hours after the first survey nothing is shown; one more hour makes exactly 48 and the
        // next survey comes, for the same session, which never ended.
        surveyNow += 47h;
        model.checkSatisfactionSurvey();
        QCOMPARE(csat.size(), 1);
        surveyNow += 1h;
        model.checkSatisfactionSurvey();
        QCOMPARE(csat.size(), 2);

        // 49 hours are past the pause and the session is still long enough, so the stored setting
        // alone can hold the survey back here.
        surveyNow += 49h;
        QVERIFY(f_->store.state.dont_show_csat.set_value(true));
        model.checkSatisfactionSurvey();
        QCOMPARE(csat.size(), 2);
    }

    void connectionForAppSkipsALauncher()
    {
        App *game = f_->addGame(3);
        ConnectionsModel model;
        QVERIFY(!model.connectionForApp(3));
        const auto launcher = connection(game, 1, true);
        model.onConnectionCreated(launcher);
        // A launcher's connection is passed over only when there is something better: alone, it
        // still stands for the game. Once a connection that is no launcher's arrives, that one is
        // returned although it came later.
        QCOMPARE(model.connectionForApp(3), launcher);
        const auto played = connection(game, 2);
        model.onConnectionCreated(played);
        QCOMPARE(model.connectionForApp(3), played);
        // instance() gives the model that this test made on its own stack, so code that reaches
        // the model that way sees the same rows.
        QCOMPARE(ConnectionsModel::instance(), &model);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
QUORVAN_FAKE_APP_TEST(tst_connectionsmodel, TestConnectionsModel)
#include "tst_connectionsmodel.moc"
