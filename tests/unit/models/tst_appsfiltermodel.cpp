// The games list as a view filters and sorts it, over a source with the games list's roles: the
// search over names and tags, category, game ping, the orders, and the letter index that follows
// the rows as shown.
#include "models/appsfiltermodel.h"
#include "models/appsmodel.h"
#include "tests/support/fakeapptestmain.h"

#include <QAbstractItemModelTester>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// The tests fill this by position in braces, so the order of the members matters. Fields left out
// at the end keep the defaults given here, as in the short rows of the sorting tests.
struct Game {
    QString name;
    QString tags;
    QString category;
    bool enabled = false;
    bool gamePing = false;
    int createdAt = 0;
};

// Replaces the whole content of the source with one single-column row per game, each field stored
// under the role number of the real games list. The proxy can then read it as it would read
// AppsModel.
void fill(QStandardItemModel &source, const QList<Game> &games)
{
    source.clear();
    for (const Game &g : games) {
        // appendRow() passes ownership of the item to the source model, so nothing is deleted
        // here.
        auto *item = new QStandardItem;
        item->setData(g.name, AppsModel::Name);
        item->setData(g.tags, AppsModel::Tags);
        item->setData(g.category, AppsModel::Category);
        item->setData(g.enabled, AppsModel::Enabled);
        item->setData(g.gamePing, AppsModel::GamePing);
        item->setData(g.createdAt, AppsModel::CreatedAt);
        source.appendRow(item);
    }
}

// Lists the names in the proxy's own row order; rows filtered out do not appear.
QStringList shown(const AppsFilterModel &proxy)
{
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row)
        names << proxy.data(proxy.index(row, 0), AppsModel::Name).toString();
    return names;
}

} // namespace

class TestAppsFilterModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The proxy takes its source from the application services while it is constructed. The
    // services' pointer is withdrawn straight afterwards, and the source stays set. The list is
    // declared before the proxy and so outlives it.
    void takesTheApplicationsGamesList()
    {
        AppsModel apps;
        FakeAppServices::current()->setAppsModel(&apps);
        AppsFilterModel proxy;
        FakeAppServices::current()->setAppsModel(nullptr);
        QCOMPARE(proxy.sourceModel(), &apps);
        QCOMPARE(proxy.sortRole(), int(AppsModel::Name));
        QVERIFY(proxy.sortAscending());
    }

    void filters_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("searchTags");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("gamePingOnly");
        QTest::addColumn<QStringList>("expected");
        // In the order QStringList::sort() gives, because filters() sorts what it finds. "Cafe
        // Racer" comes before "Café" since e is a smaller code unit than é.
        const QStringList all{"Cafe Racer", "Café", "Fortress Run"};
        QTest::newRow("nothing") << "" << true << "" << false << all;
        QTest::newRow("capitals") << "FORT" << true << "" << false << QStringList{"Fortress Run"};
        QTest::newRow("anywhere") << "run" << true << "" << false << QStringList{"Fortress Run"};
        // No name contains "racing", so both hits come from the tags; the next row turns the tag
        // search off and finds nothing.
        QTest::newRow("in tags") << "racing" << true << "" << false << QStringList{"Cafe Racer", "Fortress Run"};
        QTest::newRow("names only") << "racing" << false << "" << false << QStringList{};
        // "Café" has an é but no plain e, so it would appear here only if accents were folded.
        QTest::newRow("no accent folding") << "e" << false << "" << false << QStringList{"Cafe Racer", "Fortress Run"};
        // The category matches on a part of the text in any case: "rpg" is found inside "Action
        // RPG".
        QTest::newRow("category substring") << "" << true << "rpg" << false << QStringList{"Fortress Run"};
        QTest::newRow("game ping") << "" << true << "" << true << QStringList{"Café", "Fortress Run"};
        // The conditions are joined by and: "f" is in all three names, "rpg" leaves only Fortress
        // Run, and that game has game ping.
        QTest::newRow("all three") << "f" << true << "rpg" << true << QStringList{"Fortress Run"};
    }
    void filters()
    {
        QFETCH(QString, search);
        QFETCH(bool, searchTags);
        QFETCH(QString, category);
        QFETCH(bool, gamePingOnly);
        QFETCH(QStringList, expected);
        QStandardItemModel source;
        fill(source, {{"Fortress Run", "Racing", "Action RPG", false, true},
                      {"Cafe Racer", "Racing", "Sports", false, false},
                      {"Café", "", "Puzzle", false, true}});
        AppsFilterModel proxy;
        proxy.setSourceModel(&source);
        // Attached before the filter setters run, so the row removals and insertions they cause
        // are checked as well.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setFilterSearchTags(searchTags);
        proxy.setFilter(search);
        proxy.setCategory(category);
        proxy.setGamePingOnly(gamePingOnly);
        // Sorting the names takes the proxy's order out of the comparison; this test is only about
        // which rows pass.
        QStringList names = shown(proxy);
        names.sort();
        QCOMPARE(names, expected);
    }

    void enabledFirstThenByName()
    {
        QStandardItemModel source;
        fill(source, {{"B", "", "", true}, {"A", "", "", false}, {"C", "", "", true}});
        AppsFilterModel proxy;
        proxy.setSourceModel(&source);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSortRole(AppsModel::Enabled);
        proxy.setSortAscending(true);
        // Ascending by Enabled puts the enabled games on top, and games with the same flag follow
        // by name: B and C, then A.
        QCOMPARE(shown(proxy), (QStringList{"B", "C", "A"}));
        QSignalSpy ascending(&proxy, &AppsFilterModel::sortAscendingChanged);
        proxy.setSortAscending(false);
        // The repeated value is announced as well, which gives the count of 2. The spy was created
        // after the first setSortAscending(true), so that call is not in it.
        proxy.setSortAscending(false);
        QCOMPARE(ascending.size(), 2);
        QVERIFY(!proxy.sortAscending());
        // Descending turns the whole order round, the names within a group included: C now comes
        // before B.
        QCOMPARE(shown(proxy), (QStringList{"A", "C", "B"}));
    }

    // The values 999, 1000 and 20000 sort differently as text, where "1000" < "20000" < "999". A
    // text comparison would put "old" first in the newest-first row.
    void numbersCompareAsNumbers_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("created, newest first")
            << int(AppsFilterModel::CreatedAt) << false << QStringList{"newest", "new", "old"};
        QTest::newRow("created, oldest first")
            << int(AppsFilterModel::CreatedAt) << true << QStringList{"old", "new", "newest"};
        QTest::newRow("id") << int(AppsFilterModel::Id) << true << QStringList{"old", "new", "newest"};
    }
    void numbersCompareAsNumbers()
    {
        QFETCH(int, role);
        QFETCH(bool, ascending);
        QFETCH(QStringList, expected);
        QStandardItemModel source;
        fill(source, {{"new", "", "", false, false, 1000},
                      {"old", "", "", false, false, 999},
                      {"newest", "", "", false, false, 20000}});
        // Copies each creation number into the Id role, so the same three names and the same
        // expected order serve for sorting by id.
        for (int row = 0; row < source.rowCount(); ++row)
            source.item(row)->setData(source.item(row)->data(AppsModel::CreatedAt), AppsModel::Id);
        AppsFilterModel proxy;
        proxy.setSourceModel(&source);
        proxy.setSortRole(role);
        proxy.setSortAscending(ascending);
        QCOMPARE(shown(proxy), expected);
        // The roles reach QML through the type's name, with the list's numbers.
        const QMetaEnum roles = QMetaEnum::fromType<AppsFilterModel::Roles>();
        // Written as plain numbers, so that a reordering of the enum fails here and does not slip
        // through by changing both sides.
        QCOMPARE(roles.keyToValue("CreatedAt"), 262);
        QCOMPARE(roles.keyToValue("GamePing"), 264);
    }

    void letterIndexFollowsTheRowsAsShown()
    {
        QStandardItemModel source;
        // Enabled first: Zeta is shown above Alpha although it sorts after it by code units.
        fill(source, {{"alpha", "", "", false}, {"Zeta", "", "", true}, {"Bravo", "", "", false}, {"", "", "", true}});
        AppsFilterModel proxy;
        proxy.setSourceModel(&source);
        proxy.setSortRole(AppsModel::Enabled);
        proxy.setSortAscending(true);
        proxy.updateAlphabeticalIndexes();
        // The expected positions are read from the proxy itself, so the test does not depend on
        // how "alpha" and "Bravo" sort against each other.
        const int zeta = shown(proxy).indexOf("Zeta");
        const int alpha = shown(proxy).indexOf("alpha");
        const int bravo = shown(proxy).indexOf("Bravo");
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('Z')), zeta);
        // The name starts with a small a but is found under the capital: the index files names
        // under the upper-case first letter.
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('A')), alpha);
        // 0 is also the answer for a letter without a name. Only a position above 0 proves that
        // the look-up before this one was a hit.
        QVERIFY(alpha > 0);
        // Small letters are not converted on look-up, so callers have to pass capitals; otherwise
        // they get 0, as for a letter with no name.
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('a')), 0);
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('z')), 0);
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('B')), bravo);
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('C')), 0);
        QVERIFY(zeta < alpha);

        // A hidden name takes no place.
        proxy.setFilter("a");
        // "a" occurs in the three real names but not in the empty one. That row goes, rows below
        // it move up, and the index is rebuilt before it is asked again.
        proxy.updateAlphabeticalIndexes();
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('A')), shown(proxy).indexOf("alpha"));
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('Z')), shown(proxy).indexOf("Zeta"));
    }

    // Setters emit even when the value stays the same, while resetters first compare with the
    // default and stay silent if it is already there. Bindings that count on either behaviour
    // would notice a change.
    void settersAnnounceEveryCallAndResettersOnlyAChange()
    {
        AppsFilterModel proxy;
        QSignalSpy filter(&proxy, &AppsFilterModel::filterChanged);
        proxy.setFilter("x");
        proxy.setFilter("x");
        QCOMPARE(filter.size(), 2);

        // The default is true: the first reset is silent, then the setter and the second reset
        // emit once each, and the last signal carries true.
        QSignalSpy tags(&proxy, &AppsFilterModel::filterSearchTagsChanged);
        proxy.resetFilterSearchTags();
        QCOMPARE(tags.size(), 0);
        proxy.setFilterSearchTags(false);
        proxy.resetFilterSearchTags();
        QCOMPARE(tags.size(), 2);
        QCOMPARE(tags.last().at(0).toBool(), true);
        QVERIFY(proxy.filterSearchTags());

        // The same pattern with the opposite default, false.
        QSignalSpy ping(&proxy, &AppsFilterModel::gamePingOnlyChanged);
        proxy.resetGamePingOnly();
        QCOMPARE(ping.size(), 0);
        proxy.setGamePingOnly(true);
        proxy.resetGamePingOnly();
        QCOMPARE(ping.size(), 2);
        QVERIFY(!proxy.gamePingOnly());
    }
};

QUORVAN_FAKE_APP_TEST(tst_appsfiltermodel, TestAppsFilterModel)
#include "tst_appsfiltermodel.moc"
