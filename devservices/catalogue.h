#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace devservices {

// The demo data the local services serve: accounts, Discord users, where users are located, the
// ping rule, and the documents of the relay network, datacenters, games and community servers.
// Loaded from the built-in data/catalogue.json; tests may replace any part. Texts holding
// "{base}" get the services' base address in its place when served.
class Catalogue {
public:
    Catalogue();

    // The demo account that the README names.
    static constexpr const char *DemoEmail = "demo@quorvan.test";

    QJsonArray accounts() const { return root_.value("accounts").toArray(); }
    std::optional<QJsonObject> account(const QString &email) const;
    std::optional<QJsonObject> account(int id) const;
    std::optional<QJsonObject> discordUser(const QString &id) const;
    QJsonObject location() const { return root_.value("location").toObject(); }
    QJsonObject pingRule() const { return root_.value("ping_rule").toObject(); }

    // "network", "datacenters", "apps" or "community_servers", with "{base}" filled in.
    QJsonObject document(const QString &name, const QString &base) const;
    // Replaces one part of the catalogue ("accounts", "location", "ping_rule", or a document).
    void set(const QString &name, const QJsonValue &value) { root_.insert(name, value); }
    QJsonValue raw(const QString &name) const { return root_.value(name); }
    // Takes the region of this name out of every game, as when the service drops a region a
    // user had chosen. False when no game has one.
    bool removeRegion(const QString &name);
    // Takes every final server out of the game of this name or id (its own list and its
    // regions'), so that it offers no manual server selection. False when no game has it.
    bool removeFinalServers(const QString &game);

private:
    QJsonObject root_;
};

} // namespace devservices
