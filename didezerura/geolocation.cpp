#include "geolocation.h"

#include "error.h"
#include "relaynetwork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <mutex>

namespace didezerura {

namespace {

struct Tables {
    std::mutex mutex;
    std::shared_ptr<const detail::GeoTable> signedIn;
    std::shared_ptr<const detail::GeoTable> scenario;
};

Tables &tables()
{
    static Tables instance;
    return instance;
}

std::shared_ptr<const detail::GeoTable> currentTable()
{
    std::lock_guard lock(tables().mutex);
    return tables().scenario ? tables().scenario : tables().signedIn;
}

std::string latin1(const QString &text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        out.push_back(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
    return out;
}

bool readAddress(const QJsonValue &value, int &family, std::array<std::uint8_t, 16> &bytes)
{
    if (!value.isString())
        return false;
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address(value.toString().toStdString(), ec);
    if (ec)
        return false;
    bytes.fill(0);
    if (address.is_v4()) {
        family = 4;
        const auto v4 = address.to_v4().to_bytes();
        std::copy(v4.begin(), v4.end(), bytes.begin());
    } else {
        family = 6;
        bytes = address.to_v6().to_bytes();
    }
    return true;
}

// The texts of the last answer on this thread stay alive until the next call here.
thread_local std::shared_ptr<const detail::GeoTable> t_lent;

} // namespace

int quorvan_get_ip_geo_location(QUORVAN_CLIENT_BASE *, const QUORVAN_HOST_ADDRESS *address,
                                _QUORVAN_GEO_LOCATION *location)
{
    boost::asio::io_context *io = detail::engine_io_context();
    if (!io || !io->get_executor().running_in_this_thread())
        return QUORVAN_ERROR_NOT_INITIALIZED;
    if (!address || !location || (address->family != 4 && address->family != 6))
        return QUORVAN_ERROR_INVALID_ARGUMENT;

    std::array<std::uint8_t, 16> key{};
    if (address->family == 4) {
        const std::uint32_t v4 = address->ipv4;
        key = {static_cast<std::uint8_t>(v4 >> 24), static_cast<std::uint8_t>(v4 >> 16),
               static_cast<std::uint8_t>(v4 >> 8), static_cast<std::uint8_t>(v4)};
    } else {
        std::copy(std::begin(address->ipv6), std::end(address->ipv6), key.begin());
    }
    auto table = currentTable();
    if (!table)
        return QUORVAN_ERROR_INVALID_ARGUMENT;
    for (const detail::GeoRange &range : *table) {
        if (range.family != address->family || key < range.first || range.last < key)
            continue;
        location->first = {range.country.data(), range.country.size()};
        location->second = {range.city.data(), range.city.size()};
        t_lent = std::move(table);
        return QUORVAN_OK;
    }
    return QUORVAN_ERROR_INVALID_ARGUMENT;
}

namespace detail {

bool parse_geolocation_table(std::string_view body, GeoTable &table, std::vector<std::string> &warnings,
                             std::string &error)
{
    table.clear();
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(body.data(), static_cast<qsizetype>(body.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = "The geolocation table is not JSON: " + parseError.errorString().toStdString();
        return false;
    }
    if (!document.isArray()) {
        error = "The geolocation table is not a list";
        return false;
    }
    const QJsonArray entries = document.array();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        GeoRange range;
        int lastFamily = 0;
        const bool whole = readAddress(entry.value("first"), range.family, range.first)
                           && readAddress(entry.value("last"), lastFamily, range.last) && lastFamily == range.family
                           && !(range.last < range.first) && entry.value("country").isString()
                           && entry.value("city").isString();
        if (!whole) {
            warnings.push_back("Geolocation entry " + std::to_string(i)
                               + " skipped: not a range with a country and a city");
            continue;
        }
        range.country = latin1(entry.value("country").toString());
        range.city = latin1(entry.value("city").toString());
        table.push_back(std::move(range));
    }
    return true;
}

void set_signed_in_geolocation(GeoTable table)
{
    auto shared = std::make_shared<const GeoTable>(std::move(table));
    std::lock_guard lock(tables().mutex);
    tables().signedIn = std::move(shared);
}

void reset_geolocation()
{
    std::lock_guard lock(tables().mutex);
    tables().signedIn.reset();
    tables().scenario.reset();
}

} // namespace detail

} // namespace didezerura

namespace didezerura::testing {

bool set_geolocation_scenario(const std::string &table, std::string *error)
{
    detail::GeoTable parsed;
    std::vector<std::string> warnings;
    std::string problem;
    if (!detail::parse_geolocation_table(table, parsed, warnings, problem)) {
        if (error)
            *error = problem;
        return false;
    }
    auto shared = std::make_shared<const detail::GeoTable>(std::move(parsed));
    std::lock_guard lock(tables().mutex);
    tables().scenario = std::move(shared);
    return true;
}

void clear_geolocation_scenario()
{
    std::lock_guard lock(tables().mutex);
    tables().scenario.reset();
}

} // namespace didezerura::testing
