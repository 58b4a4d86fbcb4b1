// The update check against the local services, with the engine pinging them and the installer
// start recorded (nothing downloaded is ever run): no update lets the start-up go on; an update
// is downloaded into a fresh private folder, verified and started from the file it checked, and
// the client closes; a tampered or foreign installer is refused and the start-up goes on. The
// installer key is the one the local services made at their start: developer mode trusts it.

#include "servicesfixture.h"

#include "app/quorvanapp.h"
#include "core/blurinterface.h"
#include "core/commandlineinterface.h"
#include "core/errorinterface.h"
#include "devservices/updatesigner.h"
#include "didezerura/engine.h"
#include "platform/emulated/emulatedthreading.h"
#include "platform/emulated/recordinginstaller.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "webservice/appupdater.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSignalSpy>

#include <boost/asio/ip/tcp.hpp>

#include <sys/stat.h>

using ServicesFixture = ServicesFixtureOn<QuorvanApp>;

using devservices::AccountEndpoints;
using devservices::Fault;
using namespace std::chrono_literals;

namespace {

const QByteArray installer = QByteArray("\x7f"
                                        "ELF not really an installer, never run ")
                             + QByteArray(300000, 'x');

void pointEngineAt(quint16 port)
{
    const char *hosts[] = {"127.0.0.1"};
    const std::uint16_t ports[] = {port};
    didezerura::quorvan_set_webservice_addresses(hosts, ports, 1);
}

quint16 closedPort()
{
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::address_v4::loopback(), 0});
    return acceptor.local_endpoint().port();
}

} // namespace

class TestAppUpdater : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesFixture> f;
    QTemporaryDir temp;
    std::shared_ptr<platform::RecordingInstaller> recorder;
    std::unique_ptr<platform::ScopedBacking<platform::Installer>> installerScope;
    std::unique_ptr<platform::ScopedBacking<platform::Threading>> threadingScope;

    // The start-up's path through the check, as far as it goes on its own.
    struct StartUp {
        QSignalSpy checkUpdates{QuorvanApp::instance(), &QuorvanApp::checkUpdates};
        QSignalSpy started{QuorvanApp::instance(), &QuorvanApp::started};
        QSignalSpy dialogs{ErrorInterface::instance(), &ErrorInterface::displayDialog};
        QSignalSpy blur{BlurInterface::instance(), &BlurInterface::displayBlur};
        QSignalSpy unblur{BlurInterface::instance(), &BlurInterface::hideBlur};
        QSignalSpy progress{BlurInterface::instance(), &BlurInterface::updateProgress};
    };

    // Runs a check through the application and waits until the start-up went on.
    void checkAndExpectStartUpToGoOn(StartUp &startUp)
    {
        QuorvanApp::instance()->beginUpdateCheck();
        QTRY_COMPARE_WITH_TIMEOUT(startUp.started.size(), 1, 10000);
        QCOMPARE(startUp.checkUpdates.size(), 2);
        QCOMPARE(startUp.checkUpdates[0][0].toBool(), false);
        QCOMPARE(startUp.checkUpdates[1][0].toBool(), true);
    }

    void expectRefusedInstaller(StartUp &startUp)
    {
        QVERIFY(recorder->starts().empty());
        QTRY_COMPARE(startUp.dialogs.size(), 1);
        QCOMPARE(startUp.dialogs[0][0].toString(), QString("Update failed"));
        QVERIFY2(startUp.dialogs[0][1].toString().startsWith("Failed to launch " + temp.path() + "/quorvan-update-"),
                 qPrintable(startUp.dialogs[0][1].toString()));
        QTRY_COMPARE(startUp.unblur.size(), 1);
        QVERIFY(!QuorvanApp::instance()->isQuitting());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion("5.16.3");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        // Where developer mode looks for the local services' files.
        qputenv("XDG_DATA_HOME", QFile::encodeName(temp.filePath("data")));
        recorder =
            std::make_shared<platform::RecordingInstaller>(platform::DefaultBacking<platform::Installer>::create());
        installerScope = std::make_unique<platform::ScopedBacking<platform::Installer>>(recorder);
        threadingScope = std::make_unique<platform::ScopedBacking<platform::Threading>>(
            std::make_shared<platform::EmulatedThreading>());
    }

    void init()
    {
        f = std::make_unique<ServicesFixture>(); // the engine pings the local services too
        // The key the services made at their start, as developer mode trusts it.
        AppUpdater::setPublisherKey(f->services->updateKey());
    }
    void cleanup()
    {
        // The dialog of a test closes, so that the next test's shows at once.
        for (int i = 0; i < 8; ++i)
            ErrorInterface::instance()->dismissed();
        QuorvanApp::instance()->stopClientBase();
        f.reset();
    }

    void noReachableWebServiceMeansNoUpdate()
    {
        pointEngineAt(closedPort());
        AppUpdater updater;
        QSignalSpy checked(&updater, &AppUpdater::updates_checked);
        LogCapture log;
        updater.startUpdateCheck();
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 10000);
        QVERIFY(!checked[0][0].value<std::optional<AppUpdaterResponse>>());
        QVERIFY(log.contains("[AppUpdater] Pinged 0 WS endpoints", LogInfo));
        QVERIFY(log.contains("[AppUpdater] No default endpoints", LogError));
        QVERIFY(f->services->requests().isEmpty());
    }

    void noUpdateLetsTheStartUpGoOn()
    {
        StartUp startUp;
        LogCapture log;
        checkAndExpectStartUpToGoOn(startUp);
        QVERIFY(log.contains("[AppUpdater] Checking for updates..", LogInfo));
        QVERIFY(log.contains("[AppUpdater] Pinged 1 WS endpoints", LogInfo));
        QVERIFY(log.contains("[AppUpdater] No update available", LogDebug));
        QVERIFY(QuorvanApp::instance()->clientBase());
        QCOMPARE(startUp.blur.size(), 0);

        QCOMPARE(f->services->requests(AccountEndpoints::UpdateCheckPath).size(), 1);
        const auto first = f->services->requests(AccountEndpoints::UpdateCheckPath).first().request;
        QCOMPARE(first.query.queryItemValue("os"), QString("windows"));
        QCOMPARE(first.query.queryItemValue("version"), QString("5.16.3"));
        QCOMPARE(first.header(AccountEndpoints::ClientKeyHeader), QByteArray(AccountEndpoints::ClientKey));
        bool numeric = false;
        first.query.queryItemValue("nocache").toUInt(&numeric);
        QVERIFY(numeric);

        // Another check asks with another nocache value.
        StartUp again;
        checkAndExpectStartUpToGoOn(again);
        const auto requests = f->services->requests(AccountEndpoints::UpdateCheckPath);
        QCOMPARE(requests.size(), 2);
        QVERIFY(requests[0].request.query.queryItemValue("nocache")
                != requests[1].request.query.queryItemValue("nocache"));
    }

    void aFailedCheckIsNoUpdate_data()
    {
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<QString>("line");
        QTest::newRow("service error") << false << "[AppUpdater] Cannot check updates: ";
        QTest::newRow("unreadable reply") << true << "[AppUpdater] Cannot deserialize update response: ";
    }
    void aFailedCheckIsNoUpdate()
    {
        QFETCH(bool, malformed);
        QFETCH(QString, line);
        f->services->addFault(AccountEndpoints::UpdateCheckPath,
                              malformed ? Fault::malformedJson(-1) : Fault::statusCode(500, -1));
        StartUp startUp;
        LogCapture log;
        checkAndExpectStartUpToGoOn(startUp);
        QVERIFY(log.contains(line.toStdString(), LogError));
        QCOMPARE(f->services->requests(AccountEndpoints::UpdateCheckPath).size(), 1); // never retried
    }

    void aTamperedInstallerIsRefused()
    {
        f->endpoints().publishUpdate("5.17.0", installer, "QuorvanSetup-5.17.0.exe");
        f->endpoints().tamperUpdate();
        StartUp startUp;
        LogCapture log;
        checkAndExpectStartUpToGoOn(startUp); // a failed update is optional: the start-up goes on
        expectRefusedInstaller(startUp);
        QVERIFY(log.contains("[AppUpdater] The installer does not carry the publisher's signature", LogError));
        QCOMPARE(startUp.blur.size(), 1);
        QCOMPARE(startUp.blur[0][0].toString(), QString("Updating to 5.17.0"));
    }

    void anInstallerSignedByAnyoneElseIsRefused()
    {
        f->endpoints().publishUpdate("5.17.0", installer, "QuorvanSetup-5.17.0.exe");
        devservices::UpdateSigner someoneElse;
        QVERIFY(someoneElse.open(temp.filePath("someone-else"), nullptr));
        AppUpdater::setPublisherKey(someoneElse.publicKeyPem());
        StartUp startUp;
        checkAndExpectStartUpToGoOn(startUp);
        expectRefusedInstaller(startUp);
    }

    void aPackageAddressWithoutAFileNameFails()
    {
        f->endpoints().publishUpdate("5.17.0", installer, QString());
        StartUp startUp;
        checkAndExpectStartUpToGoOn(startUp);
        QTRY_COMPARE(startUp.dialogs.size(), 1);
        QCOMPARE(startUp.dialogs[0][0].toString(), QString("Update failed"));
        QVERIFY2(startUp.dialogs[0][1].toString().contains("is not writable"),
                 qPrintable(startUp.dialogs[0][1].toString()));
        QVERIFY(recorder->starts().empty());
    }

    void aKeyFileOnTheCommandLineIsTrustedForInstallers()
    {
        QuorvanApp *app = QuorvanApp::instance();
        AppUpdater::setPublisherKey({});
        LogCapture log;
        app->commandLine()->update_public_key = temp.filePath("no-such-key.pem").toStdString();
        QVERIFY(!TrustedCertificate::installConfiguredUpdateKey(*app->commandLine()));
        QVERIFY(log.contains("[AppUpdater] Cannot trust the update key file", LogError));
        QVERIFY(AppUpdater::publisherKey().isEmpty());

        app->commandLine()->update_public_key = f->services->updateKeyFile().toStdString();
        QVERIFY(TrustedCertificate::installConfiguredUpdateKey(*app->commandLine()));
        app->commandLine()->update_public_key.clear();
        QCOMPARE(AppUpdater::publisherKey(), f->services->updateKey());
        // Without the option and developer mode, nothing is trusted: the key stays as it was.
        QVERIFY(TrustedCertificate::configuredUpdateKeyFile(*app->commandLine()).isEmpty());
    }

    // Last: it closes the client. The way scripts/run.sh starts it: the local services in their
    // default folder, the client in developer mode with their address and certificate. The
    // start-up applies the address, the certificate and the services' generated update key
    // before the check.
    void inDeveloperModeAnUpdateFromTheLocalServicesIsDownloadedVerifiedStartedAndTheClientCloses()
    {
        QuorvanApp *app = QuorvanApp::instance();
        const QString devFolder = QFileInfo(TrustedCertificate::devServicesCertificateFile()).absolutePath();
        QVERIFY2(devFolder.startsWith(temp.path()), qPrintable(devFolder));
        devservices::DevServices local({devFolder});
        QString error;
        QVERIFY2(local.start(&error), qPrintable(error));
        QCOMPARE(QFileInfo(local.updateKeyFile()).absoluteFilePath(), TrustedCertificate::devServicesUpdateKeyFile());
        local.account().publishUpdate("5.17.0", installer, "QuorvanSetup-5.17.0.exe");

        pointEngineAt(closedPort());
        AppUpdater::setPublisherKey({});
        CommandLineInterface::clearForTests();
        const char *developerMode[] = {"quorvan", "--dev"};
        CommandLineInterface parsed(2, developerMode);
        app->commandLine()->ws = QStringLiteral("127.0.0.1:%1").arg(local.port()).toStdString();
        app->commandLine()->trusted_certificate = local.certificateFile().toStdString();

        StartUp startUp;
        QSignalSpy finished(QuorvanApp::instance(), &QuorvanApp::loggedOut);
        LogCapture log;
        app->scheduleUpdateCheck();
        QTRY_COMPARE_WITH_TIMEOUT(recorder->starts().size(), std::size_t(1), 10000);
        QVERIFY(log.contains("[AppUpdater] New version is available: 5.17.0", LogDebug));
        QVERIFY(!startUp.blur.isEmpty());
        QCOMPARE(startUp.blur[0][0].toString(), QString("Updating to 5.17.0"));
        QVERIFY(!startUp.progress.isEmpty());
        QCOMPARE(startUp.progress.last()[0].toString(), QString("%1 / %1").arg(installer.size()));
        QCOMPARE(startUp.progress.last()[1].toBool(), true);

        const platform::RecordingInstaller::Start start = recorder->starts()[0];
        const QString path = QString::fromStdWString(start.path);
        QCOMPARE(QFileInfo(path).fileName(), QString("QuorvanSetup-5.17.0.exe"));
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).absolutePath(), QDir(temp.path()).absolutePath());
        struct stat folder {};
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder), 0);
        QCOMPARE(folder.st_mode & 0777, 0700u);
        QCOMPARE(start.arguments, (std::vector<std::wstring>{L"/SILENT"}));
        QCOMPARE(start.sha256, QCryptographicHash::hash(installer, QCryptographicHash::Sha256));
        QVERIFY(log.contains(QString("[AppUpdater] Launching installer: %1 ...").arg(path).toStdString(), LogInfo));

        // The start-up does not go on; half a second later the client closes without asking.
        QVERIFY(!QuorvanApp::instance()->isQuitting());
        QTRY_VERIFY_WITH_TIMEOUT(QuorvanApp::instance()->isQuitting(), 3000);
        QCOMPARE(startUp.started.size(), 0);
        QCOMPARE(startUp.checkUpdates.size(), 1);
        QCOMPARE(startUp.dialogs.size(), 0);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(AppUpdater::publisherKey(), local.updateKey());
        QCOMPARE(local.requests(AccountEndpoints::UpdateCheckPath).size(), 1);
        QuorvanApp::instance()->shutdown(true);
        QVERIFY(log.contains("Stop already in progress", LogDebug));
        CommandLineInterface::clearForTests();
    }
};

QUORVAN_APP_TEST(tst_appupdater, TestAppUpdater)
#include "tst_appupdater.moc"
