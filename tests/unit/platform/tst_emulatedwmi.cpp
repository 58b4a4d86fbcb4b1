#include "platform/emulated/emulatedwmi.h"
#include "tests/support/testgroup.h"

#include <QTest>

using namespace platform;

namespace {

struct Answer {
    HResult result;
    std::vector<std::vector<std::wstring>> rows; // the String cells of each object, in selection order
};

std::shared_ptr<EmulatedWmi> sample()
{
    auto wmi = std::make_shared<EmulatedWmi>();
    wmi->addClass(L"ROOT\\Test", L"Thing", {L"Name", L"Size", L"Active"});
    wmi->addInstance(L"ROOT\\Test", L"Thing", {{L"Name", std::wstring(L"Alpha")}, {L"Size", 7}, {L"Active", true}});
    wmi->addInstance(L"ROOT\\Test", L"Thing",
                     {{L"Name", std::wstring(L"it's \\ beta")}, {L"Size", -3}, {L"Active", false}});
    wmi->addInstance(L"ROOT\\Test", L"Thing", {{L"Size", 0}});
    return wmi;
}

Answer run(EmulatedWmi &wmi, const std::wstring &query, const std::wstring &language = L"WQL")
{
    std::shared_ptr<WmiLocator> locator;
    wmi.createLocator(locator);
    std::shared_ptr<WmiServices> services;
    Answer answer{locator->connectServer(L"root\\test", services), {}};
    if (answer.result != WbemS_NoError)
        return answer;
    std::unique_ptr<WmiEnumerator> objects;
    answer.result = services->execQuery(language, query, WbemFlagForwardOnly | WbemFlagReturnImmediately, objects);
    if (answer.result != WbemS_NoError)
        return answer;
    std::shared_ptr<WmiObject> object;
    while (objects->next(WbemInfinite, object) == WbemS_NoError) {
        std::vector<std::wstring> names;
        object->getNames(WbemFlagNonsystemOnly, names);
        std::vector<std::wstring> cells;
        for (const auto &name : names) {
            WmiValue value;
            object->get(name, value);
            if (const auto *s = std::get_if<std::wstring>(&value))
                cells.push_back(name + L"=" + *s);
            else if (const auto *i = std::get_if<std::int32_t>(&value))
                cells.push_back(name + L"=" + std::to_wstring(*i));
            else if (const auto *b = std::get_if<bool>(&value))
                cells.push_back(name + (*b ? L"=true" : L"=false"));
            else
                cells.push_back(name + L"=null");
        }
        answer.rows.push_back(cells);
    }
    return answer;
}

} // namespace

class TestEmulatedWmi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wqlSubset_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("rows");
        const QStringList all = {"Name=Alpha|Size=7|Active=true", "Name=it's \\ beta|Size=-3|Active=false",
                                 "Name=null|Size=0|Active=null"};
        QTest::newRow("star") << "SELECT * FROM Thing" << 0 << all;
        QTest::newRow("named, any case") << "select size,NAME from thing" << 0
                                         << QStringList(
                                                {"Size=7|Name=Alpha", "Size=-3|Name=it's \\ beta", "Size=0|Name=null"});
        QTest::newRow("blanks") << "  SELECT  Name ,  Size  FROM   Thing  " << 0
                                << QStringList({"Name=Alpha|Size=7", "Name=it's \\ beta|Size=-3", "Name=null|Size=0"});
        QTest::newRow("string, case-insensitive")
            << "SELECT Size FROM Thing WHERE Name='ALPHA'" << 0 << QStringList({"Size=7"});
        QTest::newRow("double quotes") << "SELECT Size FROM Thing WHERE Name = \"alpha\"" << 0
                                       << QStringList({"Size=7"});
        QTest::newRow("escapes") << "SELECT Size FROM Thing WHERE Name='it\\'s \\\\ beta'" << 0
                                 << QStringList({"Size=-3"});
        QTest::newRow("negative number") << "SELECT Name FROM Thing WHERE Size=-3" << 0
                                         << QStringList({"Name=it's \\ beta"});
        QTest::newRow("boolean as 1") << "SELECT Name FROM Thing WHERE Active=1" << 0 << QStringList({"Name=Alpha"});
        QTest::newRow("boolean as FALSE")
            << "SELECT Name FROM Thing WHERE Active=false" << 0 << QStringList({"Name=it's \\ beta"});
        QTest::newRow("null never matches") << "SELECT Size FROM Thing WHERE Active=0" << 0 << QStringList({"Size=-3"});
        QTest::newRow("no match") << "SELECT Name FROM Thing WHERE Name='gamma'" << 0 << QStringList();
        QTest::newRow("unknown class") << "SELECT * FROM Nothing" << int(WbemE_InvalidClass) << QStringList();
        for (const char *bad :
             {"SELECT FROM Thing", "SELECT Name Thing", "SELECT Name, FROM Thing", "SELECT Color FROM Thing",
              "SELECT * FROM Thing WHERE Color='x'", "SELECT * FROM Thing WHERE Name='open",
              "SELECT * FROM Thing WHERE Name LIKE 'a%'", "SELECT * FROM Thing WHERE Size=1 AND Name='x'",
              "SELECT * FROMThing", "DELETE FROM Thing", ""})
            QTest::newRow(bad) << bad << int(WbemE_InvalidQuery) << QStringList();
    }

    void wqlSubset()
    {
        QFETCH(QString, query);
        QFETCH(int, result);
        QFETCH(QStringList, rows);
        auto wmi = sample();
        const Answer answer = run(*wmi, query.toStdWString());
        QCOMPARE(answer.result, result);
        QStringList got;
        for (const auto &row : answer.rows) {
            QStringList cells;
            for (const auto &cell : row)
                cells << QString::fromStdWString(cell);
            got << cells.join('|');
        }
        QCOMPARE(got, rows);
        QVERIFY(!wmi->queries().empty());
        QCOMPARE(wmi->queries().back(), query.toStdWString());
    }

    void onlyWqlIsUnderstood()
    {
        auto wmi = sample();
        QCOMPARE(run(*wmi, L"SELECT * FROM Thing", L"CQL").result, WbemE_InvalidQueryType);
    }

    void brokenUntilTheServiceIsStartedEnoughTimes()
    {
        auto wmi = sample();
        wmi->setBroken(static_cast<HResult>(0x80070422u));
        wmi->setHealthyAfterServiceStarts(2);
        QCOMPARE(run(*wmi, L"SELECT * FROM Thing").result, static_cast<HResult>(0x80070422u));
        wmi->serviceStarted();
        QVERIFY(wmi->isBroken());
        wmi->serviceStarted();
        QVERIFY(!wmi->isBroken());
        QCOMPARE(run(*wmi, L"SELECT * FROM Thing").result, WbemS_NoError);
        QCOMPARE(wmi->serviceStarts(), 2);

        // Without a count it stays broken however often the service starts.
        wmi->setBroken();
        for (int i = 0; i < 5; ++i)
            wmi->serviceStarted();
        QVERIFY(wmi->isBroken());
    }

    void objectsOutliveChanges()
    {
        auto wmi = sample();
        std::shared_ptr<WmiLocator> locator;
        wmi->createLocator(locator);
        std::shared_ptr<WmiServices> services;
        locator->connectServer(L"ROOT\\Test", services);
        std::unique_ptr<WmiEnumerator> objects;
        QCOMPARE(services->execQuery(L"WQL", L"SELECT Name FROM Thing", 48, objects), WbemS_NoError);
        wmi->clearInstances(L"ROOT\\Test", L"Thing");
        std::shared_ptr<WmiObject> object;
        QCOMPARE(objects->next(WbemInfinite, object), WbemS_NoError);
        WmiValue value;
        QCOMPARE(object->get(L"Name", value), WbemS_NoError);
        QCOMPARE(std::get<std::wstring>(value), std::wstring(L"Alpha"));
        QCOMPARE(object->get(L"Size", value), WbemE_NotFound); // not selected
        QCOMPARE(object->get(L"__CLASS", value), WbemS_NoError);
        QCOMPARE(std::get<std::wstring>(value), std::wstring(L"Thing"));
        QCOMPARE(wmi->liveObjects(), 2);
        locator.reset();
        services.reset();
        QCOMPARE(wmi->liveObjects(), 0);
    }
};

QUORVAN_TEST_GUILESS(tst_emulatedwmi, TestEmulatedWmi)
#include "tst_emulatedwmi.moc"
