// The Connections page as the user watches it: the page drawn offscreen over the real connections
// model with 10, 100 and 1000 connections in 10 games, every game expanded, while the model's
// once-a-second refresh changes the traffic and ping cells of every row.
//
// Each size runs in a process of its own (so that its resident memory is its own), three rounds
// interleaved, and each figure is the median of the rounds. Per size, in milliseconds of the GUI
// thread's processor time: the page's opening (created, tree expanded, first frame); the resident
// memory the open page added; the median refresh (the model's tick and the view's cells following
// it); the same with the frame that shows it drawn, and a frame without a change beside it (the
// software rasteriser of an offscreen run draws the whole window each time); the model's tick
// without a view, as the alternative; a tick in which a busier connection takes every game's row;
// and how many rows have cells made. Then the 1000-connection refresh against the 1000 ms period
// (goal: at most 0.05) and the 1000 figures over the 100 ones (goal: at most 2, the page costing
// what it shows, not what it holds).

#include "connectionsbenchworld.h"
#include "models/connectionsmodel.h"
#include "proxy/connection.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Games = 10;
constexpr int Refreshes = 10;
constexpr int Rounds = 3;
constexpr int Sizes[] = {10, 100, 1000};

double threadMilliseconds()
{
    return threadMicroseconds() / 1e3;
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double residentMib()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Every game's icon: a grey square, as the icon cache serves a fetched one.
class IconProvider final : public QQuickImageProvider {
public:
    IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &, QSize *size, const QSize &requested) override
    {
        QImage image(requested.isValid() ? requested : QSize(64, 64), QImage::Format_ARGB32);
        image.fill(Qt::gray);
        if (size)
            *size = image.size();
        return image;
    }
};

QUrl benchFile(const char *name)
{
    return QUrl::fromLocalFile(QDir(QStringLiteral(QUORVAN_BENCH_QML_DIR)).filePath(QString::fromLatin1(name)));
}

// One size in this process: prints its figures unsuffixed.
int measure(int connectionCount)
{
    ConnectionsBenchWorld world("connections_view_bench", Games);
    if (!world.started())
        return 1;
    const std::vector<App *> &games = world.games;
    ConnectionsModel model;
    std::vector<std::shared_ptr<Connection>> connections;
    for (int i = 0; i < connectionCount; ++i) {
        auto c = benchConnection(games[static_cast<std::size_t>(i % Games)], i);
        connections.push_back(c);
        model.onConnectionCreated(c);
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    for (const char *name : {"AppController", "AppIconsController", "LoginController", "RecentAppsController"})
        qmlRegisterSingletonType(benchFile((QByteArray(name) + ".qml").constData()), "quorvan", 1, 0, name);
    engine.addImageProvider(QStringLiteral("appicon"), new IconProvider);
    engine.rootContext()->setContextProperty(QStringLiteral("connectionsModel"), &model);
    QQmlComponent component(&engine, benchFile("ConnectionsView.qml"));
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::fprintf(stderr, "connections_view: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    window->grabWindow();

    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bytes(100, 20000);
    // Fresh traffic on every connection, as the relay's last second brought it. Each game's
    // first connection stays its busiest, so that every tick is the refresh of the traffic and
    // ping cells, not a busier connection taking a game's row.
    const auto traffic = [&] {
        const std::int64_t second = ThroughputCounter::currentSecond() - 1;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            const auto &c = connections[i];
            const std::uint32_t lead = i < Games ? 100000 : 0;
            const std::uint32_t up = bytes(random) + lead, down = bytes(random) + lead;
            c->upstream_bytes += up;
            c->downstream_bytes += down;
            c->upstream_rate.add(up, second);
            c->downstream_rate.add(down, second);
        }
    };
    // The alternative: the same ticks with no view over the model.
    std::vector<double> modelOnly;
    for (int tick = 0; tick < Refreshes; ++tick) {
        traffic();
        const double start = threadMilliseconds();
        model.refreshStatistics();
        modelOnly.push_back(threadMilliseconds() - start);
    }

    // Opening: the page made, every game expanded, the first frame drawn.
    const double residentBefore = residentMib();
    double began = threadMilliseconds();
    window->setProperty("pageActive", true);
    auto *page = qvariant_cast<QObject *>(window->property("page"));
    auto *tree = page ? page->findChild<QQuickItem *>(QStringLiteral("treeView")) : nullptr;
    if (!tree) {
        std::fprintf(stderr, "connections_view: the page shows no tree\n");
        return 1;
    }
    for (int row = model.rowCount() - 1; row >= 0; --row)
        QMetaObject::invokeMethod(tree, "expand", Q_ARG(int, row));
    QCoreApplication::processEvents();
    window->grabWindow();
    const double openMs = threadMilliseconds() - began;
    const int shownRows = tree->property("rows").toInt();
    if (shownRows != connectionCount)
        std::fprintf(stderr, "connections_view: %d rows shown, not %d\n", shownRows, connectionCount);

    std::vector<double> refreshes, refreshFrames, frames;
    for (int tick = 0; tick < Refreshes; ++tick) {
        traffic();
        began = threadMilliseconds();
        model.refreshStatistics();
        QCoreApplication::processEvents();
        refreshes.push_back(threadMilliseconds() - began);
        window->grabWindow();
        refreshFrames.push_back(threadMilliseconds() - began);

        began = threadMilliseconds();
        QCoreApplication::processEvents();
        window->grabWindow();
        frames.push_back(threadMilliseconds() - began);
    }
    // A busier connection taking every game's row in one tick: the game's row and the children
    // after the newcomer's former row change all their cells. Needs six connections a game.
    std::vector<double> takeovers;
    for (int tick = 0; tick < 5 && Games * (tick + 2) <= connectionCount; ++tick) {
        const std::int64_t second = ThroughputCounter::currentSecond() - 1;
        for (int g = 0; g < Games; ++g) {
            Connection &c = *connections[static_cast<std::size_t>(Games * (tick + 1) + g)];
            c.upstream_bytes += 10000000;
            c.upstream_rate.add(10000000u * static_cast<std::uint32_t>(tick + 1), second);
        }
        began = threadMilliseconds();
        model.refreshStatistics();
        QCoreApplication::processEvents();
        takeovers.push_back(threadMilliseconds() - began);
        window->grabWindow();
    }
    const double residentGrowth = residentMib() - residentBefore;

    // The rows that have cells made, and the cells the tree holds (shown or kept for reuse).
    int madeRows = 0;
    for (int row = 0; row < shownRows; ++row) {
        QQuickItem *cell = nullptr;
        QMetaObject::invokeMethod(tree, "itemAtCell", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(QPoint, QPoint(0, row)));
        madeRows += cell != nullptr;
    }
    auto *content = qvariant_cast<QQuickItem *>(tree->property("contentItem"));
    const int cells = content ? static_cast<int>(content->childItems().size()) : 0;

    const double refreshMs = median(refreshes);
    std::printf("open_ms %.1f\n", openMs);
    std::printf("resident_mib %.1f\n", residentGrowth);
    std::printf("refresh_ms %.3f\n", refreshMs);
    std::printf("refresh_with_frame_ms %.2f\n", median(refreshFrames));
    std::printf("frame_ms %.2f\n", median(frames));
    if (!takeovers.empty())
        std::printf("takeover_ms %.2f\n", median(takeovers));
    std::printf("model_only_ms %.3f\n", median(modelOnly));
    std::printf("refresh_over_model_only_ratio %.1f\n", median(modelOnly) > 0 ? refreshMs / median(modelOnly) : 0.0);
    std::printf("rows %d\n", shownRows);
    std::printf("rows_with_cells %d\n", madeRows);
    std::printf("cells %d\n", cells);
    return shownRows == connectionCount ? 0 : 1;
}

void goal(const char *name, bool pass)
{
    std::printf("goal.%s %s\n", name, pass ? "pass" : "fail");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    constexpr const char *Only = "--connections=";
    int rounds = Rounds;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], Only, std::strlen(Only)) == 0)
            return measure(std::atoi(argv[i] + std::strlen(Only)));
        if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            rounds = std::max(1, std::atoi(argv[i] + 9));
    }

    // figure -> size -> the rounds' values; the rounds interleave the sizes.
    std::map<std::string, std::map<int, std::vector<double>>> figures;
    std::vector<std::string> order;
    for (int round = 0; round < rounds; ++round) {
        for (int size : Sizes) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--connections=%1").arg(size)});
            if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
                child.kill();
                child.waitForFinished();
                std::fprintf(stderr, "connections_view: the run with %d connections failed\n", size);
                return 1;
            }
            for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> parts = line.trimmed().split(' ');
                if (parts.size() != 2)
                    continue;
                const std::string name = parts[0].toStdString();
                if (figures.find(name) == figures.end())
                    order.push_back(name);
                figures[name][size].push_back(parts[1].toDouble());
            }
        }
    }
    const auto at = [&](const std::string &name, int size) {
        const auto &values = figures[name][size];
        return values.empty() ? 0.0 : median(values);
    };
    for (const std::string &name : order)
        for (int size : Sizes)
            if (!figures[name][size].empty())
                std::printf("connections_view_%s_%d %g\n", name.c_str(), size, at(name, size));

    const double period = at("refresh_ms", 1000) / 1000.0;
    std::printf("connections_view_refresh_to_period_ratio %.4f\n", period);
    bool linear = true;
    // Each figure with the floor below which it is noise (a millisecond of opening, a mebibyte,
    // a tenth of a millisecond of refresh): a figure under its floor scales as well as any.
    const std::pair<const char *, double> scaled[] = {{"open_ms", 1.0}, {"resident_mib", 1.0}, {"refresh_ms", 0.1}};
    for (const auto &[name, floor] : scaled) {
        const double ratio = std::max(at(name, 1000), floor) / std::max(at(name, 100), floor);
        std::printf("connections_view_%s_1000_over_100_ratio %.2f\n", name, ratio);
        linear = linear && ratio <= 2.0;
    }
    goal("connections_view_refresh_to_period", period <= 0.05);
    goal("connections_view_1000_within_2x_of_100", linear);
    return 0;
}
