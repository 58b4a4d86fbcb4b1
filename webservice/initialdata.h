#pragma once

#include "didezerura/types.h"

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Datacenters;

// One game the user may optimise, as the sign-in delivered it.
struct InitialApp {
    std::int32_t id = 0;
    QString tags;
    QString displayName;
    QString category;
    // Where the game's icon is downloaded from.
    QString iconPath;
    // Changes whenever the icon changes; only ever compared as text.
    QString iconHash;
};

// A player-hosted server of a game, as the engine delivers it (shared with the engine).
struct InitialCommunityServer {
    std::uint32_t id = 0;
    std::uint32_t app_id = 0;
    std::vector<std::array<std::uint8_t, 16>> entries1;
    std::vector<std::array<std::uint8_t, 16>> entries2;
    std::string rules_text;
    std::string name;
    std::string game_description;
    std::string game_name;
    std::optional<std::int64_t> created_at;
    std::string category;
    std::vector<std::string> genres;
    // Location first.
    std::optional<std::pair<std::string, std::string>> image;
    std::string provider;
    std::optional<std::pair<std::string, std::string>> provider_image;
    std::string website;
    std::uint64_t value1 = 0;
    // IPv4, network byte order.
    std::uint32_t address = 0;
    std::uint32_t value2 = 0;
    std::uint64_t value3 = 0;
};

// What the engine delivers while it starts after a sign-in. Filled on the engine thread, then
// read-only on the GUI thread, always held through QSharedPointer<InitialData>.
struct InitialData {
    Q_GADGET

public:
    InitialData();

    // Never null: created empty here and shared with the games built from the records.
    std::shared_ptr<Datacenters> datacenters;
    QList<InitialApp> apps;
    QList<std::shared_ptr<InitialCommunityServer>> communityServers;
};
