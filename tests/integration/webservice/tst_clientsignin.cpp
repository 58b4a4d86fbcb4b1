// The client's executable as a black box in developer mode against the local services: the
// sign-in form signs in again with the saved token when the engine has started.

#include "controllers/logincontroller.h"
#include "devservices/devservices.h"
#include "devservices/tokenissuer.h"
#include "storage/diskstorage.h"
#include "tests/support/filewait.h"
#include "tests/support/localservices.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTest>

class TestClientSignIn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savedTokenSignsInAtStartWithoutSecretsInTheClear()
    {
        TempDataDir home;
        // Developer mode trusts the certificate in the local services' default folder.
        const QString dataHome = home.path() + "/data";
        LocalServices services(dataHome + "/quorvan-devservices");
        QString error;
        // The client in the child process is pointed at them by its command line.
        QVERIFY2(services.startOnly(&error), qPrintable(error));

        const QString token = services.tokens().issue(1001, "demo@quorvan.test");
        {
            QVERIFY(home.dataDirectory().mkpath("."));
            DiskStorage store;
            QVERIFY2(store.open(home.dataDirectory(), error), qPrintable(error));
            // Protected with this user's key, which the client finds in the same home.
            QVERIFY(store.user.jwt_token.set_value(LoginController::protect_token(token)));
        }

        QProcessEnvironment environment = home.environment();
        environment.insert("XDG_DATA_HOME", dataHome);
        ProcessRunner runner(environment);
        QVERIFY(runner.start({"--logging", "--dev", "--ws", QString("127.0.0.1:%1").arg(services.port())}));
        const QString log = home.dataDirectory().filePath("client.log");
        QTRY_VERIFY_WITH_TIMEOUT(readFileText(log).contains("Logged in"), 30000);
        const auto result = runner.stop();
        QVERIFY(!result.crashed);
        QCOMPARE(result.exitCode, 0);

        const QString text = readFileText(log);
        QVERIFY(text.contains("Trusting the web services' certificate in "));
        QVERIFY(text.contains("User email after auth: demo@quorvan.test"));
        QVERIFY(!text.contains(token));

        DiskStorage store;
        QVERIFY2(store.open(home.dataDirectory(), error), qPrintable(error));
        const auto renewed = LoginController::unprotect_token(store.user.jwt_token.value().toString());
        QVERIFY(renewed && !renewed->isEmpty());
        QVERIFY(!text.contains(*renewed));
        QFile db(home.dataDirectory().filePath("storage.db"));
        QVERIFY(db.open(QIODevice::ReadOnly));
        const QByteArray bytes = db.readAll();
        QVERIFY(!bytes.contains(token.toUtf8()));
        QVERIFY(!bytes.contains(renewed->toUtf8()));
    }
};

QUORVAN_TEST_GUILESS(tst_clientsignin, TestClientSignIn)
#include "tst_clientsignin.moc"
