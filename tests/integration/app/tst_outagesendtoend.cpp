// A signed-in client, relaying with the default settings, whose network fails under it: the test
// process moves into a network namespace of its own (inside a user namespace when it is not
// root) with two connected veth interfaces and a default route through one of them, and the
// window follows that namespace's own route table through netlink. The default route goes and
// comes back, then the local services stop answering; the relay and its switch stay as they
// were, the client asks for a new ping rule only when the network is back, and multi-internet
// finds no connection that reaches the service, while the home page keeps its cached banners.
// Nothing is left on the host; where the kernel refuses the namespaces the test skips and says
// why.

#include "app/proxyrun.h"
#include "app/quorvanapp.h"
#include "controllers/appcontroller.h"
#include "platform/linux/netlinknetworkinformation.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/mainwindowsession.h"

#include <QQuickItem>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <sched.h>
#include <sys/mount.h>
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

bool run(const std::string &command)
{
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

// Before any thread exists: a user namespace can only be entered by a single-threaded process.
void enterNamespace()
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    // A mount namespace as well: the interfaces' flags are read from a sysfs of this network's
    // own, mounted where only this process sees it.
    const int flags = uid == 0 ? (CLONE_NEWNET | CLONE_NEWNS) : (CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWNS);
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
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || mount("sysfs", "/sys", "sysfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0) {
        skipReason = QStringLiteral("cannot mount a sysfs of the new network namespace: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    for (const char *command : {"ip link set lo up", "ip link add wan0 type veth peer name wan1",
                                "ip addr add 10.79.0.2/24 dev wan0", "ip addr add 10.79.1.2/24 dev wan1",
                                "ip link set wan0 up", "ip link set wan1 up", "ip route add default via 10.79.0.1"}) {
        if (!run(command)) {
            skipReason = QStringLiteral("cannot set up the namespace's network (%1)").arg(command);
            return;
        }
    }
}

int countContaining(const LogCapture &log, const QString &text)
{
    int count = 0;
    for (const QString &line : log.texts())
        count += line.contains(text);
    return count;
}
} // namespace

class TestOutagesEndToEnd : public QObject {
    Q_OBJECT

    MainWindowSession window;
    LogCapture log;
    std::shared_ptr<platform::NetlinkNetworkInformation> network;

    int banners = 0;

    // The home page's banners whose pictures are on screen.
    int bannersShown() const
    {
        QQuickItem *carousel = qobject_cast<QQuickItem *>(window.find("bannerCarousel"));
        if (!carousel || !carousel->isVisible())
            return 0;
        int shown = 0;
        for (QQuickItem *loader : MainWindowSession::findItems(carousel, "bannerImage")) {
            QObject *picture = loader->property("item").value<QObject *>();
            shown += picture && picture->property("status").toInt() == 1; // Image.Ready
        }
        return shown;
    }

    AppController *controller() { return window.singleton<AppController>("AppController"); }
    QQuickItem *page() const { return window.find("pagesLoader")->property("item").value<QQuickItem *>(); }
    qsizetype pingRuleRequests() const { return window.services->requests("/v1/client/ping-rule/windows").size(); }

    // The relay runs, and the window's switch and the controller say so.
    void expectRelayOn()
    {
        QVERIFY(window.app()->proxyRun() && window.app()->proxyRun()->proxy());
        QVERIFY(controller()->proxyRunning());
        auto *toggle = window.find("proxySwitch");
        QVERIFY(toggle->property("checked").toBool());
        QCOMPARE(toggle->property("message").toString(), QString("Quorvan ON"));
        QCOMPARE(window.app()->status(), AppStatus::running);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!skipReason.isEmpty())
            QSKIP(qPrintable(skipReason));
        network = std::make_shared<platform::NetlinkNetworkInformation>();
        QCOMPARE(network->reachability(), QNetworkInformation::Reachability::Online);
        window.networkInformation = network;
        window.start();
        if (QTest::currentTestFailed())
            return;
        window.load();
        window.signInDemo();
        QTRY_VERIFY_WITH_TIMEOUT(window.app()->proxyRun() && window.app()->proxyRun()->proxy(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(window.closeNotifications(), 15000);
        expectRelayOn();
        QTRY_VERIFY_WITH_TIMEOUT(bannersShown() > 0, 30000);
        banners = bannersShown();
    }

    void init() { MainWindowSession::failOnWindowWarnings(); }

    void cleanupTestCase()
    {
        if (window.engine && window.app() && window.app()->proxyRun())
            controller()->stopProxy();
        window.stop();
    }

    // Without a default route the client sends nothing; when it is back, it asks for a new rule
    // once and gets it.
    void theDefaultRouteGoesAndComesBack()
    {
        const qsizetype before = pingRuleRequests();
        log.clear();
        QVERIFY(run("ip route del default"));
        QTRY_COMPARE_WITH_TIMEOUT(network->reachability(), QNetworkInformation::Reachability::Local, 15000);
        expectRelayOn();

        QVERIFY(run("ip route add default via 10.79.0.1"));
        QTRY_COMPARE_WITH_TIMEOUT(network->reachability(), QNetworkInformation::Reachability::Online, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(pingRuleRequests(), before + 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("[Ping rules] Success"), 30000);
        QVERIFY(log.contains("Load ping rule for unlimited connection..."));
        // Only the way back asked: the route's going sent nothing.
        QCOMPARE(countContaining(log, "[Ping rules] POST to "), 1);
        QCOMPARE(pingRuleRequests(), before + 1);
        expectRelayOn();
    }

    // Multi-internet turned on from its page: the connections that reach the service.
    void turnOnMultiInternet(qsizetype &cards)
    {
        cards = -1;
        if (!page() || page()->objectName() != QLatin1String("MultiInternet")) {
            QVERIFY(window.navigate("views/MultiInternet/MultiInternet.qml", "MultiInternet"));
            QTRY_VERIFY_WITH_TIMEOUT(page() && page()->objectName() == QLatin1String("MultiInternet"), 15000);
            QTRY_COMPARE(window.find("pagesLoader")->property("x").toDouble(), 0.0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(MainWindowSession::findItem(page(), "turnOnButtonMousearea"), 15000);
        QVERIFY(MainWindowSession::clickMouseArea(MainWindowSession::findItem(page(), "turnOnButtonMousearea")));
        QTRY_VERIFY(page()->property("isLoadingConnections").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!page()->property("isLoadingConnections").toBool(), 30000);
        QVERIFY(page()->property("multiInternetEnabled").toBool());
        cards = MainWindowSession::findItems(page(), "interfaceCard").size();
    }

    // The local services stop answering: the network's return asks the service and retries; the
    // relay goes on; multi-internet, turned on, identifies its connections and finds none that
    // reaches the service, where it found both while the service answered.
    void theWebServiceStopsAnswering()
    {
        log.clear();
        qsizetype cards = 0;
        turnOnMultiInternet(cards);
        QCOMPARE(cards, qsizetype(2));
        QVERIFY(!log.contains("No interfaces available for multi-internet"));
        auto *multiInternet = window.singleton<QObject>("MultiInternetController");
        QVERIFY(multiInternet && multiInternet->setProperty("enableMultiInternet", false));
        QTRY_VERIFY(!page()->property("multiInternetEnabled").toBool());

        window.services->closeListener();
        log.clear();
        QVERIFY(run("ip route del default"));
        QTRY_COMPARE_WITH_TIMEOUT(network->reachability(), QNetworkInformation::Reachability::Local, 15000);
        QVERIFY(run("ip route add default via 10.79.0.1"));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("[Ping rules] Request failed: "), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("[Ping rules] Retry in 1 sec"), 30000);
        expectRelayOn();

        turnOnMultiInternet(cards);
        QCOMPARE(cards, qsizetype(0));
        QVERIFY(log.contains("No interfaces available for multi-internet"));
        // The panel stays, empty: no power button, no cards.
        QVERIFY(page()->property("multiInternetEnabled").toBool());
        QQuickItem *panel = MainWindowSession::findItem(page(), "initialStateContentLoader");
        QVERIFY(panel && panel->isVisible());
        QVERIFY(!MainWindowSession::findItem(page(), "turnOnButtonMousearea"));
        window.shot("outage-multiinternet-none");
        expectRelayOn();

        // The home page made anew keeps its banners: their pictures come from the cache.
        QVERIFY(window.navigate("views/HomePage/HomePage", "HomePage", {}, true));
        QTRY_COMPARE_WITH_TIMEOUT(window.currentPage(), QString("HomePage"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(bannersShown(), banners, 15000);
    }
};

static int runTest(int argc, char **argv)
{
    enterNamespace();
    return testgroup::runOnApp<TestOutagesEndToEnd>(argc, argv);
}

#include "tst_outagesendtoend.moc"

QUORVAN_TEST_FUNCTION(tst_outagesendtoend, runTest)
