// What the client keeps on disk is its user's alone: after a start that signs in with a saved
// token and runs, every folder and file it made under the user's configuration and cache
// locations (its data directory, its cache directory, the key folder, and whatever Qt keeps
// for it) is owner-only, including those an earlier version left readable by others.

#include "controllers/logincontroller.h"
#include "devservices/devservices.h"
#include "devservices/tokenissuer.h"
#include "storage/diskstorage.h"
#include "tests/support/filewait.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QDirIterator>
#include <QTest>

#include <sys/stat.h>

namespace {

struct Entry {
    QString path; // from the root, the root itself as "."
    bool folder = false;
    mode_t mode = 0;
};

// Everything below `root`, not `root` itself (the test made it).
QList<Entry> entriesOf(const QString &root)
{
    QList<Entry> entries;
    const auto add = [&](const QString &path) {
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return;
        entries.append(
            {QDir(root).relativeFilePath(path), S_ISDIR(info.st_mode), static_cast<mode_t>(info.st_mode & 07777)});
    };
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        add(it.next());
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.path < b.path; });
    return entries;
}

void loosen(const QString &path, mode_t mode)
{
    QVERIFY2(::chmod(QFile::encodeName(path).constData(), mode) == 0, qPrintable(path));
}

} // namespace

class TestFileModes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everythingTheClientKeepsIsOwnerOnly()
    {
        TempDataDir home;
        const QString dataHome = home.path() + "/data";
        devservices::DevServices services({dataHome + "/quorvan-devservices"});
        QString error;
        QVERIFY2(services.start(&error), qPrintable(error));

        // What an earlier version left: a readable data directory, store, key folder, key, log
        // and crash database.
        const QDir data = home.dataDirectory();
        const QString keyFolder = home.configHome() + "/quorvan-secrets";
        {
            QVERIFY(data.mkpath("crashpad"));
            DiskStorage store;
            QVERIFY2(store.open(data, error), qPrintable(error));
            const QString token = services.tokens().issue(1001, "demo@quorvan.test");
            QVERIFY(store.user.jwt_token.set_value(LoginController::protect_token(token)));
            // A returning user: past the first start's introduction.
            QVERIFY(store.state.general_onboarding_state.set_value(2));
        }
        QFile log(data.filePath("client.log"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.close();
        loosen(data.absolutePath(), 0755);
        loosen(data.filePath("crashpad"), 0755);
        loosen(data.filePath("storage.db"), 0644);
        loosen(data.filePath("client.log"), 0644);
        loosen(keyFolder, 0755);
        loosen(keyFolder + "/secret-protector.key", 0644);

        QProcessEnvironment environment = home.environment();
        environment.insert("XDG_DATA_HOME", dataHome);
        ProcessRunner runner(environment);
        QVERIFY(runner.start({"--logging", "--dev", "--ws", QString("127.0.0.1:%1").arg(services.port())}));
        // Signed in, and through the start to the end.
        QTRY_VERIFY_WITH_TIMEOUT(readFileText(data.filePath("client.log")).contains("App status: running"), 60000);
        const auto result = runner.stop();
        QVERIFY(!result.crashed);
        QCOMPARE(result.exitCode, 0);

        QString table = QStringLiteral("| location | entry | kind | mode |\n|---|---|---|---|\n");
        QStringList loose, seen;
        for (const auto &[name, root] :
             {std::pair{"$XDG_CONFIG_HOME", home.configHome()}, std::pair{"$XDG_CACHE_HOME", home.path() + "/cache"}}) {
            for (const Entry &entry : entriesOf(root)) {
                const QString mode = QString::number(entry.mode, 8).rightJustified(4, '0');
                table += QStringLiteral("| %1 | %2 | %3 | %4 |\n")
                             .arg(name, entry.path, entry.folder ? "folder" : "file", mode);
                seen << entry.path;
                if (entry.mode & 077)
                    loose << QStringLiteral("%1/%2 %3").arg(name, entry.path, mode);
            }
        }
        qInfo().noquote() << "\n" + table;
        QVERIFY2(loose.isEmpty(), qPrintable("readable by others: " + loose.join(", ")));
        for (const char *expected : {"Quorvan/storage.db", "Quorvan/client.log", "Quorvan/crashpad/reports",
                                     "quorvan-secrets/secret-protector.key", "Quorvan/quorvan_images_cache"})
            QVERIFY2(seen.contains(expected), expected);
    }
};

QUORVAN_TEST_GUILESS(tst_filemodes, TestFileModes)
#include "tst_filemodes.moc"
