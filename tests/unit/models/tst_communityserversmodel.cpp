// The community servers list with lasting favourites on a real settings store, and the filter
// model over it: search, genre, regions by continent, and the order by creation time.
#include "modelfixture.h"
#include "models/communityserversfiltermodel.h"
#include "models/communityserversmodel.h"
#include "storage/communityserver.h"
#include "tests/support/fakeapptestmain.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {

// A missing createdAt means that the creation time is unknown, and a finalServer of 0 means that
// no final server is linked, which leaves the server without a region.
std::shared_ptr<CommunityServer> server(std::uint32_t id, const std::string &name, const std::string &gameName,
                                        std::vector<std::string> genres, std::optional<std::int64_t> createdAt,
                                        std::int32_t finalServer = 0)
{
    InitialCommunityServer record;
    record.id = id;
    record.name = name;
    record.game_name = gameName;
    record.genres = std::move(genres);
    record.created_at = createdAt;
    if (finalServer) {
        auto link = std::make_shared<didezerura::FinalServerLink>();
        // This id is the key into the continents set in addServers(); the region shown for the
        // server comes from there.
        link->final_server_id = finalServer;
        record.final_servers.push_back(link);
    }
    return std::make_shared<CommunityServer>(record);
}

// The favourites are stored as the text of a JSON array of ids. They are returned as a set because
// their order in the text does not matter.
QSet<int> storedFavorites(Setting &setting)
{
    QSet<int> ids;
    for (const QJsonValue &v : QJsonDocument::fromJson(setting.value().toString().toUtf8()).array())
        ids.insert(v.toInt());
    return ids;
}

} // namespace

class TestCommunityServersModel : public QObject {
    Q_OBJECT

    std::unique_ptr<ModelFixture> f_;

    void addServers()
    {
        App *game = f_->addGame(4, QStringLiteral("Blocks"));
        // The three differ in what the tests need: 12 has a time beyond the 32-bit range, 7 has
        // the genre "ARPG" that contains "RPG", and 9 has no genre, time or final server.
        const QList<std::shared_ptr<CommunityServer>> servers{
            server(12, "north keep", "Blocks", {"RPG", "Sandbox"}, 3'000'000'000LL, 10),
            server(7, "Arena", "Shooter Game", {"ARPG"}, 5, 20),
            server(9, "Quiet", "Blocks", {}, std::nullopt),
        };
        for (const auto &s : servers)
            f_->registry.communityServers.insert(s->id, s);
        // Only server 12 is tied to a game in the list; for server 9 the tests expect the app id
        // -1.
        servers[0]->app = game;
        // Online only while the reported status is 1.
        servers[0]->status = 1;
        servers[1]->status = 2;
        // Final server 10 lies on continent 4 and 20 on continent 1. The tests expect them as "EU"
        // for server 12 and "NA" for server 7.
        FakeAppServices::current()->setFinalServerContinents({{10, 4}, {20, 1}});
    }

private Q_SLOTS:
    // A new fixture for each test and data row brings a new store, so favourites written by one do
    // not reach the next.
    void init() { f_ = std::make_unique<ModelFixture>(); }
    void cleanup() { f_.reset(); }

    // Marking a favourite writes the setting and emits one change. Marking it again still returns
    // true, but neither writes nor emits.
    void favouritesLastAndRepeatsWriteNothing()
    {
        addServers();
        CommunityServersModel model(f_->store.community_servers.favorite);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.resetServers(f_->registry);
        QCOMPARE(model.rowCount(), 3);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Rows are picked by id, since the order in which the registry hands out its servers is
        // not part of this test.
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            const int id = model.data(index, CommunityServersModel::Id).toInt();
            if (id == 12 || id == 7)
                QVERIFY(model.setData(index, true, CommunityServersModel::Favorite));
        }
        QCOMPARE(changed.size(), 2);
        QCOMPARE(storedFavorites(f_->store.community_servers.favorite), (QSet<int>{12, 7}));

        // Taken after the two real changes, so any write caused by the repeat shows as a
        // difference.
        const int writes = f_->writes();
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.data(model.index(row), CommunityServersModel::Id).toInt() == 12)
                QVERIFY(model.setData(model.index(row), true, CommunityServersModel::Favorite));
        QCOMPARE(f_->writes(), writes);
        QCOMPARE(changed.size(), 2);

        // Refused: a role that cannot be set, an invalid value, and row 3 when the rows are 0 to
        // 2.
        QVERIFY(!model.setData(model.index(0), true, CommunityServersModel::Name));
        QVERIFY(!model.setData(model.index(0), QVariant(), CommunityServersModel::Favorite));
        QVERIFY(!model.setData(model.index(3), true, CommunityServersModel::Favorite));

        // A second model reads them back.
        CommunityServersModel again(f_->store.community_servers.favorite);
        // No resetServers() has run on this model, so the favourites must have been read from the
        // setting during construction.
        QCOMPARE(again.favorites(), (QSet<int>{12, 7}));
    }

    // Only whole numbers above zero count as ids. A bad entry is skipped by itself, while a text
    // that is not a JSON array gives no favourites at all.
    void storedJunkIsSkipped_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("mixed") << R"([3, 0, -2, "x"])" << QList<int>{3};
        QTest::newRow("fraction") << "[1.5, 4]" << QList<int>{4};
        QTest::newRow("object") << R"({"a": 1})" << QList<int>{};
        // The cut-off array fails to parse as a whole, so even the 3 in front of the break is
        // lost.
        QTest::newRow("not json") << "[3," << QList<int>{};
        QTest::newRow("empty") << "" << QList<int>{};
    }
    void storedJunkIsSkipped()
    {
        QFETCH(QString, stored);
        QFETCH(QList<int>, expected);
        // Stored before the model is built, because the model reads the setting in its
        // constructor.
        QVERIFY(f_->store.community_servers.favorite.set_value(stored));
        CommunityServersModel model(f_->store.community_servers.favorite);
        QCOMPARE(model.favorites(), QSet<int>(expected.begin(), expected.end()));
    }

    void rolesOfARow()
    {
        addServers();
        CommunityServersModel model(f_->store.community_servers.favorite);
        model.resetServers(f_->registry);
        // Plain indexes are enough here: the rows do not change until clear() at the end, after
        // which these must not be used.
        QModelIndex keep, quiet, arena;
        for (int row = 0; row < model.rowCount(); ++row) {
            const int id = model.data(model.index(row), CommunityServersModel::Id).toInt();
            if (id == 12)
                keep = model.index(row);
            else if (id == 9)
                quiet = model.index(row);
            else if (id == 7)
                arena = model.index(row);
        }
        QCOMPARE(model.data(keep, CommunityServersModel::Online), QVariant(true));
        // Status 2 is a reported status but not 1, so the server does not count as online.
        QCOMPARE(model.data(arena, CommunityServersModel::Online), QVariant(false));
        QCOMPARE(model.data(quiet, CommunityServersModel::Online), QVariant(false));
        // 3,000,000,000 is above 2,147,483,647, so the value would be damaged if it passed through
        // a 32-bit int on its way.
        QCOMPARE(model.data(keep, CommunityServersModel::CreatedAt).toLongLong(), 3'000'000'000LL);
        QCOMPARE(model.data(keep, CommunityServersModel::AppId), QVariant(4));
        QCOMPARE(model.data(keep, CommunityServersModel::AppIcon), QVariant(QStringLiteral("image://appicon/4")));
        QCOMPARE(model.data(keep, CommunityServersModel::Region), QVariant(QStringLiteral("EU")));
        QCOMPARE(model.data(keep, CommunityServersModel::Genres).toStringList(), (QStringList{"RPG", "Sandbox"}));
        QCOMPARE(model.data(keep, CommunityServersModel::Optimized), QVariant(false));
        // Without a game the id is -1 and the name is an empty but valid text, so a view gets
        // defined values for them.
        QCOMPARE(model.data(quiet, CommunityServersModel::AppId), QVariant(-1));
        QCOMPARE(model.data(quiet, CommunityServersModel::AppName), QVariant(QString()));
        // A missing creation time reads as 0, which also makes this server the oldest when
        // sorting.
        QCOMPARE(model.data(quiet, CommunityServersModel::CreatedAt).toLongLong(), 0);
        QCOMPARE(model.data(quiet, CommunityServersModel::Region), QVariant(QString()));
        QVERIFY(!model.data(model.index(3), CommunityServersModel::Name).isValid());
        QVERIFY(!model.data(keep, Qt::DisplayRole).isValid());
        // data() answers Genres, but roleNames() leaves it out, so C++ code can read it while QML
        // delegates do not see it.
        QVERIFY(!model.roleNames().contains(CommunityServersModel::Genres));

        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void filterAndOrder_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QStringList>("regions");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QList<int>>("expected");
        // clang-format off
        QTest::newRow("oldest first") << "" << "" << QStringList{} << true << QList<int>{9, 7, 12};
        QTest::newRow("newest first") << "" << "" << QStringList{} << false << QList<int>{12, 7, 9};
        QTest::newRow("capitals") << "NORTH" << "" << QStringList{} << true << QList<int>{12};
        // Server 7 is named "Arena"; it is found through its game name, "Shooter Game".
        QTest::newRow("game name") << "shooter" << "" << QStringList{} << true << QList<int>{7};
        // Case is ignored but the whole genre has to match: "rpg" equals "RPG" of server 12 and is
        // only a part of "ARPG" of server 7.
        QTest::newRow("genre exact") << "" << "rpg" << QStringList{} << true << QList<int>{12};
        // One matching region is enough: server 7 is in "NA", and none is in "SA".
        QTest::newRow("regions") << "" << "" << QStringList{"NA", "SA"} << true << QList<int>{7};
        // An empty region list switches this filter off, whereas a list with only an unknown name
        // lets nothing through.
        QTest::newRow("unknown region") << "" << "" << QStringList{"TODO"} << true << QList<int>{};
        // clang-format on
    }
    void filterAndOrder()
    {
        QFETCH(QString, search);
        QFETCH(QString, genre);
        QFETCH(QStringList, regions);
        QFETCH(bool, ascending);
        QFETCH(QList<int>, expected);
        addServers();
        CommunityServersModel model(f_->store.community_servers.favorite);
        model.resetServers(f_->registry);
        // The proxy takes its source from the services during construction. The pointer is
        // withdrawn right after, so the services do not keep the address of a local model.
        FakeAppServices::current()->setCommunityServersModel(&model);
        CommunityServersFilterModel proxy;
        FakeAppServices::current()->setCommunityServersModel(nullptr);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSearch(search);
        proxy.setGenre(genre);
        proxy.setRegions(regions);
        QSignalSpy order(&proxy, &CommunityServersFilterModel::sortAscendingChanged);
        proxy.setSortAscending(ascending);
        proxy.setSortAscending(ascending);
        // The setter announces each call, also when the direction stays the same.
        QCOMPARE(order.size(), 2);
        // Collected without sorting, because the order is part of what is expected.
        QList<int> ids;
        for (int row = 0; row < proxy.rowCount(); ++row)
            ids << proxy.data(proxy.index(row, 0), CommunityServersModel::Id).toInt();
        QCOMPARE(ids, expected);
    }
};

QUORVAN_FAKE_APP_TEST(tst_communityserversmodel, TestCommunityServersModel)
#include "tst_communityserversmodel.moc"
