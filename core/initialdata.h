#pragma once

#include "didezerura/records.h"
#include "didezerura/types.h"

#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct Datacenter;
struct Datacenters;

// The ping rule in force at sign-in, copied whole from the engine; the ping-rule monitor
// interprets it.
struct InitialPingRule {
    std::optional<bool> useIcmp;
    std::optional<bool> useTcp;
    std::optional<bool> useUdp;
    std::optional<bool> useIpv4;
    std::optional<bool> useIpv6;
    std::optional<bool> pingOnlyBridgesInFsContinent;
    std::optional<std::int32_t> rateLimit;
    std::optional<std::int32_t> threadsMin;
    std::optional<std::int32_t> threadsMax;

    bool operator==(const InitialPingRule &) const = default;
};

// An address of a relay server. Family 4: the first four bytes of the area hold the address as
// a 32-bit number in host byte order (first octet most significant). Family 6: the 16 bytes in
// network order. Any other family: no address.
struct InitialHostAddress {
    std::int32_t family = 0;
    std::array<std::uint8_t, 16> address{};

    std::uint32_t v4() const noexcept
    {
        std::uint32_t value = 0;
        std::memcpy(&value, address.data(), sizeof value);
        return value;
    }
};

// One relay bridge as the sign-in delivered it; the network map builds its bridge server from it.
struct InitialBridgeServer {
    std::int32_t id = 0;
    QString name;
    InitialHostAddress ipv4;
    InitialHostAddress ipv6;
    std::uint16_t value1 = 0;
    std::uint16_t value2 = 0;
    std::string text;
    std::uint8_t flag = 0;
};

// One final server; the network map copies it whole.
struct InitialFinalServer {
    std::int32_t id = 0;
    QString name;
    std::string alias;
    std::string group;
    std::string countryCode;
    didezerura::QUORVAN_CONTINENT continent = 0;
    // Offers the game-download route.
    std::uint8_t cdn = 0;
};

struct City {
    std::int32_t id = 0;
    QString name;
    QString secondName;
    didezerura::QUORVAN_CONTINENT continent = 0;
};

// A region of a game; the game object gives the numbers and lists their meaning.
struct InitialRegion {
    std::int32_t id = 0;
    QString name;
    std::int32_t value1 = 0;
    // 2 when the engine gives none.
    std::int32_t value2 = 2;
    std::vector<std::int32_t> ids1;
    std::vector<std::int32_t> ids2;
};

// One game the user may optimise, as the sign-in delivered it.
struct InitialApp {
    // Kept alive with the record; the game reads its option bytes.
    std::shared_ptr<const didezerura::ApplicationRecord> engineApp;
    std::int32_t id = 0;
    QString tags;
    QString displayName;
    QString category;
    // Where the game's icon is downloaded from.
    QString iconPath;
    // Changes whenever the icon changes; only ever compared as text.
    QString iconHash;
    std::vector<std::uint32_t> finalServerIds;
    // Resolved against the sign-in's own datacenters.
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<InitialRegion> regions;
    // In the rule language of the apps.
    QString rules;
    std::int64_t createdAt = 0;
};

// A player-hosted server of a game: the engine's own record, shared with it.
using InitialCommunityServer = didezerura::CommunityServerRecord;

// What the engine delivers while it starts after a sign-in. Filled on the engine thread, one
// callback at a time, then read on the GUI thread once the completion was posted; always held
// through QSharedPointer<InitialData>.
struct InitialData {
    Q_GADGET

public:
    InitialData();
    InitialData(const InitialData &other);
    InitialData(InitialData &&other) noexcept;
    ~InitialData();
    InitialData &operator=(const InitialData &other);
    InitialData &operator=(InitialData &&other) noexcept;

    // The service's refusal (an identifier or a message); non-empty means the sign-in failed
    // even when the engine reports no error.
    QString authErrorText;
    // Absent until the user facts arrive.
    std::optional<std::int32_t> userId;
    QString email;
    QString region;
    QString countryCode;
    QString countryName;
    QString city;
    QString asn;
    QString isp;
    // The account document as JSON text.
    QString userJson;
    QString ipAddress;
    QString sessionId;
    std::optional<InitialPingRule> pingRule;
    QString ispContractName;
    QString ispContractImageUrl;
    QList<InitialBridgeServer> bridgeServers;
    QList<InitialFinalServer> finalServers;
    // Never null: created empty here and shared with the games built from the records.
    std::shared_ptr<Datacenters> datacenters;
    std::unordered_map<std::int32_t, City> cities;
    QList<InitialApp> apps;
    // The community servers, shared with the engine.
    QList<std::shared_ptr<InitialCommunityServer>> sharedRecords;
};

Q_DECLARE_METATYPE(QSharedPointer<InitialData>)
