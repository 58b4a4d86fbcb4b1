/*
 * Feeds one JSON network description to both sides of a test: the engine gets it as its simulated
 * network, and the client gets it as the sign-in data a web service would have sent. The
 * application object is prepared first with an opened settings store, then with a client base, and
 * only then can routes be measured, because the measuring job is started through that client base.
 * Both sides should be given the same text, since nothing here compares them.
 */
#include "networkscenario.h"

#include "app/quorvanapp.h"
#include "didezerura/didezerura.h"
#include "didezerura/testing.h"
#include "engine/clientbase.h"
#include "engine/pingrulemonitor.h"
#include "storage/diskstorage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTest>

#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <memory>

bool NetworkScenario::set(const std::string &network, const std::string &pings)
{
    std::string error;
    if (!didezerura::testing::set_network_scenario(network, pings, &error)) {
        qWarning("Network scenario refused: %s", error.c_str());
        return false;
    }
    return true;
}

QSharedPointer<InitialData> NetworkScenario::initialData(const std::string &network)
{
    // Text that is not valid JSON parses to an empty object, and a missing array reads as empty,
    // so both cases give empty lists and no error.
    auto data = QSharedPointer<InitialData>::create();
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(network)).object();
    for (const QJsonValue value : document.value("bridges").toArray()) {
        const QJsonObject o = value.toObject();
        InitialBridgeServer bridge;
        bridge.id = o.value("id").toInt();
        bridge.name = o.value("name").toString();
        if (o.contains("ipv4")) {
            // make_address_v4 and make_address_v6 throw on malformed text, and nothing here
            // catches that. An absent address leaves the bridge's family as it was constructed.
            const auto v4 = boost::asio::ip::make_address_v4(o.value("ipv4").toString().toStdString());
            const std::uint32_t number = v4.to_uint();
            std::memcpy(bridge.ipv4.address.data(), &number, sizeof number);
            bridge.ipv4.family = 4;
        }
        if (o.contains("ipv6")) {
            const auto bytes = boost::asio::ip::make_address_v6(o.value("ipv6").toString().toStdString()).to_bytes();
            std::copy(bytes.begin(), bytes.end(), bridge.ipv6.address.begin());
            bridge.ipv6.family = 6;
        }
        bridge.value1 = static_cast<std::uint16_t>(o.value("tcp_port").toInt());
        bridge.value2 = static_cast<std::uint16_t>(o.value("udp_port").toInt());
        bridge.text = o.value("tag").toString().toStdString();
        bridge.flag = static_cast<std::uint8_t>(o.value("continent").toInt());
        data->bridgeServers.append(bridge);
    }
    for (const QJsonValue value : document.value("final_servers").toArray()) {
        const QJsonObject o = value.toObject();
        InitialFinalServer final;
        final.id = o.value("id").toInt();
        final.name = o.value("name").toString();
        final.alias = o.value("alias").toString().toStdString();
        final.group = o.value("group").toString().toStdString();
        final.countryCode = o.value("country_code").toString().toStdString();
        final.continent = static_cast<std::uint8_t>(o.value("continent").toInt());
        data->finalServers.append(final);
    }
    return data;
}

DiskStorage *NetworkScenario::initApplication()
{
    QuorvanApp *app = QuorvanApp::instance();
    const QDir dir = QuorvanApp::dataDirectory();
    dir.mkpath(".");
    auto *storage = new DiskStorage(app);
    QString error;
    if (!storage->open(dir, error))
        qFatal("Cannot open the settings store: %s", qPrintable(error));
    // The application receives the store only after open() has succeeded, because qFatal ends the
    // process otherwise.
    app->init(storage);
    return storage;
}

void NetworkScenario::startHost()
{
    QuorvanApp *app = QuorvanApp::instance();
    app->initClientBase(false);
    if (PingRuleMonitor *previous = QuorvanApp::remoteRuleUpdater())
        delete previous;
    app->setRemoteRuleUpdater(new PingRuleMonitor(std::nullopt, app));
}

namespace {

struct Done {
    std::atomic<int> calls{0};
    std::atomic<int> error{-1};
};

} // namespace

bool NetworkScenario::measure()
{
    auto done = std::make_shared<Done>();
    didezerura::PingRoutesOptions options;
    options.experiments = 1;
    // The engine's reference, dropped by its last callback.
    auto *holder = new std::shared_ptr<Done>(done);
    options.user_data = holder;
    options.on_done = [](int error, const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC *, void *user) {
        // The error is stored before the count rises, so a waiter that sees a call also sees that
        // call's error.
        auto *d = static_cast<std::shared_ptr<Done> *>(user);
        (*d)->error = error;
        ++(*d)->calls;
        delete d;
    };
    bool started = false;
    if (const auto host = QuorvanApp::instance()->clientBase())
        host->wait_for([&] { started = !didezerura::quorvan_ping_routes(&options); });
    // Reached when there is no client base or the engine returned non-zero. The holder is then
    // still owned here and has to be freed here.
    if (!started) {
        delete holder;
        return false;
    }
    // The answer is judged below, whether or not it came within the wait.
    (void)QTest::qWaitFor([&] { return done->calls.load() != 0; }, 10000);
    // A job that never answered leaves calls at 0 and error at -1, which gives false.
    return done->calls.load() == 1 && done->error.load() == 0;
}
