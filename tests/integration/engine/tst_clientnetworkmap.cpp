// The client's executable as a black box against the local services: after the saved sign-in
// at start the sign-in screen starts the network map, and the application runs once the first
// map is done.

#include "controllers/logincontroller.h"
#include "devservices/devservices.h"
#include "devservices/tokenissuer.h"
#include "storage/diskstorage.h"
#include "tests/support/filewait.h"
#include "tests/support/localservices.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QProcessEnvironment>
#include <QTest>

class TestClientNetworkMap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theSignInScreenStartsTheNetworkMap()
    {
        TempDataDir home;
        const QString dataHome = home.path() + "/data";
        LocalServices services(dataHome + "/quorvan-devservices");
        QString error;
        // The client in the child process is pointed at them by its command line.
        QVERIFY2(services.startOnly(&error), qPrintable(error));
        {
            QVERIFY(home.dataDirectory().mkpath("."));
            DiskStorage store;
            QVERIFY2(store.open(home.dataDirectory(), error), qPrintable(error));
            QVERIFY(store.user.jwt_token.set_value(
                LoginController::protect_token(services.tokens().issue(1001, "demo@quorvan.test"))));
            // A returning user: past the first start's introduction.
            QVERIFY(store.state.general_onboarding_state.set_value(2));
        }

        QProcessEnvironment environment = home.environment();
        environment.insert("XDG_DATA_HOME", dataHome);
        ProcessRunner runner(environment);
        QVERIFY(runner.start({"--logging", "--dev", "--ws", QString("127.0.0.1:%1").arg(services.port())}));
        const QString log = home.dataDirectory().filePath("client.log");
        QTRY_VERIFY_WITH_TIMEOUT(readFileText(log).contains("App status: running"), 30000);
        const auto result = runner.stop();
        QVERIFY(!result.crashed);

        const QString text = readFileText(log);
        const qsizetype loading = text.indexOf("App status: loading_apps");
        const qsizetype mapPhase = text.indexOf("App status: network_map");
        QVERIFY(loading > 0 && mapPhase > loading);
        // No game is enabled after a first sign-in: the first map has nothing to ping.
        QVERIFY(text.indexOf("NetworkMap: nothing to ping") > mapPhase);
        QVERIFY(text.contains("NetworkMap completed: success = 1"));
        QVERIFY(text.contains("On initial network map done..."));
    }
};

QUORVAN_TEST_GUILESS(tst_clientnetworkmap, TestClientNetworkMap)
#include "tst_clientnetworkmap.moc"
