// The engine's journal of calls: off in a process that never touches the test controls (the
// program), and bounded once a test or scenario run turns it on. Runs in a process of its own
// because the first control switches the journal on for good.

#include "didezerura/didezerura.h"
#include "didezerura/testing.h"
#include "tests/support/testgroup.h"

#include <QTest>

using namespace didezerura;

class TestEngineJournal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theProgramKeepsNoJournal()
    {
        _QUORVAN_START_PROGRESS progress{};
        for (int i = 0; i < 50; ++i)
            quorvan_get_start_progress(&progress);
        quorvan_webservice_mark_alert_as_read(1);
        QVERIFY(testing::journal().empty());
    }

    void aTestKeepsTheLastTenThousandCalls()
    {
        testing::clear_journal();
        for (long long i = 1; i <= 10500; ++i)
            quorvan_webservice_mark_alert_as_read(i);
        const auto journal = testing::journal();
        QCOMPARE(journal.size(), std::size_t(10000));
        QCOMPARE(journal.front().argument("seconds"), std::string("501"));
        QCOMPARE(journal.back().argument("seconds"), std::string("10500"));
    }
};

QUORVAN_TEST_GUILESS(tst_enginejournal, TestEngineJournal)
#include "tst_enginejournal.moc"
