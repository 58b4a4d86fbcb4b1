// The games list: its rows and roles, the enabled flag across resets and updates with one
// signal per change, and switching a game from the list.
#include "modelfixture.h"
#include "models/appsmodel.h"
#include "tests/support/fakeapptestmain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class TestAppsModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Until the first resetApps() even the role names are empty, and reading a row gives an
    // invalid value.
    void emptyBeforeTheFirstReset()
    {
        AppsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.roleNames().isEmpty());
        QVERIFY(!model.hasEnabledApps());
        QVERIFY(!model.data(model.index(0), AppsModel::Name).isValid());
    }

    // An expected value that is an invalid QVariant means that data() must not answer the role at
    // all, which is different from answering with an empty text.
    void rolesOfARow_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("id") << int(AppsModel::Id) << QVariant(7);
        QTest::newRow("name") << int(AppsModel::Name) << QVariant(QStringLiteral("Fortress Run"));
        QTest::newRow("category") << int(AppsModel::Category) << QVariant(QStringLiteral("Action RPG"));
        QTest::newRow("tags") << int(AppsModel::Tags) << QVariant(QStringLiteral("Racing"));
        QTest::newRow("icon") << int(AppsModel::Icon) << QVariant(QStringLiteral("image://appicon/7"));
        QTest::newRow("created") << int(AppsModel::CreatedAt) << QVariant(0);
        QTest::newRow("enabled") << int(AppsModel::Enabled) << QVariant(false);
        QTest::newRow("game ping") << int(AppsModel::GamePing) << QVariant(false);
        QTest::newRow("display") << int(Qt::DisplayRole) << QVariant();
        // One past GamePing, the highest role of the list.
        QTest::newRow("unknown") << int(AppsModel::GamePing + 1) << QVariant();
    }
    void rolesOfARow()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        ModelFixture f;
        f.addGame(7, QStringLiteral("Fortress Run"), true, QStringLiteral("Racing"), QStringLiteral("Action RPG"));
        AppsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.resetApps(f.registry);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.roleNames().size(), 8);
        // The number and the name are both fixed here, because QML reaches the role by name and
        // C++ by number.
        QCOMPARE(model.roleNames().value(263), QByteArray("enabled"));
        const QVariant actual = model.data(model.index(0), role);
        // Validity is compared first, since an invalid value and an empty text both become "" in
        // toString(). The text comparison then leaves the exact integer type of the role open.
        QCOMPARE(actual.isValid(), value.isValid());
        if (value.isValid())
            QCOMPARE(actual.toString(), value.toString());
        // There is one row, so index(1) is already out of range and invalid.
        QVERIFY(!model.data(model.index(1), AppsModel::Name).isValid());
    }

    // The flag signal is expected only when the answer to "is any game enabled" turns over, not
    // whenever one game changes. It fires four times here: on at the first reset, off after b, on
    // with a, off at the last reset.
    void enabledFlagFollowsResetsAndUpdates()
    {
        ModelFixture f;
        App *a = f.addGame(1);
        App *b = f.addGame(2);
        f.addGame(3);
        // Enabled before the model exists, so resetApps() has to read the state from the game
        // itself.
        a->enable();
        AppsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy flag(&model, &AppsModel::hasEnabledAppsChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        model.resetApps(f.registry);
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(model.hasEnabledApps());
        QCOMPARE(flag.size(), 1);
        // A reset with the same state rebuilds the rows but does not repeat the flag signal.
        model.resetApps(f.registry);
        QCOMPARE(flag.size(), 1);

        b->enable();
        // Nothing connects the games to the model in this test, so the model learns of a switch
        // only from updateApp(). The change names just the Enabled role.
        model.updateApp(b);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{AppsModel::Enabled});
        // The game has not changed since the last update. The model compares with the value it
        // knew and emits nothing.
        model.updateApp(b);
        QCOMPARE(changed.size(), 1);

        a->disable();
        // b is still enabled, so the flag stays true and is not announced.
        model.updateApp(a);
        QVERIFY(model.hasEnabledApps());
        QCOMPARE(flag.size(), 1);
        b->disable();
        model.updateApp(b);
        QVERIFY(!model.hasEnabledApps());
        QCOMPARE(flag.size(), 2);
        QCOMPARE(flag.last().at(0).toBool(), false);

        a->enable();
        model.updateApp(a);
        QCOMPARE(flag.size(), 3);
        // Switched off without updateApp(), so the reset that follows is what finds the difference
        // and turns the flag off.
        a->disable();
        model.resetApps(f.registry);
        QCOMPARE(flag.size(), 4);
        QVERIFY(!model.hasEnabledApps());
    }

    // setData() returns true only if the game ended up in the state that was asked for, so a
    // caller can tell a refusal from a success.
    void setDataSwitchesTheGameAndSaysWhetherItGotThere()
    {
        ModelFixture f;
        App *chosen = f.addGame(1);
        // The false leaves this game undecided about its final server, the case that is refused
        // below.
        App *undecided = f.addGame(2, QString(), false);
        AppsModel model;
        // Links the game's signal back to its row. With the model as context object, the
        // connection ends when the model is destroyed.
        QObject::connect(chosen, &App::enabled, &model, [&] { model.updateApp(chosen); });
        model.resetApps(f.registry);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Finds the row by game id, so the test does not rely on the order in which resetApps()
        // lists the games. An unknown game gives an invalid index.
        const auto rowOf = [&](App *app) {
            for (int row = 0; row < model.rowCount(); ++row)
                if (model.data(model.index(row), AppsModel::Id).toUInt() == app->id)
                    return model.index(row);
            return QModelIndex();
        };

        QVERIFY(model.setData(rowOf(chosen), true, AppsModel::Enabled));
        QVERIFY(chosen->is_enabled());
        QCOMPARE(model.data(rowOf(chosen), AppsModel::Enabled), QVariant(true));
        QCOMPARE(changed.size(), 1);

        // A game without a final-server choice refuses: the row stays as it was.
        QVERIFY(!model.setData(rowOf(undecided), true, AppsModel::Enabled));
        QVERIFY(!undecided->is_enabled());
        QCOMPARE(changed.size(), 1);

        // Three requests refused without touching the game: a role that is not editable, an
        // invalid value that must not be read as false, and a row beyond the two present.
        QVERIFY(!model.setData(rowOf(chosen), false, AppsModel::Name));
        QVERIFY(!model.setData(rowOf(chosen), QVariant(), AppsModel::Enabled));
        QVERIFY(!model.setData(model.index(5), true, AppsModel::Enabled));
        QVERIFY(chosen->is_enabled());

        // With no registry to look the game up in, setData() has to fail and leave the game
        // enabled. This comes last because the earlier steps need the registry.
        FakeAppServices::current()->setAppsRegistry(nullptr);
        QVERIFY(!model.setData(rowOf(chosen), false, AppsModel::Enabled));
        QVERIFY(chosen->is_enabled());
    }
};

QUORVAN_FAKE_APP_TEST(tst_appsmodel, TestAppsModel)
#include "tst_appsmodel.moc"
