#include "platform/pdh.h"
#include "system/pdhquery.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <cstring>

using namespace platform;

namespace {

const wchar_t *const gpu = L"\\GPU Engine(*)\\Utilization Percentage";

double asDouble(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

struct Fixture {
    std::shared_ptr<EmulatedPdh> pdh = std::make_shared<EmulatedPdh>();
    ScopedBacking<Pdh> scope{pdh};
    Fixture()
    {
        pdh->setSource(gpu, [] { return std::vector<double>{12.5, 80.0}; });
        pdh->setSource(L"\\Processor(_Total)\\% Processor Time", [] { return std::vector<double>{5}; });
    }
};

} // namespace

class TestPdhQuery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addsOncePerPathAndClosesWithTheLast()
    {
        Fixture f;
        {
            PdhQuery query;
            const auto counter = query.add_counter(gpu);
            QVERIFY(counter);
            QCOMPARE(query.add_counter(gpu), counter);
            QCOMPARE(f.pdh->calls(PdhCall::AddCounter), 1);
            const auto values = query.read_counter_array(counter, PdhFmtDouble);
            QCOMPARE(values.size(), std::size_t(2));
            QCOMPARE(asDouble(values[0]), 12.5);
            QCOMPARE(asDouble(values[1]), 80.0);

            QVERIFY(!query.remove_counter(counter + 1000));
            QVERIFY(!query.remove_counter(0));
            QVERIFY(query.remove_counter(counter));
            QCOMPARE(f.pdh->openQueries(), std::size_t(0));
            QVERIFY(query.add_counter(gpu)); // a new query
            QCOMPARE(f.pdh->calls(PdhCall::OpenQuery), 2);
            QVERIFY(query.add_counter(L"\\Processor(_Total)\\% Processor Time"));
        } // the destructor removes what is left and closes
        QCOMPARE(f.pdh->openQueries(), std::size_t(0));
        QCOMPARE(f.pdh->liveCounters(), std::size_t(0));
    }

    void addFailures_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("text");
        QTest::newRow("open") << int(PdhCall::OpenQuery) << "PdhOpenQuery failed with 3221228476";
        QTest::newRow("add") << int(PdhCall::AddCounter) << "PdhAddCounter failed with 0x0xc0000bbc";
        QTest::newRow("first collection")
            << int(PdhCall::CollectQueryData) << "PdhCollectQueryData failed with 0x0xc0000bbc";
    }
    void addFailures()
    {
        Fixture f;
        LogCapture log;
        QFETCH(int, call);
        QFETCH(QString, text);
        f.pdh->fail(static_cast<PdhCall>(call), PdhInvalidHandle);
        PdhQuery query;
        QCOMPARE(query.add_counter(gpu), PdhHandle(0));
        QVERIFY2(
            log.contains("Can't open Windows Performance counter \\GPU Engine(*)\\Utilization Percentage with error: "
                             + text.toStdString(),
                         LogError),
            qPrintable(log.texts().join('\n')));
        QCOMPARE(f.pdh->liveCounters(), std::size_t(0)); // nothing left behind
    }

    void unknownPathIsNull()
    {
        Fixture f;
        LogCapture log;
        PdhQuery query;
        QCOMPARE(query.add_counter(L"\\gpu engine(*)\\utilization percentage"), PdhHandle(0));
        QVERIFY(
            log.contains("Can't open Windows Performance counter \\gpu engine(*)\\utilization percentage with error: "
                         "PdhAddCounter failed with 0x0xc0000bb8",
                         LogError));
    }

    void readFailuresRaise()
    {
        Fixture f;
        PdhQuery query;
        QVERIFY(query.read_counter_array(0, PdhFmtDouble).empty());
        const auto counter = query.add_counter(gpu);
        f.pdh->setSizeCallSucceeds(true);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, query.read_counter_array(counter, PdhFmtDouble));
        f.pdh->setSizeCallSucceeds(false);
        f.pdh->fail(PdhCall::CollectQueryData, PdhNoData);
        try {
            query.read_counter_array(counter, PdhFmtDouble);
            QFAIL("no exception");
        } catch (const std::runtime_error &e) {
            QCOMPARE(std::string(e.what()), std::string("PdhCollectQueryData failed with 0x0x800007d5"));
        }
    }
};

QUORVAN_TEST_GUILESS(tst_pdhquery, TestPdhQuery)
#include "tst_pdhquery.moc"
