#pragma once

#include "didezerura/types.h"

#include <QString>

#include <cstdint>
#include <string>

struct InitialFinalServer;

// The relay server near a game's datacenters that hands the traffic to the game server.
// Copyable; immutable once the network map holds it.
class FinalServer {
public:
    explicit FinalServer(const InitialFinalServer &record);
    // A server of no network map, with empty texts (design-time rows).
    FinalServer(std::int32_t id, QString name, didezerura::QUORVAN_CONTINENT continent);
    FinalServer(const FinalServer &) = default;

    std::int32_t id;
    QString name;
    // A stable key: a game's saved "fs_alias" names its chosen final server by it.
    std::string alias;
    std::string group;
    std::string country;
    didezerura::QUORVAN_CONTINENT continent;
    bool cdn;
};
