// The Connections page as the user watches it: the page drawn offscreen over the real connections
// model with 200 connections in 10 games, every game expanded, while the model's once-a-second
// refresh changes the traffic and ping cells of every row.
//
// Output, in milliseconds of this thread's processor time: the page's opening (created, tree
// expanded, first frame); the median refresh (the model's tick and the view's cells following
// it); the same with the frame that shows it drawn, and a frame without a change beside it (the
// software rasteriser of an offscreen run draws the whole window each time); the refresh against
// the 1000 ms period (goal: at most 0.05); the model's tick without a view, as the alternative;
// and a tick in which a busier connection takes every game's row.

#include "connectionsbenchworld.h"
#include "models/connectionsmodel.h"
#include "proxy/connection.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int Games = 10;
constexpr int ConnectionCount = 200;
constexpr int Refreshes = 10;

double threadMilliseconds()
{
    return threadMicroseconds() / 1e3;
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    ConnectionsBenchWorld world("connections_view_bench", Games);
    if (!world.started())
        return 1;
    const std::vector<App *> &games = world.games;
    ConnectionsModel model;
    std::vector<std::shared_ptr<Connection>> connections;
    for (int i = 0; i < ConnectionCount; ++i) {
        auto c = benchConnection(games[static_cast<std::size_t>(i % Games)], i);
        connections.push_back(c);
        model.onConnectionCreated(c);
    }

    int status = 0;
    {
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
        if (shownRows != ConnectionCount)
            std::fprintf(stderr, "connections_view: %d rows shown, not %d\n", shownRows, ConnectionCount);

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
        // A busier connection taking every game's row in one tick: the game's row and the
        // children after the newcomer's former row change all their cells.
        std::vector<double> takeovers;
        for (int tick = 0; tick < 5; ++tick) {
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
        const double refreshMs = median(refreshes);
        std::printf("connections_view_open_ms %.1f\n", openMs);
        std::printf("connections_view_refresh_ms %.2f\n", refreshMs);
        std::printf("connections_view_refresh_with_frame_ms %.2f\n", median(refreshFrames));
        std::printf("connections_view_frame_ms %.2f\n", median(frames));
        std::printf("connections_view_takeover_ms %.2f\n", median(takeovers));
        std::printf("connections_view_model_only_ms %.2f\n", median(modelOnly));
        std::printf("connections_view_refresh_over_model_only_ratio %.1f\n",
                    median(modelOnly) > 0 ? refreshMs / median(modelOnly) : 0.0);
        std::printf("connections_view_refresh_to_period_ratio %.4f\n", refreshMs / 1000.0);
        std::printf("connections_view_rows %d\n", shownRows);
        status = shownRows == ConnectionCount ? 0 : 1;
    }

    return status;
}
