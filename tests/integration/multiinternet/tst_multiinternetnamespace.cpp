// Multi-internet discovery over real interfaces: the test process moves into a network
// namespace of its own (inside a user namespace when it is not root), makes two connected
// veth interfaces there and runs the local services on its loopback. Nothing is left on the
// host; where the kernel refuses the namespaces the test skips and says why.

#include "core/commandlineinterface.h"
#include "devservices/devservices.h"
#include "didezerura/multiinternet.h"
#include "didezerura/testing.h"
#include "engine/clientbase.h"
#include "engine/networkmapcontroller.h"
#include "models/networkinterfacesmodel.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <sched.h>
#include <unistd.h>

namespace {
QString skipReason;

bool writeFile(const char *path, const std::string &text)
{
    std::ofstream file(path);
    file << text;
    file.close();
    return file.good();
}

// Before any thread exists: a user namespace can only be entered by a single-threaded process.
void enterNamespace()
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const int flags = uid == 0 ? CLONE_NEWNET : (CLONE_NEWUSER | CLONE_NEWNET);
    if (unshare(flags) != 0) {
        skipReason =
            QStringLiteral("the kernel refuses a new %1namespace: %2")
                .arg(uid == 0 ? "network " : "user and network ", QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    if (uid != 0
        && (!writeFile("/proc/self/setgroups", "deny")
            || !writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))) {
        skipReason = QStringLiteral("cannot map the user into the new user namespace");
        return;
    }
    for (const char *command :
         {"ip link set lo up", "ip link add mi0 type veth peer name mi1", "ip addr add 10.77.0.2/24 dev mi0",
          "ip addr add 10.77.1.2/24 dev mi1", "ip link set mi0 up", "ip link set mi1 up"}) {
        const std::string quiet = std::string(command) + " 2>/dev/null";
        if (std::system(quiet.c_str()) != 0) {
            skipReason = QStringLiteral("cannot set up the namespace's interfaces (%1)").arg(command);
            return;
        }
    }
}
} // namespace

class TestMultiInternetNamespace : public QObject {
    Q_OBJECT

public:
    CommandLineInterface *cli = nullptr;

private Q_SLOTS:
    void discoversBothInterfacesThroughTheRealChain()
    {
        if (!skipReason.isEmpty())
            QSKIP(qPrintable(skipReason));
        auto *fake = static_cast<FakeAppServices *>(AppServices::instance());

        TempDataDir home;
        DiskStorage storage;
        QString error;
        QVERIFY(QDir().mkpath(home.dataDirectory().path()));
        QVERIFY2(storage.open(home.dataDirectory(), error), qPrintable(error));
        fake->setStorage(&storage);

        QTemporaryDir folder;
        devservices::DevServices services(devservices::DevServices::Options{folder.path()});
        QVERIFY2(services.start(&error), qPrintable(error));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(services.certificate());
        QSslConfiguration::setDefaultConfiguration(tls);
        fake->setWebServiceUrls({services.baseUrl()});

        didezerura::testing::reset();
        auto engine = std::make_shared<ClientBase>();
        QVERIFY(engine->init(*cli));
        fake->setClientBase(engine);

        NetworkInterfacesModel model;
        std::vector<RoutesOptimizationReason> pings;
        NetworkInterfacesModel::Seams seams;
        seams.networkMapExists = [] { return true; };
        seams.pingRoutes = [&](RoutesOptimizationReason reason) { pings.push_back(reason); };
        model.setSeams(seams);

        QSignalSpy finished(&model, &NetworkInterfacesModel::finished);
        QVERIFY(model.discover(false, false));
        QVERIFY2(finished.wait(15000), "the discovery never finished");

        QCOMPARE(model.interfaces().size(), std::size_t(2));
        QStringList hardware;
        for (const auto &iface : model.interfaces()) {
            const QString expected = iface->name == "mi0" ? "10.77.0.2" : "10.77.1.2";
            QCOMPARE(iface->publicIPv4, expected); // the service saw each address as itself
            QCOMPARE(iface->isp, QStringLiteral("Loopback Telecom"));
            QVERIFY(iface->useInMultiInternet);
            hardware.append(iface->hardwareAddress);
        }

        const auto journal = didezerura::testing::journal("set_multi_internet_interfaces");
        QVERIFY(!journal.empty());
        const std::string handed = journal.back().argument("interfaces");
        QVERIFY2(handed.find("10.77.0.2") != std::string::npos && handed.find("10.77.1.2") != std::string::npos,
                 handed.c_str());
        QCOMPARE(didezerura::multi_internet_interfaces().size(), std::size_t(2));

        // The choice is in storage.db itself.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(home.dataDirectory().filePath("storage.db"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("SELECT value FROM replication__text WHERE name = 'mac_addrs'"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), hardware.join(','));
        }
        QSqlDatabase::removeDatabase("check");

        // One switched off: the engine gets the other; the last one off asks a reason-5 ping.
        QVERIFY(model.set_interface_enabled(hardware[1], false));
        QCOMPARE(didezerura::multi_internet_interfaces().size(), std::size_t(1));
        QVERIFY(pings.size() == 1); // the discovery's own
        QVERIFY(model.set_interface_enabled(hardware[0], false));
        QVERIFY(didezerura::multi_internet_interfaces().empty());
        QCOMPARE(pings.size(), std::size_t(2));
        QCOMPARE(pings.back(), RoutesOptimizationReason::MultiInternetInterfaceChanged);

        fake->setClientBase(nullptr);
        engine->join();
        fake->setStorage(nullptr);
    }
};

static int runTest(int argc, char **argv)
{
    enterNamespace();
    const char *programOnly[] = {argv[0]};
    CommandLineInterface cli(1, programOnly);
    QCoreApplication app(argc, argv);
    FakeAppServices services;
    services.setCommandLine(&cli);
    TestMultiInternetNamespace test;
    test.cli = &cli;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_multiinternetnamespace.moc"

QUORVAN_TEST_FUNCTION(tst_multiinternetnamespace, runTest)
