// The connections tree's once-a-second refresh with many live connections: 1000 connections over
// 20 games, against 10 connections, each with fresh traffic before every tick, an engine host
// running (so each tick also feeds the games' session statistics) and a reader of every changed
// cell, as the view reads them.
//
// Output: the median tick in microseconds of processor time for each size, the 1000-connection tick against the
// 1000 ms refresh period (goal: at most 0.01) and the per-connection tick cost at 1000 against
// 10 connections (goal: at most 2).

#include "connectionsbenchworld.h"
#include "models/connectionsmodel.h"
#include "proxy/connection.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int Ticks = 200;

// The median refresh tick, in microseconds, of `count` connections spread over the games.
double medianTick(const std::vector<App *> &games, int count)
{
    ConnectionsModel model;
    // What a view does with each change: read the changed cells.
    std::uint64_t cellsRead = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &to) {
        for (int column = from.column(); column <= to.column(); ++column)
            cellsRead += model.data(model.index(from.row(), column, from.parent()), Qt::DisplayRole).isValid();
    });
    std::vector<std::shared_ptr<Connection>> connections;
    const int gameCount = std::min<int>(count, static_cast<int>(games.size()));
    for (int i = 0; i < count; ++i) {
        auto c = benchConnection(games[static_cast<std::size_t>(i % gameCount)], i);
        connections.push_back(c);
        model.onConnectionCreated(c);
    }

    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bytes(100, 20000);
    std::vector<double> ticks;
    for (int tick = 0; tick < Ticks; ++tick) {
        // The relay's traffic since the last tick: every connection moved, so the busiest of a
        // game changes now and then.
        const std::int64_t second = ThroughputCounter::currentSecond() - 1;
        for (const auto &c : connections) {
            const std::uint32_t up = bytes(random), down = bytes(random);
            c->upstream_bytes += up;
            c->downstream_bytes += down;
            c->upstream_rate.add(up, second);
            c->downstream_rate.add(down, second);
        }
        const double began = threadMicroseconds();
        model.refreshStatistics();
        ticks.push_back(threadMicroseconds() - began);
    }
    std::nth_element(ticks.begin(), ticks.begin() + Ticks / 2, ticks.end());
    if (cellsRead == 0)
        std::fprintf(stderr, "connections_refresh: no cell changed\n");
    return ticks[Ticks / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ConnectionsBenchWorld world("connections_refresh_bench", 20);
    if (!world.started())
        return 1;
    const std::vector<App *> &games = world.games;

    const double small = medianTick(games, 10);
    const double large = medianTick(games, 1000);
    std::printf("connections_refresh_tick_10_us %.1f\n", small);
    std::printf("connections_refresh_tick_1000_us %.1f\n", large);
    std::printf("connections_refresh_tick_to_period_ratio %.5f\n", large / 1e6);
    std::printf("connections_refresh_scaling_1000_vs_10_ratio %.2f\n", small > 0 ? (large / 1000) / (small / 10) : 0.0);

    return 0;
}
