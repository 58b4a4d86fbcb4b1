#include "app/totalconnections.h"
#include "tests/support/testgroup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The account's persistent count of proxied connections under "<user id>@<hardware id>".
class TestTotalConnections : public QObject {
    Q_OBJECT

    QString stored;
    int writes = 0;

    TotalConnections counter()
    {
        return TotalConnections([this] { return stored; },
                                [this](const QString &text) {
                                    stored = text;
                                    ++writes;
                                });
    }

private Q_SLOTS:
    void init()
    {
        stored.clear();
        writes = 0;
    }

    void theKeyIsUserAtHardware() { QCOMPARE(TotalConnections::keyOf(1001, "hw-9"), QString("1001@hw-9")); }

    void loadsOnlyAWholePositiveCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("count");
        QTest::newRow("no setting") << "" << qint64(0);
        QTest::newRow("bad JSON") << "{\"1001@hw\":" << qint64(0);
        QTest::newRow("an array") << "[3]" << qint64(0);
        QTest::newRow("key missing") << R"({"7@hw":5})" << qint64(0);
        QTest::newRow("zero") << R"({"1001@hw":0})" << qint64(0);
        QTest::newRow("negative") << R"({"1001@hw":-4})" << qint64(0);
        QTest::newRow("a fraction") << R"({"1001@hw":2.5})" << qint64(0);
        QTest::newRow("text") << R"({"1001@hw":"12"})" << qint64(0);
        QTest::newRow("a count") << R"({"1001@hw":12,"7@hw":5})" << qint64(12);
        QTest::newRow("beyond 32 bits") << R"({"1001@hw":5000000000})" << qint64(5000000000);
    }

    void loadsOnlyAWholePositiveCount()
    {
        QFETCH(QString, text);
        QFETCH(qint64, count);
        stored = text;
        TotalConnections total = counter();
        total.load("1001@hw");
        QCOMPARE(total.count(), count);
    }

    // Three connections and a save: the user's member holds 3; another user's member stays.
    void savesTheUsersMemberAndKeepsTheOthers()
    {
        stored = R"({"7@hw":5})";
        TotalConnections total = counter();
        total.load("1001@hw");
        for (int i = 0; i < 3; ++i)
            total.add();
        total.save();
        QCOMPARE(QJsonDocument::fromJson(stored.toUtf8()).object(), (QJsonObject{{"7@hw", 5}, {"1001@hw", 3}}));
        QVERIFY(!stored.contains(' '));

        // The next sign-in of the other user reads its own count.
        total.load("7@hw");
        QCOMPARE(total.count(), qint64(5));
    }

    void aZeroCountWritesNothing()
    {
        stored = R"({"1001@hw":-2})";
        TotalConnections total = counter();
        total.load("1001@hw");
        total.save();
        QCOMPARE(writes, 0);
        QCOMPARE(stored, QString(R"({"1001@hw":-2})"));
    }

    void malformedTextIsReplacedAtTheNextSave()
    {
        stored = "not json";
        TotalConnections total = counter();
        total.load("1001@hw");
        total.add();
        total.save();
        QCOMPARE(stored, QString(R"({"1001@hw":1})"));
    }
};

QUORVAN_TEST_GUILESS(tst_totalconnections, TestTotalConnections)
#include "tst_totalconnections.moc"
