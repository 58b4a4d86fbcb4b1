#include "app/memoryreport.h"
#include "platform/memory.h"
#include "tests/support/testgroup.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The memory usage report's texts, and the process counters it reads.
class TestMemoryReport : public QObject {
    Q_OBJECT

    static void write(const QString &path, const QByteArray &text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private Q_SLOTS:
    void sizeTexts_data()
    {
        QTest::addColumn<qulonglong>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0ull << "0.000 KB";
        QTest::newRow("1023") << 1023ull << "0.999 KB";
        QTest::newRow("1024") << 1024ull << "1.00 KB";
        QTest::newRow("1 MiB - 1") << (1ull << 20) - 1 << "1024.00 KB";
        QTest::newRow("1 MiB") << (1ull << 20) << "1.00 MB";
        QTest::newRow("1.5 MiB") << (3ull << 19) << "1.50 MB";
        QTest::newRow("3 GiB") << (3ull << 30) << "3.00 GB";
    }

    void sizeTexts()
    {
        QFETCH(qulonglong, bytes);
        QFETCH(QString, text);
        QCOMPARE(MemoryReport::sizeText(bytes), text);
    }

    void differenceTexts_data()
    {
        QTest::addColumn<qulonglong>("now");
        QTest::addColumn<qulonglong>("before");
        QTest::addColumn<QString>("text");
        QTest::newRow("equal") << 4096ull << 4096ull << "";
        QTest::newRow("grew 512") << 1536ull << 1024ull << " (+0.500 KB)";
        QTest::newRow("grew 1023") << 1023ull << 0ull << " (+0.999 KB)";
        QTest::newRow("shrank 2048") << 4096ull << 6144ull << " (-2.00 KB)";
        QTest::newRow("grew 1 MiB - 1") << (1ull << 20) - 1 << 0ull << " (+1024.00 KB)";
        QTest::newRow("grew 3 MiB") << (3ull << 20) << 0ull << " (+3.00 MB)";
        QTest::newRow("shrank 2 GiB stays in MB") << 0ull << (2ull << 30) << " (-2048.00 MB)";
    }

    void differenceTexts()
    {
        QFETCH(qulonglong, now);
        QFETCH(qulonglong, before);
        QFETCH(QString, text);
        QCOMPARE(MemoryReport::differenceText(now, before), text);
    }

    void faultDifferences()
    {
        QCOMPARE(MemoryReport::faultsDifferenceText(10, 4), QString(" (+6)"));
        QCOMPARE(MemoryReport::faultsDifferenceText(4, 10), QString(" (-6)"));
        QCOMPARE(MemoryReport::faultsDifferenceText(4, 4), QString());
    }

    // The first report shows every figure grown from zero; the next one only what changed.
    void reportsAgainstThePreviousSample()
    {
        MemoryReport report;
        platform::ProcessMemoryCounters counters;
        counters.pageFaultCount = 7;
        counters.peakWorkingSetSize = 2048;
        counters.workingSetSize = 1024;
        counters.pagefileUsage = 3ull << 20;
        counters.peakPagefileUsage = 3ull << 20;
        QCOMPARE(report.next(counters), QString("Memory usage: 1.00 KB\n"
                                                "  PageFaultCount             : 7 (+7)\n"
                                                "  PeakWorkingSetSize         : 2.00 KB (+2.00 KB)\n"
                                                "  WorkingSetSize             : 1.00 KB (+1.00 KB)\n"
                                                "  QuotaPeakPagedPoolUsage    : 0.000 KB\n"
                                                "  QuotaPagedPoolUsage        : 0.000 KB\n"
                                                "  QuotaPeakNonPagedPoolUsage : 0.000 KB\n"
                                                "  QuotaNonPagedPoolUsage     : 0.000 KB\n"
                                                "  PagefileUsage              : 3.00 MB (+3.00 MB)\n"
                                                "  PeakPagefileUsage          : 3.00 MB (+3.00 MB)\n"));

        counters.workingSetSize = 512;
        const QString second = report.next(counters);
        QVERIFY(second.startsWith("Memory usage: 0.500 KB\n  PageFaultCount             : 7\n"));
        QVERIFY(second.contains("  WorkingSetSize             : 0.500 KB (-0.500 KB)\n"));
        QVERIFY(second.contains("  PeakWorkingSetSize         : 2.00 KB\n"));
    }

    // The process counters come from stat (minor and major faults) and status (VmHWM, VmRSS,
    // VmSize, VmPeak); a command name with blanks and parentheses does not shift the fields.
    void readsTheProcessFiles()
    {
        QTemporaryDir dir;
        write(dir.filePath("meminfo"), "MemTotal: 100 kB\nMemAvailable: 50 kB\n");
        write(dir.filePath("stat"), "4242 (a (b) c) S 1 4242 4242 0 -1 4194304 120 0 3 0 5 6 0 0 20 0 1 0 99\n");
        write(dir.filePath("status"), "Name:\tgame\nVmPeak:\t  4096 kB\nVmSize:\t  3072 kB\nVmHWM:\t  2048 kB\n"
                                      "VmRSS:\t  1024 kB\n");
        const auto memory =
            platform::memoryFromProcFiles(dir.filePath("meminfo").toStdString(), dir.path().toStdString());
        platform::ProcessMemoryCounters counters;
        QVERIFY(memory->processCounters(counters));
        QCOMPARE(counters.pageFaultCount, 123u);
        QCOMPARE(counters.peakWorkingSetSize, 2048ull << 10);
        QCOMPARE(counters.workingSetSize, 1024ull << 10);
        QCOMPARE(counters.pagefileUsage, 3072ull << 10);
        QCOMPARE(counters.peakPagefileUsage, 4096ull << 10);
        QCOMPARE(counters.quotaPagedPoolUsage, 0ull);

        // A status without the figures is no answer.
        write(dir.filePath("status"), "Name:\tgame\n");
        QVERIFY(!memory->processCounters(counters));
        QVERIFY(!platform::memoryFromProcFiles("/nonexistent", "/nonexistent")->processCounters(counters));

        // The real process has a working set.
        QVERIFY(platform::memoryFromMeminfo("/proc/meminfo")->processCounters(counters));
        QVERIFY(counters.workingSetSize > 0);
        QVERIFY(counters.peakWorkingSetSize >= counters.workingSetSize);
    }
};

QUORVAN_TEST_GUILESS(tst_memoryreport, TestMemoryReport)
#include "tst_memoryreport.moc"
