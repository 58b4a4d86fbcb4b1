#include "platform/emulated/emulatedwmi.h"
#include "platform/emulated/recordingcom.h"
#include "system/wmiconnection.h"
#include "tests/support/testgroup.h"

#include <QTest>

using namespace platform;

namespace {

const std::wstring cimv2 = L"ROOT\\CIMV2";

// One class with a property of every type the service hands out.
std::shared_ptr<EmulatedWmi> typedWmi()
{
    auto wmi = EmulatedWmi::withStandardClasses();
    wmi->addClass(cimv2, L"Test_Typed", {L"Text", L"Number", L"Flag", L"Real", L"List", L"Missing"});
    wmi->addInstance(cimv2, L"Test_Typed",
                     {{L"Text", std::wstring(L"first")},
                      {L"Number", std::int32_t(-7)},
                      {L"Flag", true},
                      {L"Real", 2.5},
                      {L"List", std::vector<std::wstring>{L"a", L"b"}}});
    wmi->addInstance(cimv2, L"Test_Typed",
                     {{L"Text", std::wstring(L"second")}, {L"Number", std::int32_t(42)}, {L"Flag", false}});
    return wmi;
}

} // namespace

class TestWmiConnection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void connectionFailuresCarryTheHexadecimalCode_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("nameSpace");
        QTest::addColumn<QString>("message");
        QTest::newRow("locator") << int(WmiOperation::CreateLocator) << "ROOT\\CIMV2"
                                 << "Cannot create IWbemLocator object, COM-error 0x80040154";
        QTest::newRow("connect") << int(WmiOperation::ConnectServer) << "ROOT\\CIMV2"
                                 << "IWbemLocator::ConnectServer() returned error 0x80040154";
        QTest::newRow("blanket") << int(WmiOperation::SetProxyBlanket) << "ROOT\\CIMV2"
                                 << "Failed to set proxy blanket, COM-error 0x80040154";
        QTest::newRow("no namespace") << -1 << "ROOT\\Nowhere"
                                      << "IWbemLocator::ConnectServer() returned error 0x8004100E";
    }

    void connectionFailuresCarryTheHexadecimalCode()
    {
        QFETCH(int, operation);
        QFETCH(QString, nameSpace);
        QFETCH(QString, message);
        auto wmi = EmulatedWmi::withStandardClasses();
        if (operation >= 0)
            wmi->failOperation(static_cast<WmiOperation>(operation), RegdbE_ClassNotReg);
        ScopedBacking<Wmi> scope(wmi);
        try {
            WmiConnection connection(nameSpace.toStdWString());
            QFAIL("connected");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
        // What was obtained before the failure is released.
        QCOMPARE(wmi->liveObjects(), 0);
    }

    void connectingInitialisesComOncePerThread()
    {
        auto com = std::make_shared<RecordingCom>();
        ScopedBacking<Com> comScope(com);
        ScopedBacking<Wmi> scope(EmulatedWmi::withStandardClasses());
        std::thread([] {
            WmiConnection a(cimv2);
            WmiConnection b(cimv2);
        }).join();
        QCOMPARE(com->calls().size(), std::size_t(1));
    }

    void selectConvertsEachCellByType()
    {
        auto wmi = typedWmi();
        ScopedBacking<Wmi> scope(wmi);
        WmiConnection connection(cimv2);
        const auto rows = connection.select({L"Flag", L"Text", L"Number", L"Real", L"List", L"Missing"}, L"Test_Typed");
        QCOMPARE(rows, (std::vector<WmiConnection::Row>{{L"1", L"first", L"-7", L"", L"", L""},
                                                        {L"0", L"second", L"42", L"", L"", L""}}));
        QVERIFY(!wmi->queries().empty());
        QCOMPARE(wmi->queries().back(), std::wstring(L"SELECT Flag,Text,Number,Real,List,Missing FROM Test_Typed"));

        QCOMPARE(connection.select({L"Text"}, L"Test_Typed WHERE Number=42"),
                 std::vector<WmiConnection::Row>{{L"second"}});
        QVERIFY(connection.select({L"Text"}, L"Test_Typed WHERE Text='none'").empty());
    }

    void singleValuesTakeTheFirstObjectOfTheType()
    {
        ScopedBacking<Wmi> scope(typedWmi());
        WmiConnection connection(cimv2);
        QCOMPARE(connection.query_string(L"SELECT * FROM Test_Typed", L"Text"), std::wstring(L"first"));
        QCOMPARE(connection.query_string(std::string("SELECT Text FROM Test_Typed WHERE Flag=FALSE"), L"Text"),
                 std::wstring(L"second"));
        QCOMPARE(connection.query_int(std::string("SELECT * FROM Test_Typed"), L"Number"), std::uint32_t(0xFFFFFFF9u));
        // The wrong type, or no object, is no failure.
        QCOMPARE(connection.query_int(L"SELECT * FROM Test_Typed", L"Text"), std::uint32_t(0));
        QCOMPARE(connection.query_string(L"SELECT * FROM Test_Typed", L"Number"), std::wstring());
        QCOMPARE(connection.query_string(L"SELECT * FROM Test_Typed WHERE Text='x'", L"Text"), std::wstring());
    }

    void rejectedQueriesCarryTheDecimalCode_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("bad wql") << "SELECT FROM Test_Typed" << "IWbemServices::ExecQuery() returned error -2147217385";
        QTest::newRow("no class") << "SELECT * FROM Nothing" << "IWbemServices::ExecQuery() returned error -2147217392";
        // clang-format on
    }

    void rejectedQueriesCarryTheDecimalCode()
    {
        QFETCH(QString, query);
        QFETCH(QString, message);
        ScopedBacking<Wmi> scope(typedWmi());
        WmiConnection connection(cimv2);
        try {
            connection.query_string(query.toStdWString(), L"Text");
            QFAIL("no error");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    void classPropertiesReadEachPropertyOnItsOwn()
    {
        auto wmi = typedWmi();
        ScopedBacking<Wmi> scope(wmi);
        WmiConnection connection(cimv2);
        const auto before = wmi->queries().size();
        const auto properties = connection.class_properties(L"Test_Typed");
        QCOMPARE(properties, (std::map<std::wstring, std::wstring>{{L"Text", L"first"}}));
        const auto queries = wmi->queries();
        QCOMPARE(std::vector<std::wstring>(queries.begin() + static_cast<long>(before), queries.end()),
                 (std::vector<std::wstring>{L"SELECT Flag FROM Test_Typed", L"SELECT List FROM Test_Typed",
                                            L"SELECT Missing FROM Test_Typed", L"SELECT Number FROM Test_Typed",
                                            L"SELECT Real FROM Test_Typed", L"SELECT Text FROM Test_Typed"}));
    }

    void classPropertiesFailures_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("no class") << -1 << "Nothing" << "IWbemServices::GetObject() failed with error -2147217406";
        QTest::newRow("names") << int(WmiOperation::GetNames) << "Test_Typed"
                               << "IWbemClassObject::GetNames() failed with error -2147217405";
        // clang-format on
    }

    void classPropertiesFailures()
    {
        QFETCH(int, operation);
        QFETCH(QString, className);
        QFETCH(QString, message);
        auto wmi = typedWmi();
        if (operation >= 0)
            wmi->failOperation(static_cast<WmiOperation>(operation), WbemE_AccessDenied);
        ScopedBacking<Wmi> scope(wmi);
        WmiConnection connection(cimv2);
        try {
            connection.class_properties(className.toStdWString());
            QFAIL("no error");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }
};

QUORVAN_TEST_GUILESS(tst_wmiconnection, TestWmiConnection)
#include "tst_wmiconnection.moc"
