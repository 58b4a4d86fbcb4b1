// The installer backing of this system: private folders, opening only regular files of this
// user without following links, reading by offset, and starting the open file itself (tried
// with a copy of the system's own "true", never with anything downloaded).

#include "platform/installer.h"
#include "platform/lasterror.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestInstaller : public QObject {
    Q_OBJECT

    std::shared_ptr<platform::Installer> installer = platform::DefaultBacking<platform::Installer>::create();
    QTemporaryDir temp;

    QString privateFolder()
    {
        const auto folder = installer->makePrivateDirectory(temp.path().toStdWString());
        return folder ? QString::fromStdWString(*folder) : QString();
    }

private Q_SLOTS:
    void privateFoldersAreNewAndOwnerOnly()
    {
        const QString first = privateFolder();
        const QString second = privateFolder();
        QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
        QVERIFY(first.startsWith(temp.path() + "/quorvan-update-"));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(first).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
        QVERIFY(!installer->makePrivateDirectory(L"/nonexistent/folder"));
    }

    void onlyRegularFilesOpenAndReadByOffset()
    {
        const QString folder = privateFolder();
        QFile file(folder + "/package.bin");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0123456789");
        file.close();
        QVERIFY(QFile::link(file.fileName(), folder + "/link.bin"));

        const auto handle = installer->open(file.fileName().toStdWString());
        QVERIFY(handle);
        char buffer[4] = {};
        QCOMPARE(installer->read(*handle, 6, buffer, 4), std::int64_t(4));
        QCOMPARE(QByteArray(buffer, 4), QByteArray("6789"));
        QCOMPARE(installer->read(*handle, 10, buffer, 4), std::int64_t(0));
        installer->close(*handle);

        QVERIFY(!installer->open((folder + "/link.bin").toStdWString())); // a link is not followed
        QVERIFY(!installer->open(folder.toStdWString()));                 // a folder is no package
        QVERIFY(!installer->open((folder + "/missing.bin").toStdWString()));
    }

    void theOpenFileItselfIsStarted()
    {
        const QString folder = privateFolder();
        const QString program = folder + "/installer";
        QVERIFY(QFile::copy("/bin/true", program));
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const auto handle = installer->open(program.toStdWString());
        QVERIFY(handle);
        // Made executable through the handle; the path plays no part any more.
        QVERIFY(QFile::remove(program));
        QVERIFY(installer->start(*handle, program.toStdWString(), {L"/SILENT"}));
        installer->close(*handle);

        // Data that is no program does not start, and says so.
        QFile data(folder + "/data.bin");
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("not a program");
        data.close();
        const auto dataHandle = installer->open(data.fileName().toStdWString());
        QVERIFY(dataHandle);
        QVERIFY(!installer->start(*dataHandle, data.fileName().toStdWString(), {}));
        QVERIFY(platform::lastError() != 0);
        installer->close(*dataHandle);
    }
};

QUORVAN_TEST_GUILESS(tst_installer, TestInstaller)
#include "tst_installer.moc"
