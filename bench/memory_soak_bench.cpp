// The signed-in window's resident memory over time. First a user's visits: every side bar page
// opened in turn, ten rounds, with the memory after the first round and after the last
// (`soak.visits_growth_per_round_mib`; goal below 1 MiB a round). Then the client left signed
// in on the connections page with Pocket Tactics relayed for 10 minutes ("--seconds=N" for a
// shorter try): the memory every five seconds and the least-squares slope after the first
// minute (a fifth of a shorter run), in MB per 10 minutes (goal below 1).
#include "bench/relayedwindow.h"

#include <QElapsedTimer>

#include <vector>

using namespace benchwindow;

namespace {

int seconds = 600;

double slopePerSecond(const std::vector<std::pair<double, double>> &samples)
{
    const double n = double(samples.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto &[x, y] : samples) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    return d > 0 ? (n * sxy - sx * sy) / d : 0;
}

} // namespace

class MemorySoakBench : public RelayedWindowBench {
    Q_OBJECT

private Q_SLOTS:
    void visits()
    {
        const QList<QPair<QString, QString>> pages{
            {"views/HomePage/HomePage.qml", "HomePage"},
            {"views/ConnectionPage/ConnectionPage.qml", "ConnectionPage"},
            {"views/GamesLibrary/GamesLibrary.qml", "GamesLibrary"},
            {"views/ConnectionDiagnostics/Diagnostics", "Diagnostics"},
            {"views/PerformanceBoost/PerformanceBoost.qml", "PerformanceBoost"},
            {"views/MultiInternet/MultiInternet.qml", "MultiInternet"},
            {"views/TrafficShaper/TrafficShaper.qml", "TrafficShaper"},
            {"views/GeneralSettings/GeneralSettings.qml", "GeneralSettings"},
            {"views/Help/Help.qml", "Help"},
        };
        constexpr int Rounds = 10;
        double afterFirst = 0;
        for (int round = 0; round < Rounds; ++round) {
            for (const auto &[source, name] : pages) {
                QVERIFY(session.window.navigate(source, name, {}, true));
                QTest::qWait(300);
            }
            QVERIFY(session.window.navigate("views/HomePage/HomePage.qml", "HomePage", {}, true));
            QTest::qWait(1000);
            if (round == 0)
                afterFirst = residentMiB();
        }
        const double afterLast = residentMiB();
        const double perRound = (afterLast - afterFirst) / (Rounds - 1);
        print("soak.visits_rss_after_first_round_mib", afterFirst);
        print("soak.visits_rss_after_last_round_mib", afterLast);
        print("soak.visits_growth_per_round_mib", perRound);
        goal("soak_visits_growth_below_1_mib_per_round", perRound < 1.0);
    }

    void relayedSession()
    {
        QVERIFY(session.startGame(200));
        QVERIFY(session.window.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage"));
        const double warmUp = std::min(60.0, seconds / 5.0);
        std::vector<std::pair<double, double>> samples;
        QElapsedTimer clock;
        clock.start();
        const double start = residentMiB();
        while (clock.elapsed() < qint64(seconds) * 1000) {
            QTest::qWait(5000);
            const double at = double(clock.elapsed()) / 1000.0;
            if (at >= warmUp)
                samples.emplace_back(at, residentMiB());
        }
        const double end = residentMiB();
        // MB (10^6 bytes) per 10 minutes, from MiB per second.
        const double slope = slopePerSecond(samples) * 600.0 * 1.048576;
        print("soak.relayed_seconds", seconds);
        print("soak.relayed_rss_start_mib", start);
        print("soak.relayed_rss_end_mib", end);
        print("soak.relayed_rss_slope_mb_per_10_min", slope);
        goal("soak_relayed_rss_slope_below_1_mb_per_10_min", slope < 1.0);
        session.stopGame();
    }
};

int main(int argc, char **argv)
{
    seconds = secondsOption(argc, argv, 600);
    // The relayed session is one test function: Qt's watchdog would end it after five minutes.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((qint64(seconds) + 300) * 1000));
    return runBench<MemorySoakBench>(argc, argv);
}

#include "memory_soak_bench.moc"
