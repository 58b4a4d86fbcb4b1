#include "replyparser.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <boost/asio/ip/network_v4.hpp>

#include <QByteArray>
#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace didezerura::detail {
namespace {

Error readObject(const char *body, std::size_t size, const char *what, QJsonObject &out)
{
    QJsonParseError parseError{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(body, static_cast<qsizetype>(size)), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Error(std::string("Malformed ") + what + ": " + parseError.errorString().toStdString() + " at offset "
                     + std::to_string(parseError.offset));
    if (!document.isObject())
        return Error(std::string("Malformed ") + what + ": not a JSON object");
    out = document.object();
    return Error();
}

Error readObject(const std::string &body, const char *what, QJsonObject &out)
{
    return readObject(body.data(), body.size(), what, out);
}

std::string text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString().toStdString();
}

// A whole number that `T` holds exactly; anything else (a fraction, a text, a value out of
// range) is refused rather than converted.
template <class T>
bool number(const QJsonValue &value, T &out)
{
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (!value.isDouble())
        return false;
    // Qt keeps a literal that fits in 64 bits as an integer: take it without the detour
    // through double, which rounds 2^63 - 1 up to 2^63. Only -2^63 is ambiguous: Qt also gives
    // it for literals below it, rounded, so it is refused.
    const QCborValue exact = QCborValue::fromJsonValue(value);
    if (exact.isInteger()) {
        const qint64 integer = exact.toInteger();
        if (integer == std::numeric_limits<qint64>::min() || !std::in_range<T>(integer))
            return false;
        out = static_cast<T>(integer);
        return true;
    }
    // What remains came as a double. Beyond 2^53 a double no longer holds every whole number,
    // so such a figure may have been rounded on the way in: refused rather than taken for
    // another. The upper bound is 2^digits, which a double holds exactly (max() itself rounds
    // up to it for 64-bit types, so "v <= max()" would let 2^63 and 2^64 through to an
    // undefined cast).
    const double v = value.toDouble();
    const double lowest = static_cast<double>(std::numeric_limits<T>::min()); // 0 or -2^digits: exact
    const double bound = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double exactLimit = std::ldexp(1.0, std::numeric_limits<double>::digits);
    if (!std::isfinite(v) || std::trunc(v) != v || v < lowest || v >= bound || std::fabs(v) > exactLimit)
        return false;
    out = static_cast<T>(v);
    return true;
}

// A number that may be absent (then `out` keeps its value) but not wrong.
template <class T>
bool optionalNumber(const QJsonObject &object, const char *key, T &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isUndefined() || value.isNull() || number(value, out);
}

std::uint8_t flag(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : value.toDouble() != 0;
}

std::optional<bool> optionalFlag(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isBool())
        return value.toBool();
    return std::nullopt;
}

std::optional<std::int32_t> optionalInt(const QJsonObject &object, const char *key)
{
    std::int32_t value = 0;
    if (number(object.value(QLatin1String(key)), value))
        return value;
    return std::nullopt;
}

bool ipv4(const QString &textual, std::uint32_t &out)
{
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address_v4(textual.toStdString(), ec);
    if (ec)
        return false;
    out = address.to_uint();
    return true;
}

bool ipv6(const QString &textual, std::array<std::uint8_t, 16> &out)
{
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address_v6(textual.toStdString(), ec);
    if (ec)
        return false;
    const auto bytes = address.to_bytes();
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return true;
}

bool range(const QString &textual, Ipv4Range &out)
{
    boost::system::error_code ec;
    const auto network = boost::asio::ip::make_network_v4(textual.toStdString(), ec);
    if (ec)
        return false;
    out.mask = network.netmask().to_uint();
    out.address = network.network().to_uint();
    return true;
}

template <class T>
bool idList(const QJsonValue &value, std::vector<T> &out)
{
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue item : value.toArray()) {
        T id{};
        if (!number(item, id))
            return false;
        out.push_back(id);
    }
    return true;
}

std::optional<std::pair<std::string, std::string>> image(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isObject())
        return std::nullopt;
    return std::make_pair(text(value.toObject(), "url"), text(value.toObject(), "hash"));
}

// The list under `key`, or an error when the document has none.
Error list(const QJsonObject &document, const char *key, const char *what, QJsonArray &out)
{
    const QJsonValue value = document.value(QLatin1String(key));
    if (!value.isArray())
        return Error(std::string("Malformed ") + what + ": no \"" + key + "\" list");
    out = value.toArray();
    return Error();
}

std::string entryWarning(const char *what, int index, const char *why)
{
    return std::string("Skipped ") + what + " #" + std::to_string(index) + ": " + why;
}

} // namespace

SignInRecord ParsedSignIn::record() const
{
    SignInRecord record;
    record.account_json = Utf8Text::of(account_json);
    record.isp_contract_name = Utf8Text::of(isp_contract_name);
    record.isp_contract_image_url = Utf8Text::of(isp_contract_image_url);
    record.user_id = user_id;
    record.session_id = Utf8Text::of(session_id);
    record.email = Utf8Text::of(email);
    record.region = Utf8Text::of(region);
    record.country_name = Utf8Text::of(country_name);
    record.country_code = Utf8Text::of(country_code);
    record.city = Utf8Text::of(city);
    record.asn = Utf8Text::of(asn);
    record.isp = Utf8Text::of(isp);
    record.ip_address = Utf8Text::of(ip_address);
    record.ping_rule = ping_rule ? &*ping_rule : nullptr;
    return record;
}

CityRecord ParsedCity::record() const
{
    return {id, Utf8Text::of(name), Utf8Text::of(country_code), continent};
}

BridgeServerRecord ParsedBridgeServer::record() const
{
    BridgeServerRecord record = fields;
    record.name = Utf8Text::of(name);
    return record;
}

FinalServerRecord ParsedFinalServer::record() const
{
    FinalServerRecord record = fields;
    record.name = Utf8Text::of(name);
    return record;
}

DatacenterRecord ParsedDatacenter::record() const
{
    DatacenterRecord record = fields;
    record.name = Utf8Text::of(name);
    return record;
}

std::shared_ptr<const FinalServerLink> LinkCache::final_server(std::int32_t id)
{
    auto &link = final_servers[id];
    if (!link)
        link = std::make_shared<const FinalServerLink>(FinalServerLink{id});
    return link;
}

std::shared_ptr<const DatacenterLink> LinkCache::datacenter(std::uint32_t id)
{
    auto &link = datacenters[id];
    if (!link)
        link = std::make_shared<const DatacenterLink>(DatacenterLink{id});
    return link;
}

Error ReplyParser::public_key(const std::string &body, std::string &pem)
{
    QJsonObject document;
    if (Error error = readObject(body, "public-key reply", document))
        return error;
    pem = text(document, "public_key");
    if (pem.empty())
        return Error("Malformed public-key reply: no \"public_key\"");
    return Error();
}

std::string ReplyParser::refusal(const std::string &body)
{
    QJsonObject document;
    if (readObject(body, "sign-in refusal", document))
        return {};
    return text(document, "error");
}

Error ReplyParser::sign_in(const std::string &body, ParsedSignIn &out)
{
    QJsonObject document;
    if (Error error = readObject(body, "sign-in reply", document))
        return error;
    if (!number(document.value(QLatin1String("user_id")), out.user_id))
        return Error("Malformed sign-in reply: no \"user_id\"");
    const QJsonObject account = document.value(QLatin1String("account")).toObject();
    out.token = text(account, "token");
    if (out.token.empty())
        return Error("Malformed sign-in reply: the account has no \"token\"");
    out.account_json = QJsonDocument(account).toJson(QJsonDocument::Compact).toStdString();
    out.session_id = text(document, "session_id");
    out.email = text(document, "email");

    const QJsonObject location = document.value(QLatin1String("location")).toObject();
    out.region = text(location, "region");
    out.country_code = text(location, "country_code");
    out.country_name = text(location, "country_name");
    out.city = text(location, "city");
    out.asn = text(location, "asn");
    out.isp = text(location, "isp");
    out.ip_address = text(location, "ip");

    const QJsonObject contract = document.value(QLatin1String("isp_contract")).toObject();
    out.isp_contract_name = text(contract, "name");
    out.isp_contract_image_url = text(contract, "image_url");

    const QJsonValue rule = document.value(QLatin1String("ping_rule"));
    if (rule.isObject()) {
        const QJsonObject r = rule.toObject();
        PingRule pingRule;
        pingRule.use_icmp = optionalFlag(r, "useIcmp");
        pingRule.use_tcp = optionalFlag(r, "useTcp");
        pingRule.use_udp = optionalFlag(r, "useUdp");
        pingRule.use_ipv4 = optionalFlag(r, "useIpv4");
        pingRule.use_ipv6 = optionalFlag(r, "useIpv6");
        pingRule.ping_only_bridges_in_fs_continent = optionalFlag(r, "pingOnlyBridgesInFsContinent");
        pingRule.rate_limit = optionalInt(r, "rateLimit");
        pingRule.threads_min = optionalInt(r, "threadsMin");
        pingRule.threads_max = optionalInt(r, "threadsMax");
        out.ping_rule = pingRule;
    }
    return Error();
}

Error ReplyParser::network(const std::string &body, ParsedNetwork &out, Warnings &warnings)
{
    QJsonObject document;
    QJsonArray cities, bridges, finals;
    if (Error error = readObject(body, "network reply", document))
        return error;
    if (Error error = list(document, "cities", "network reply", cities))
        return error;
    if (Error error = list(document, "bridges", "network reply", bridges))
        return error;
    if (Error error = list(document, "final_servers", "network reply", finals))
        return error;

    int index = 0;
    for (const QJsonValue value : cities) {
        const QJsonObject o = value.toObject();
        ParsedCity city;
        if (!number(o.value(QLatin1String("id")), city.id) || !optionalNumber(o, "continent", city.continent)) {
            warnings.push_back(entryWarning("city", index++, "no valid id or continent"));
            continue;
        }
        city.name = text(o, "name");
        city.country_code = text(o, "country_code");
        out.cities.push_back(std::move(city));
        ++index;
    }

    index = 0;
    for (const QJsonValue value : bridges) {
        const QJsonObject o = value.toObject();
        ParsedBridgeServer bridge;
        BridgeServerRecord &f = bridge.fields;
        const QString v4 = o.value(QLatin1String("ipv4")).toString();
        const QString v6 = o.value(QLatin1String("ipv6")).toString();
        std::uint32_t address4 = 0;
        std::array<std::uint8_t, 16> address6{};
        const bool good = number(o.value(QLatin1String("id")), f.id) && optionalNumber(o, "tcp_port", f.tcp_port)
                          && optionalNumber(o, "udp_port", f.udp_port) && optionalNumber(o, "continent", f.continent)
                          && (v4.isEmpty() || ipv4(v4, address4)) && (v6.isEmpty() || ipv6(v6, address6));
        if (!good) {
            warnings.push_back(
                entryWarning("bridge server", index++, "an id, port, continent or address is not valid"));
            continue;
        }
        if (!v4.isEmpty())
            f.ipv4 = IpAddressSlot::v4(address4);
        if (!v6.isEmpty())
            f.ipv6 = IpAddressSlot::v6(address6);
        f.tag = text(o, "tag");
        bridge.name = text(o, "name");
        out.bridge_servers.push_back(std::move(bridge));
        ++index;
    }

    index = 0;
    for (const QJsonValue value : finals) {
        const QJsonObject o = value.toObject();
        ParsedFinalServer final;
        FinalServerRecord &f = final.fields;
        if (!number(o.value(QLatin1String("id")), f.id) || !optionalNumber(o, "continent", f.continent)) {
            warnings.push_back(entryWarning("final server", index++, "no valid id or continent"));
            continue;
        }
        final.name = text(o, "name");
        f.alias = text(o, "alias");
        f.group = text(o, "group");
        f.country_code = text(o, "country_code");
        f.cdn = flag(o, "cdn");
        out.final_servers.push_back(std::move(final));
        ++index;
    }
    return Error();
}

Error ReplyParser::datacenters(const std::string &body, std::vector<ParsedDatacenter> &out, Warnings &warnings)
{
    QJsonObject document;
    QJsonArray entries;
    if (Error error = readObject(body, "datacenter reply", document))
        return error;
    if (Error error = list(document, "datacenters", "datacenter reply", entries))
        return error;

    int index = 0;
    for (const QJsonValue value : entries) {
        const QJsonObject o = value.toObject();
        ParsedDatacenter datacenter;
        DatacenterRecord &f = datacenter.fields;
        const QJsonObject probe = o.value(QLatin1String("probe")).toObject();
        bool good = number(o.value(QLatin1String("id")), f.id) && optionalNumber(o, "provider_id", f.provider_id)
                    && optionalNumber(probe, "port", f.probe_port) && optionalNumber(probe, "method", f.probe_method);
        const QString probeAddress = probe.value(QLatin1String("address")).toString();
        good = good && (probeAddress.isEmpty() || ipv4(probeAddress, f.probe_address));
        for (const QJsonValue r : o.value(QLatin1String("ranges")).toArray()) {
            Ipv4Range parsed;
            if (!range(r.toString(), parsed)) {
                good = false;
                break;
            }
            f.ranges.push_back(parsed);
        }
        if (!good) {
            warnings.push_back(entryWarning("datacenter", index++, "an id, range or probe is not valid"));
            continue;
        }
        const QJsonValue metadata = o.value(QLatin1String("metadata"));
        if (metadata.isString()) {
            const QByteArray bytes = QByteArray::fromBase64(metadata.toString().toLatin1());
            f.metadata.emplace(bytes.begin(), bytes.end());
        }
        datacenter.name = text(o, "name");
        out.push_back(std::move(datacenter));
        ++index;
    }
    return Error();
}

Error ReplyParser::applications(const std::string &body, LinkCache &links,
                                std::vector<std::shared_ptr<ApplicationRecord>> &out, Warnings &warnings)
{
    QJsonObject document;
    QJsonArray entries;
    if (Error error = readObject(body, "application reply", document))
        return error;
    if (Error error = list(document, "apps", "application reply", entries))
        return error;

    int index = 0;
    for (const QJsonValue value : entries) {
        const QJsonObject o = value.toObject();
        auto app = std::make_shared<ApplicationRecord>();
        std::vector<std::int32_t> finalServerIds;
        bool good = number(o.value(QLatin1String("id")), app->id) && optionalNumber(o, "created_at", app->created_at)
                    && idList(o.value(QLatin1String("final_servers")), finalServerIds)
                    && idList(o.value(QLatin1String("datacenters")), app->datacenter_ids);
        for (const QJsonValue r : o.value(QLatin1String("regions")).toArray()) {
            const QJsonObject ro = r.toObject();
            ApplicationRegion region;
            if (!number(ro.value(QLatin1String("id")), region.id) || !optionalNumber(ro, "continent", region.continent)
                || !idList(ro.value(QLatin1String("final_servers")), region.final_server_ids)
                || !idList(ro.value(QLatin1String("datacenters")), region.datacenter_ids)) {
                good = false;
                break;
            }
            region.name = text(ro, "name");
            region.usage = optionalInt(ro, "usage");
            app->regions.push_back(std::move(region));
        }
        if (!good) {
            warnings.push_back(entryWarning("application", index++, "an id, list or region is not valid"));
            continue;
        }
        app->is_game = flag(o, "is_game");
        app->tcp_routes_configurable = flag(o, "tcp_routes_configurable");
        app->udp_routes_configurable = flag(o, "udp_routes_configurable");
        app->game_ping_allowed = flag(o, "game_ping_allowed");
        app->measure_direct_rtt = optionalFlag(o, "measure_direct_rtt");
        app->category = text(o, "category");
        app->name = text(o, "name");
        app->tags = text(o, "tags");
        app->icon_url = text(o, "icon_url");
        app->icon_hash = text(o, "icon_hash");
        for (std::int32_t id : finalServerIds)
            app->final_servers.push_back(links.final_server(id));
        app->rules = text(o, "rules");
        out.push_back(std::move(app));
        ++index;
    }
    return Error();
}

Error ReplyParser::community_servers(const std::string &body, LinkCache &links,
                                     std::vector<std::shared_ptr<CommunityServerRecord>> &out, Warnings &warnings)
{
    QJsonObject document;
    QJsonArray entries;
    if (Error error = readObject(body, "community-server reply", document))
        return error;
    if (Error error = list(document, "community_servers", "community-server reply", entries))
        return error;

    int index = 0;
    for (const QJsonValue value : entries) {
        const QJsonObject o = value.toObject();
        auto server = std::make_shared<CommunityServerRecord>();
        std::vector<std::int32_t> finalServerIds;
        std::vector<std::uint32_t> datacenterIds;
        std::uint32_t address = 0;
        const QString addressText = o.value(QLatin1String("address")).toString();
        std::int64_t createdAt = 0;
        const bool hasCreatedAt = o.value(QLatin1String("created_at")).isDouble();
        const bool good =
            number(o.value(QLatin1String("id")), server->id) && number(o.value(QLatin1String("app_id")), server->app_id)
            && idList(o.value(QLatin1String("final_servers")), finalServerIds)
            && idList(o.value(QLatin1String("datacenters")), datacenterIds)
            && (!hasCreatedAt || number(o.value(QLatin1String("created_at")), createdAt))
            && optionalNumber(o, "owner_id", server->owner_id) && optionalNumber(o, "max_players", server->max_players)
            && optionalNumber(o, "updated_at", server->updated_at)
            && (addressText.isEmpty() || ipv4(addressText, address));
        if (!good) {
            warnings.push_back(
                entryWarning("community server", index++, "an id, list, number or address is not valid"));
            continue;
        }
        for (std::int32_t id : finalServerIds)
            server->final_servers.push_back(links.final_server(id));
        for (std::uint32_t id : datacenterIds)
            server->datacenters.push_back(links.datacenter(id));
        server->rules_text = text(o, "rules");
        server->name = text(o, "name");
        server->game_description = text(o, "game_description");
        server->game_name = text(o, "game_name");
        if (hasCreatedAt)
            server->created_at = createdAt;
        server->category = text(o, "category");
        for (const QJsonValue genre : o.value(QLatin1String("genres")).toArray())
            server->genres.push_back(genre.toString().toStdString());
        server->image = image(o, "image");
        server->provider = text(o, "provider");
        server->provider_image = image(o, "provider_image");
        server->website = text(o, "website");
        server->status = optionalInt(o, "status");
        // The record keeps the address in network byte order.
        const auto bytes = boost::asio::ip::address_v4(address).to_bytes();
        std::memcpy(&server->address, bytes.data(), sizeof server->address);
        out.push_back(std::move(server));
        ++index;
    }
    return Error();
}

Error ReplyParser::route_pings(const std::string &body, ParsedRoutePings &out, Warnings &warnings)
{
    QJsonObject document;
    QJsonArray clients, bridges, finals;
    if (Error error = readObject(body, "route pings reply", document))
        return error;
    if (Error error = list(document, "client_to_bridge", "route pings reply", clients))
        return error;
    if (Error error = list(document, "bridge_to_bridge", "route pings reply", bridges))
        return error;
    if (Error error = list(document, "bridge_to_final", "route pings reply", finals))
        return error;

    int index = 0;
    for (const QJsonValue value : clients) {
        const QJsonObject o = value.toObject();
        ParsedRoutePings::ClientToBridge entry;
        std::int32_t v4 = -1, v6 = -1;
        if (!number(o.value(QLatin1String("bridge")), entry.bridge) || !optionalNumber(o, "ipv4", v4)
            || !optionalNumber(o, "ipv6", v6)) {
            warnings.push_back(entryWarning("client-to-bridge ping", index++, "no valid bridge or ping"));
            continue;
        }
        if (v4 >= 0)
            entry.ipv4 = v4;
        if (v6 >= 0)
            entry.ipv6 = v6;
        entry.probe = o.value(QLatin1String("probe")).toBool();
        out.client_to_bridge.push_back(entry);
        ++index;
    }

    const auto hops = [&](const QJsonArray &entries, const char *fromKey, const char *toKey, const char *what,
                          std::vector<ParsedRoutePings::Hop> &into) {
        int position = 0;
        for (const QJsonValue value : entries) {
            const QJsonObject o = value.toObject();
            ParsedRoutePings::Hop hop;
            if (!number(o.value(QLatin1String(fromKey)), hop.from) || !number(o.value(QLatin1String(toKey)), hop.to)
                || !number(o.value(QLatin1String("ping")), hop.ping) || hop.ping < 0) {
                warnings.push_back(entryWarning(what, position++, "no valid ids or ping"));
                continue;
            }
            into.push_back(hop);
            ++position;
        }
    };
    hops(bridges, "from", "to", "bridge-to-bridge ping", out.bridge_to_bridge);
    hops(finals, "bridge", "final_server", "bridge-to-final ping", out.bridge_to_final);

    const QJsonObject limit = document.value(QLatin1String("ping_limit")).toObject();
    for (const QJsonValue value : limit.value(QLatin1String("protocols")).toArray()) {
        std::int32_t protocol = 0;
        if (number(value, protocol))
            out.limited_protocols.push_back(protocol);
    }
    if (!optionalNumber(limit, "rate_limit", out.rate_limit))
        warnings.push_back("The ping limit's rate limit is not a number");
    return Error();
}

Error ReplyParser::webservices(const std::string &body, std::vector<PingedWebService> &out, Warnings &warnings)
{
    QJsonObject document;
    QJsonArray entries;
    if (Error error = readObject(body, "web-service list", document))
        return error;
    if (Error error = list(document, "webservices", "web-service list", entries))
        return error;
    int index = 0;
    for (const QJsonValue value : entries) {
        const QJsonObject o = value.toObject();
        PingedWebService service;
        service.host = text(o, "host");
        std::int64_t ping = 0;
        if (service.host.empty() || !number(o.value(QLatin1String("port")), service.port) || service.port == 0
            || !optionalNumber(o, "ping_ms", ping)) {
            warnings.push_back(entryWarning("web service", index++, "no host or no valid port"));
            continue;
        }
        service.ping = std::chrono::milliseconds(ping);
        out.push_back(std::move(service));
        ++index;
    }
    return Error();
}

Error ReplyParser::update_response(const char *body, std::size_t size, std::optional<std::string> &version,
                                   std::optional<std::string> &package_url)
{
    QJsonObject document;
    if (Error error = readObject(body, size, "update reply", document))
        return error;
    const QJsonValue v = document.value(QLatin1String("version"));
    const QJsonValue url = document.value(QLatin1String("package_url"));
    if ((!v.isUndefined() && !v.isNull() && !v.isString()) || (!url.isUndefined() && !url.isNull() && !url.isString()))
        return Error("Malformed update reply: \"version\" and \"package_url\" must be texts");
    if (v.isString())
        version = v.toString().toStdString();
    if (url.isString())
        package_url = url.toString().toStdString();
    return Error();
}

} // namespace didezerura::detail
