// The signed-in window at rest: frames drawn and processor time used on the home, connections,
// real-time and settings pages while nothing on them changes, over 30 s each ("--seconds=N" for
// a shorter try, "--page=NAME" for only the page whose figures are named idle.NAME). A returning
// user's window (the tour finished, a game played): goal no frame but those of what the page
// shows changing (the home page's banners taking turns every five seconds, its hardware cards'
// live figures: the frames within a second of one) and below 1 % of a core. The connections page
// with Pocket Tactics relayed, whose rows the page refreshes once a second: goal at most one frame
// per refresh. The two invitations that move on purpose, the home page's glowing "Ready to
// optimize?" before any game was played and the tour tab's blinking dot: goal at most their 15
// steps a second, and the home page's invitation below 1 % of a core too. The processor time is
// the whole process's, the local services, their bridges and the relay included.
#include "bench/relayedwindow.h"

#include "models/recentapps.h"
#include "webservice/onboardingcontroller.h"

#include <QElapsedTimer>

using namespace benchwindow;

namespace {

int seconds = 30;
// Empty: every page.
std::string onlyPage;

struct Rest {
    double fps = 0;
    double cpuPercent = 0;
    int frames = 0;
    // Frames drawn more than a second after the last change the page showed on purpose.
    int unexplained = 0;
    // Frames a second outside the second after each of the banners' turns, whose slides draw
    // frames of their own: what an invitation stepping on the page costs beside them.
    double fpsBesideTurns = 0;
};

} // namespace

class IdleBench : public RelayedWindowBench {
    Q_OBJECT

    std::function<void()> changeAt_;
    std::function<void()> turnAt_;

public Q_SLOTS:
    // Public: Qt Test runs the private slots as the test functions.
    void deliberateChange()
    {
        if (changeAt_)
            changeAt_();
    }
    void bannerTurn()
    {
        if (turnAt_)
            turnAt_();
    }

private:
    bool measured(const char *name) const { return onlyPage.empty() || onlyPage == name; }

    // Frames and processor time over the bench's period on the page on show, after it has
    // settled (slid in, its pictures loaded).
    Rest rest(const char *name)
    {
        if (!measured(name))
            return {};
        QTest::qWait(3000);
        QQuickWindow *window = session.mainWindow();
        Rest figures;
        QElapsedTimer clock;
        clock.start();
        // What the pages show on purpose: the home page's banners take turns every five seconds
        // (each turn slides for a moment), and its hardware cards follow the processor's and the
        // memory's use as the system monitor reads them.
        qint64 lastChange = -1000000;
        qint64 lastTurn = -1000000;
        QList<qint64> turnsAt;
        int framesBesideTurns = 0;
        QList<QMetaObject::Connection> changes;
        const QMetaMethod changed = metaObject()->method(metaObject()->indexOfSlot("deliberateChange()"));
        for (QObject *turns : window->findChildren<QObject *>(QStringLiteral("autoSwipeTimer"))) {
            changes << connect(turns, SIGNAL(triggered()), this, SLOT(deliberateChange()));
            changes << connect(turns, SIGNAL(triggered()), this, SLOT(bannerTurn()));
        }
        if (auto *monitor = session.window.singleton<QObject>("SysMonController")) {
            const QMetaObject *meta = monitor->metaObject();
            for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
                if (meta->property(i).hasNotifySignal())
                    changes << connect(monitor, meta->property(i).notifySignal(), this, changed);
        }
        changeAt_ = [&lastChange, &clock] { lastChange = clock.elapsed(); };
        turnAt_ = [&lastTurn, &turnsAt, &clock] {
            lastTurn = clock.elapsed();
            turnsAt << lastTurn;
        };
        const QMetaObject::Connection counting = connect(window, &QQuickWindow::frameSwapped, this, [&] {
            ++figures.frames;
            const qint64 now = clock.elapsed();
            if (now - lastChange > 1000)
                ++figures.unexplained;
            if (now - lastTurn > 1000)
                ++framesBesideTurns;
        });
        const double cpuBefore = processCpuSeconds();
        runFor(seconds * 1000);
        const double cpu = processCpuSeconds() - cpuBefore;
        const double elapsed = double(clock.elapsed()) / 1000.0;
        disconnect(counting);
        for (const QMetaObject::Connection &change : changes)
            disconnect(change);
        changeAt_ = {};
        turnAt_ = {};
        figures.fps = figures.frames / elapsed;
        // The seconds after the turns, each cut short by the next turn or the period's end.
        double afterTurns = 0;
        for (int i = 0; i < turnsAt.size(); ++i) {
            const qint64 end = i + 1 < turnsAt.size() ? turnsAt[i + 1] : clock.elapsed();
            afterTurns += double(std::min<qint64>(1000, end - turnsAt[i])) / 1000.0;
        }
        figures.fpsBesideTurns = framesBesideTurns / std::max(1.0, elapsed - afterTurns);
        figures.cpuPercent = 100.0 * cpu / elapsed;
        const std::string prefix = std::string("idle.") + name;
        print((prefix + ".frames_per_s").c_str(), figures.fps);
        print((prefix + ".cpu_percent").c_str(), figures.cpuPercent);
        print((prefix + ".frames_besides_changes").c_str(), figures.unexplained);
        if (!turnsAt.isEmpty())
            print((prefix + ".frames_per_s_beside_banner_turns").c_str(), figures.fpsBesideTurns);
        return figures;
    }

    void quiet(const char *name)
    {
        if (!measured(name))
            return;
        const Rest figures = rest(name);
        // At most the frames of the banners' turns, which are changes.
        goal(std::string("idle_") + name + "_no_frames_besides_changes", figures.unexplained == 0);
        goal(std::string("idle_") + name + "_cpu_below_1_percent", figures.cpuPercent < 1.0);
    }

private Q_SLOTS:
    void pagesAtRest()
    {
        auto *tour = session.window.singleton<OnBoardingController>("OnBoardingController");
        QVERIFY(tour);
        // A returning user: the tour was finished once and its tab is gone.
        tour->setIsOnboardingCompleted(true);
        tour->setIsOnboardingInProgress(false);
        QTRY_VERIFY(!session.named("tooltip")->property("active").toBool());

        // A user with no game played yet: the home page invites to add one, its edge glowing. The
        // game the session enabled for the relay counts as recent: taken off the list, the page
        // shows the invitation as a first start does.
        QVERIFY(session.pocketTactics());
        session.window.app()->recentApps()->remove(session.pocketTactics());
        QVERIFY(session.window.navigate("views/HomePage/HomePage.qml", "HomePage"));
        QObject *invitation = nullptr;
        for (QObject *button : session.window.root()->findChildren<QObject *>(QStringLiteral("optimizeButton")))
            if (button->property("isHomePage").toBool())
                invitation = button;
        QVERIFY2(invitation, "the home page has no \"Ready to optimize?\" button");
        QTRY_VERIFY2(invitation->property("visible").toBool(), "the home page shows no invitation to add a game");
        const Rest invited = rest("home_first_game_invitation");
        if (measured("home_first_game_invitation")) {
            // The banners above it slide at every turn, which the invitation's steps are not.
            goal("idle_home_first_game_invitation_at_most_15_frames_per_s", invited.fpsBesideTurns <= 15.0);
            goal("idle_home_first_game_invitation_cpu_below_1_percent", invited.cpuPercent < 1.0);
        }

        QVERIFY(session.startGame(1000));
        QVERIFY(session.window.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage"));
        QTRY_VERIFY_WITH_TIMEOUT(session.named("connectionsClosed")
                                     && session.named("connectionsClosed")->property("active").toBool(),
                                 30000);
        const Rest relayed = rest("connections_relayed");
        // The page's rows follow the relay once a second.
        if (measured("connections_relayed"))
            goal("idle_connections_relayed_at_most_one_frame_per_refresh", relayed.frames <= seconds + 1);
        session.stopGame();

        // The game played is one of the recent ones now: the home page shows it.
        QVERIFY(session.window.navigate("views/HomePage/HomePage.qml", "HomePage"));
        quiet("home");

        session.window.find("main")->setProperty("currentTabIndexDiagnosticsPage", 1);
        QVERIFY(session.window.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", {}, true));
        QVERIFY(session.named("realTimeTab"));
        quiet("realtime");

        QVERIFY(session.window.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings"));
        quiet("settings");

        // A user who has not taken the tour: its tab's dot blinks on every page.
        tour->setIsOnboardingCompleted(false);
        QTRY_VERIFY(session.named("tooltip")->property("active").toBool());
        const Rest blinking = rest("settings_tour_invitation");
        if (measured("settings_tour_invitation"))
            goal("idle_settings_tour_invitation_at_most_15_frames_per_s", blinking.fps <= 15.0);
    }
};

int main(int argc, char **argv)
{
    seconds = secondsOption(argc, argv, 30);
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--page=", 0) == 0)
            onlyPage = argv[i] + 7;
    return runBench<IdleBench>(argc, argv);
}

#include "idle_bench.moc"
