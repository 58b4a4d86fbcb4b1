// The recent games on a real settings store: the stored text read with its junk skipped, enabled
// games first, and every change saved at once in that order.
#include "modelfixture.h"
#include "models/recentapps.h"
#include "tests/support/fakeapptestmain.h"

#include <QSignalSpy>
#include <QTest>

class TestRecentApps : public QObject {
    Q_OBJECT

    static QList<std::uint32_t> order(const RecentApps &recent)
    {
        QList<std::uint32_t> ids;
        recent.forEach([&ids](App *app) {
            ids << app->id;
            return true;
        });
        return ids;
    }

private Q_SLOTS:
    void loadSkipsJunkAndSavesOnlyAChange()
    {
        ModelFixture f;
        Setting &stored = f.store.state.recent_apps;
        QVERIFY(stored.set_value(QStringLiteral("5,,x,7,5")));
        App *five = f.addGame(5);
        App *seven = f.addGame(7);
        App *nine = f.addGame(9);
        five->enable();
        nine->enable();
        RecentApps recent(stored);
        QSignalSpy changed(&recent, &RecentApps::changed);
        const int writesBefore = f.writes();

        recent.load(f.registry);
        QCOMPARE(order(recent), (QList<std::uint32_t>{5, 9, 7}));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.writes(), writesBefore);
        QCOMPARE(stored.value().toString(), QStringLiteral("5,,x,7,5"));

        five->disable();
        recent.update(five);
        QCOMPARE(order(recent), (QList<std::uint32_t>{9, 5, 7}));
        QCOMPARE(stored.value().toString(), QStringLiteral("9,5,7"));
        QCOMPARE(changed.size(), 2);
        Q_UNUSED(seven);
    }

    void addPutsFirstAndSavesOnlyWhenSomethingMoves()
    {
        ModelFixture f;
        RecentApps recent(f.store.state.recent_apps);
        App *one = f.addGame(1);
        App *two = f.addGame(2);
        QSignalSpy changed(&recent, &RecentApps::changed);

        recent.add(one);
        recent.add(two);
        QCOMPARE(order(recent), (QList<std::uint32_t>{2, 1}));
        QCOMPARE(f.store.state.recent_apps.value().toString(), QStringLiteral("2,1"));
        QCOMPARE(changed.size(), 2);

        const int writes = f.writes();
        recent.add(two);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(f.writes(), writes);

        recent.add(one);
        QCOMPARE(order(recent), (QList<std::uint32_t>{1, 2}));
        QCOMPARE(f.store.state.recent_apps.value().toString(), QStringLiteral("1,2"));

        // Enabled games lead.
        two->enable();
        recent.update(two);
        QCOMPARE(order(recent), (QList<std::uint32_t>{2, 1}));
    }

    void removeAndVisits()
    {
        ModelFixture f;
        RecentApps recent(f.store.state.recent_apps);
        App *one = f.addGame(1);
        App *two = f.addGame(2);
        App *three = f.addGame(3);
        QVERIFY(!recent.remove(one));
        recent.add(one);
        recent.add(two);
        QSignalSpy changed(&recent, &RecentApps::changed);
        QVERIFY(recent.remove(one));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.store.state.recent_apps.value().toString(), QStringLiteral("2"));
        QVERIFY(!recent.remove(three));

        recent.add(three);
        int visits = 0;
        recent.forEach([&visits](App *) {
            ++visits;
            return false;
        });
        QCOMPARE(visits, 1);

        // The games go with their registry: the lists are dropped, nothing is saved.
        const int writes = f.writes();
        recent.forget();
        QCOMPARE(order(recent), QList<std::uint32_t>{});
        QCOMPARE(changed.size(), 3);
        QCOMPARE(f.writes(), writes);
    }
};

QUORVAN_FAKE_APP_TEST(tst_recentapps, TestRecentApps)
#include "tst_recentapps.moc"
