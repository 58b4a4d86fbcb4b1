#include "core/filelog.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

class TestFileLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stamp_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("zero") << qint64(0) << "00:00:00.000";
        QTest::newRow("one of each") << qint64(3723045) << "01:02:03.045";
        QTest::newRow("61 minutes") << qint64(61 * 60000) << "01:01:00.000";
        QTest::newRow("hours do not wrap") << qint64(100LL * 3600000 + 999) << "100:00:00.999";
        QTest::newRow("clock set back") << qint64(-5) << "00:00:00.000";
    }
    void stamp()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, stamp);
        QCOMPARE(QString::fromStdString(FileLog::formatStamp(std::chrono::milliseconds(ms))), stamp);
    }

    void linesCarryStampLevelAndText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("client.log");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("left from the previous run\n");
        }
        {
            FileLog log(path.toStdWString(), 0);
            log.write(LogInfo, "Version: 5.16.3");
            log.write(LogError, "broken");
            log.write(7, "odd level");
            // Each line is on disk at once, before the writer goes away.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 3);
            const QRegularExpression stamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d "));
            for (const auto &line : lines)
                QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
            QCOMPARE(lines[0].mid(13), QStringLiteral("[Info ] Version: 5.16.3"));
            QCOMPARE(lines[1].mid(13), QStringLiteral("[Error] broken"));
            QCOMPARE(lines[2].mid(13), QStringLiteral("[???] odd level"));
        }
        {
            FileLog log(path.toStdWString(), 1);
            log.write(LogDebug, "appended");
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).count('\n'), 4);
    }

    void threadsNeverInterleaveWithinALine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("client.log");
        {
            FileLog log(path.toStdWString(), 0);
            std::vector<std::thread> threads;
            for (int t = 0; t < 4; ++t)
                threads.emplace_back([&log, t] {
                    const std::string text(100, char('a' + t));
                    for (int i = 0; i < 250; ++i)
                        log.write(LogInfo, text);
                });
            for (auto &t : threads)
                t.join();
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1000);
        for (const auto &line : lines) {
            const QString text = line.mid(21);
            QCOMPARE(text.size(), 100);
            QCOMPARE(text.count(text[0]), 100);
        }
    }

    // A log that would outgrow its cap starts again, its earlier lines in "<name>.1" (replacing
    // older ones): the newest lines are always there, and the disk holds at most twice the cap.
    void theFileIsRotatedAtItsCap()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("client.log");
        const std::string text(60, 'x');
        {
            FileLog log(path.toStdWString(), 0, 1000);
            for (int i = 0; i < 100; ++i)
                log.write(LogInfo, text + std::to_string(i));
        }
        QFile current(path);
        QFile older(path + ".1");
        QVERIFY(current.open(QIODevice::ReadOnly));
        QVERIFY(older.open(QIODevice::ReadOnly));
        const QByteArray now = current.readAll();
        const QByteArray before = older.readAll();
        QVERIFY(now.size() <= 1000);
        QVERIFY(before.size() <= 1000 && before.size() > 900);
        QVERIFY(now.endsWith(QByteArray::fromStdString(text + "99\n")));
        // No line is cut across the two files.
        QVERIFY(now.startsWith("00:") && before.endsWith('\n'));
        const int lastBefore = before.split('\n').at(before.count('\n') - 1).mid(81).toInt();
        const int firstNow = now.split('\n').at(0).mid(81).toInt();
        QCOMPARE(firstNow, lastBefore + 1);
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    // The client's child processes get no handle on the log.
    void theFileIsClosedOnExec()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("client.log");
        FileLog log(path.toStdWString(), 0);
        int found = 0;
        for (const QString &fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System)) {
            if (QFile::symLinkTarget("/proc/self/fd/" + fd) != QFileInfo(path).canonicalFilePath())
                continue;
            ++found;
            QFile info("/proc/self/fdinfo/" + fd);
            QVERIFY(info.open(QIODevice::ReadOnly));
            QByteArray flags;
            for (const QByteArray &line : info.readAll().split('\n'))
                if (line.startsWith("flags:"))
                    flags = line;
            QVERIFY(!flags.isEmpty());
            QVERIFY2(flags.mid(6).trimmed().toUInt(nullptr, 8) & 02000000, flags.constData());
        }
        QCOMPARE(found, 1);
    }

    void unopenableFileThrows()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing/client.log");
        try {
            FileLog log(path.toStdWString(), 0);
            QFAIL("no exception");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), "Cannot open " + path + " in write mode");
        }
    }
};

QUORVAN_TEST_GUILESS(tst_filelog, TestFileLog)
#include "tst_filelog.moc"
