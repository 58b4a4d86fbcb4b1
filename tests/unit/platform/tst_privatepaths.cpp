// Owner-only folders and files: made so when missing, tightened when they exist, and refused
// where the path is not what it should be.

#include "platform/privatepaths.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permission bits of a path as octal text ("missing" when there is nothing).
QString modeOf(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    return QString::number(info.st_mode & 07777, 8);
}

void setMode(const QString &path, mode_t mode)
{
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
}

} // namespace

class TestPrivatePaths : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    mode_t previousUmask = 0;

private Q_SLOTS:
    // As permissive as a desktop session gets: nothing below may rely on the umask.
    void initTestCase() { previousUmask = ::umask(0); }
    void cleanupTestCase() { ::umask(previousUmask); }

    void folders_data()
    {
        QTest::addColumn<QString>("existing"); // "" none, else the mode of an existing folder
        QTest::addColumn<QString>("mode");
        // clang-format off
        QTest::newRow("missing, with missing parents") << "" << "700";
        QTest::newRow("existing 755") << "755" << "700";
        QTest::newRow("existing 777") << "777" << "700";
        QTest::newRow("existing 500 keeps the owner's bits") << "500" << "500";
        // clang-format on
    }
    void folders()
    {
        QFETCH(QString, existing);
        QFETCH(QString, mode);
        const QString base = root.filePath(QTest::currentDataTag());
        const QString folder = base + "/a/b";
        if (!existing.isEmpty()) {
            QVERIFY(QDir().mkpath(folder));
            setMode(base, 0755);
            setMode(base + "/a", 0755);
            setMode(folder, existing.toUInt(nullptr, 8));
        }
        QVERIFY(platform::makePrivateFolder(folder));
        QCOMPARE(modeOf(folder), mode);
        // Folders above that existed keep their mode; those it made are private.
        QCOMPARE(modeOf(base + "/a"), existing.isEmpty() ? QString("700") : QString("755"));
        setMode(folder, 0700);
    }

    void files_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("mode");
        // clang-format off
        QTest::newRow("missing") << "" << "600";
        QTest::newRow("existing 644") << "644" << "600";
        QTest::newRow("existing 666") << "666" << "600";
        QTest::newRow("existing 400") << "400" << "400";
        // clang-format on
    }
    void files()
    {
        QFETCH(QString, existing);
        QFETCH(QString, mode);
        const QString path = root.filePath(QTest::currentDataTag());
        if (!existing.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
            file.close();
            setMode(path, existing.toUInt(nullptr, 8));
        }
        QVERIFY(platform::makePrivateFile(path));
        QCOMPARE(modeOf(path), mode);
        QCOMPARE(QFileInfo(path).size(), existing.isEmpty() ? 0 : 4);
    }

    void whatIsNotAFileOrFolderIsRefused()
    {
        const QString target = root.filePath("target");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        setMode(target, 0644);
        const QString link = root.filePath("link");
        QVERIFY(QFile::link(target, link));
        QVERIFY(!platform::makePrivateFile(link)); // a planted link is not followed
        QCOMPARE(modeOf(target), QString("644"));

        QVERIFY(QDir(root.path()).mkdir("folder"));
        QVERIFY(!platform::makePrivateFile(root.filePath("folder")));
        QVERIFY(!platform::makePrivateFolder(target));
        QVERIFY(!platform::makePrivateFolder(target + "/below"));
        QVERIFY(!platform::makePrivateFolder(QString()));
    }

    void theUmaskMakesEverythingNewPrivate()
    {
        platform::restrictNewFilesToOwner();
        const QString folder = root.filePath("after-umask");
        QVERIFY(QDir().mkpath(folder + "/x"));
        QFile file(folder + "/x/file");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ::umask(0);
        QCOMPARE(modeOf(folder), QString("700"));
        QCOMPARE(modeOf(folder + "/x/file"), QString("600"));
    }
};

QUORVAN_TEST_GUILESS(tst_privatepaths, TestPrivatePaths)
#include "tst_privatepaths.moc"
