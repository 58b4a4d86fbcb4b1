// The one case rule of process file names, on names that are not plain ASCII: the C library's
// towlower leaves those as they are in the default locale, which is what made two rules differ.
#include "capture/processname.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <string>

class TestProcessName : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lowers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("ASCII") << "Game-X64.EXE" << "game-x64.exe";
        QTest::newRow("already lower") << "game.exe" << "game.exe";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("Latin-1") << QString::fromUtf8("SPIELÄÖÜ.EXE") << QString::fromUtf8("spieläöü.exe");
        QTest::newRow("Cyrillic") << QString::fromUtf8("ИГРА.exe") << QString::fromUtf8("игра.exe");
        QTest::newRow("Greek") << QString::fromUtf8("ΠΑΙΧΝΙΔΙ.exe") << QString::fromUtf8("παιχνιδι.exe");
        QTest::newRow("outside the BMP") << QString::fromUtf8("\U00010400.exe") << QString::fromUtf8("\U00010428.exe");
        QTest::newRow("no case") << QString::fromUtf8("游戏.exe") << QString::fromUtf8("游戏.exe");
        // clang-format on
    }
    void lowers()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const std::wstring lowered = lowerProcessName(name.toStdWString());
        QCOMPARE(QString::fromStdWString(lowered), expected);
        // Folding twice changes nothing: a stored name and a name folded again compare equal.
        QCOMPARE(lowerProcessName(lowered), lowered);
    }
};

QUORVAN_TEST_GUILESS(tst_processname, TestProcessName)
#include "tst_processname.moc"
