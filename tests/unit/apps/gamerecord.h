#pragma once

#include "apps/app.h"
#include "core/datacenters.h"
#include "core/initialdata.h"
#include "didezerura/records.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// A sign-in record of one game for the tests of the game objects.
inline InitialApp gameRecord(std::int32_t id, const QString &rules = QString(),
                             std::vector<std::uint32_t> finals = {10, 20}, std::uint8_t kindBits = 7)
{
    auto engine = std::make_shared<didezerura::ApplicationRecord>();
    engine->id = static_cast<std::uint32_t>(id);
    engine->is_game = kindBits & 1;
    engine->tcp_routes_configurable = (kindBits >> 1) & 1;
    engine->udp_routes_configurable = (kindBits >> 2) & 1;
    engine->game_ping_allowed = 1;
    InitialApp info;
    info.engineApp = engine;
    info.id = id;
    info.displayName = QStringLiteral("Game %1").arg(id);
    info.finalServerIds = std::move(finals);
    info.rules = rules;
    return info;
}

// A datacenter pinged by `method` (1 ICMP, 2 TCP, 3 UDP) on `port`, with `payload` for UDP.
inline std::shared_ptr<Datacenter> datacenter(std::uint32_t id, std::uint32_t method, std::uint16_t port = 0,
                                              std::vector<std::uint8_t> payload = {},
                                              std::uint32_t address = 0x0100007f)
{
    auto result = std::make_shared<Datacenter>();
    result->id = id;
    result->ping_address = address;
    result->ping_method = static_cast<std::int32_t>(method);
    result->ping_port = port;
    result->ping_payload = std::move(payload);
    return result;
}

inline InitialRegion regionRecord(std::int32_t id, std::int32_t continent, std::int32_t usage,
                                  std::vector<std::int32_t> finals, std::vector<std::int32_t> datacenters = {})
{
    InitialRegion region;
    region.id = id;
    region.name = QStringLiteral("Region %1").arg(id);
    region.value1 = continent;
    region.value2 = usage;
    region.ids1 = std::move(finals);
    region.ids2 = std::move(datacenters);
    return region;
}

// Records the signals of a game by name, with their argument, in the order they came.
inline void journalSignals(App &app, QStringList &journal)
{
    QObject::connect(&app, &App::enabled, &app, [&journal] { journal << "enabled"; });
    QObject::connect(&app, &App::disabled, &app, [&journal] { journal << "disabled"; });
    QObject::connect(&app, &App::tcp_routes_for_tcp_connection_changed, &app,
                     [&journal](int n) { journal << QStringLiteral("tcp_tcp %1").arg(n); });
    QObject::connect(&app, &App::udp_routes_for_tcp_connection_changed, &app,
                     [&journal](int n) { journal << QStringLiteral("tcp_udp %1").arg(n); });
    QObject::connect(&app, &App::tcp_routes_for_udp_connection_changed, &app,
                     [&journal](int n) { journal << QStringLiteral("udp_tcp %1").arg(n); });
    QObject::connect(&app, &App::udp_routes_for_udp_connection_changed, &app,
                     [&journal](int n) { journal << QStringLiteral("udp_udp %1").arg(n); });
    QObject::connect(&app, &App::proxify_launcher_changed, &app,
                     [&journal](bool on) { journal << QStringLiteral("launcher %1").arg(on); });
    QObject::connect(&app, &App::prefer_local_bridges_changed, &app,
                     [&journal](bool on) { journal << QStringLiteral("local %1").arg(on); });
    QObject::connect(&app, &App::prefer_ipv6_routes_changed, &app,
                     [&journal](bool on) { journal << QStringLiteral("ipv6 %1").arg(on); });
    QObject::connect(&app, &App::switched_to_static_fs, &app,
                     [&journal](FS_ID id) { journal << QStringLiteral("static %1").arg(id); });
    QObject::connect(&app, &App::switched_to_dynamic_fs_continent, &app,
                     [&journal](didezerura::QUORVAN_CONTINENT c) { journal << QStringLiteral("continent %1").arg(c); });
    QObject::connect(&app, &App::switched_to_dynamic_fs_region, &app,
                     [&journal](const Region &r) { journal << QStringLiteral("region %1").arg(r.id.value_or(0)); });
    QObject::connect(&app, &App::changed_community_server, &app,
                     [&journal](didezerura::CommunityServerID id, const std::string &name) {
                         journal << QStringLiteral("community %1 %2").arg(id).arg(QString::fromStdString(name));
                     });
    QObject::connect(&app, &App::route_selection_method_changed, &app,
                     [&journal](RouteSelectionMethod m) { journal << QStringLiteral("method %1").arg(int(m)); });
    QObject::connect(&app, &App::reset_done, &app, [&journal] { journal << "reset_done"; });
    QObject::connect(&app, &App::enable_overlay_changed, &app,
                     [&journal](bool on) { journal << QStringLiteral("overlay %1").arg(on); });
    QObject::connect(&app, &App::session_started, &app, [&journal](auto, didezerura::CommunityServerID id) {
        journal << QStringLiteral("session_started %1").arg(id);
    });
    QObject::connect(&app, &App::session_stopped, &app, [&journal] { journal << "session_stopped"; });
}
