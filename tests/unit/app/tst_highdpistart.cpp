#include "app/startup.h"
#include "storage/diskstorage.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <vector>

// The stored scaling choice must reach Qt before the application object exists, so main() reads
// every case first, with no application object at all, and the test class only checks what it
// saw, then that the application made afterwards keeps the last choice.
namespace {

using Policy = Qt::HighDpiScaleFactorRoundingPolicy;

struct Case {
    const char *name;
    // What the data directory holds before the start: nothing, a store with the switch, or a
    // file that is no database.
    enum { none, storedOn, storedOff, notADatabase } store;
    Policy expected;
    Policy seen = Policy::Unset;
    bool storeCreated = false;
    QByteArray fileAfter;
};

const QByteArray garbage = "this is not a database\n";

std::vector<Case> g_cases = {
    {"first start", Case::none, Policy::PassThrough, Policy::Unset, false, {}},
    {"stored off", Case::storedOff, Policy::PassThrough, Policy::Unset, false, {}},
    {"not a database", Case::notADatabase, Policy::PassThrough, Policy::Unset, false, {}},
    // Last: the application object made after it must keep this one.
    {"stored on", Case::storedOn, Policy::Floor, Policy::Unset, false, {}},
};

bool runCase(Case &c)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("storage.db"));
    if (c.store == Case::storedOn || c.store == Case::storedOff) {
        DiskStorage writer;
        QString error;
        if (!writer.open(QDir(dir.path()), error)
            || !writer.general.enable_high_dpi.set_value(c.store == Case::storedOn))
            return false;
    } else if (c.store == Case::notADatabase) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(garbage) != garbage.size())
            return false;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Policy::PassThrough);
    applyStoredHighDpiSetting(QDir(dir.path()));
    c.seen = QGuiApplication::highDpiScaleFactorRoundingPolicy();
    c.storeCreated = QFile::exists(path);
    if (c.store == Case::notADatabase) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            c.fileAfter = file.readAll();
    }
    return true;
}

} // namespace

class TestHighDpiStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storedChoiceBeforeTheApplication_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < g_cases.size(); ++i)
            QTest::newRow(g_cases[i].name) << static_cast<int>(i);
    }
    void storedChoiceBeforeTheApplication()
    {
        QFETCH(int, index);
        const Case &c = g_cases.at(static_cast<std::size_t>(index));
        QCOMPARE(c.seen, c.expected);
        if (c.store == Case::none)
            QVERIFY2(!c.storeCreated, "the early read created the store");
        if (c.store == Case::notADatabase)
            QCOMPARE(c.fileAfter, garbage);
    }

    void applicationKeepsTheChoice() { QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(), Policy::Floor); }
};

static int runTest(int argc, char **argv)
{
    for (Case &c : g_cases) {
        if (!runCase(c)) {
            qCritical("Cannot prepare the case \"%s\"", c.name);
            return 1;
        }
    }
    QGuiApplication app(argc, argv);
    TestHighDpiStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpistart.moc"

QUORVAN_TEST_FUNCTION(tst_highdpistart, runTest)
