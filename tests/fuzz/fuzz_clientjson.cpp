// The client's readers of the web service's JSON: the remote configuration, the user messages,
// the update check's reply, and the sign-in records the engine hands over (read by the engine
// from the service's sign-in, network, datacenter, game and community-server replies, then
// taken in by the sign-in callbacks and the network map). The first byte chooses the reader (a
// letter below, or any byte modulo their number); the rest is the body.

#include "controllers/logincontroller.h"
#include "core/initialdata.h"
#include "didezerura/engine.h"
#include "didezerura/replyparser.h"
#include "engine/networkmap.h"
#include "webservice/remoteconfig.h"
#include "webservice/usermessagesreceiver.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace didezerura::detail;

namespace {

constexpr char readers[] = "cmusndax";

// The sign-in's data as the engine start fills it.
struct SignInRecords {
    StartContext context{QSharedPointer<InitialData>::create(), nullptr};
    void *user() { return &context; }
};

void remoteConfiguration(const QByteArray &body)
{
    RemoteConfig config;
    config.read_configuration(body);
    for (const int id : {0, 1, 730, -1})
        config.is_overlay_enabled_for_app(id);
}

// Twice: the second reply meets the first one's messages (updates, removals, timers).
void userMessages(const QByteArray &body, const QByteArray &previous)
{
    UserMessagesReceiver receiver;
    receiver.now = [] { return qint64(1700000000000); };
    receiver.onMessagesReply(previous);
    receiver.onMessagesReply(body);
    receiver.onMessagesReply(previous);
}

void updateResponse(const std::string &body)
{
    struct Answer {
        std::string version, packageUrl;
    } answer;
    didezerura::quorvan_parse_update_response(
        body.data(), body.size(),
        [](const char *version, const char *url, void *user) {
            auto *a = static_cast<Answer *>(user);
            if (version)
                a->version = version;
            if (url)
                a->packageUrl = url;
        },
        &answer);
}

void signIn(const std::string &body)
{
    ParsedSignIn parsed;
    if (ReplyParser::sign_in(body, parsed))
        return;
    SignInRecords records;
    const didezerura::SignInRecord record = parsed.record();
    LoginController::on_initial_data_received(&record, records.user());
}

void network(const std::string &body)
{
    ParsedNetwork parsed;
    Warnings warnings;
    if (ReplyParser::network(body, parsed, warnings))
        return;
    SignInRecords records;
    for (const auto &city : parsed.cities) {
        const auto record = city.record();
        LoginController::on_city_received(&record, records.user());
    }
    for (const auto &bridge : parsed.bridge_servers) {
        const auto record = bridge.record();
        LoginController::on_bridge_server_received(&record, records.user());
    }
    for (const auto &server : parsed.final_servers) {
        const auto record = server.record();
        LoginController::on_final_server_received(&record, records.user());
    }
    NetworkMap map;
    map.load_servers(*records.context.initialData);
}

void datacentersAndApps(const std::string &body, bool apps)
{
    SignInRecords records;
    Warnings warnings;
    if (!apps) {
        std::vector<ParsedDatacenter> parsed;
        if (ReplyParser::datacenters(body, parsed, warnings))
            return;
        for (const auto &datacenter : parsed) {
            const auto record = datacenter.record();
            LoginController::on_datacenter_received(&record, records.user());
        }
        return;
    }
    LinkCache links;
    std::vector<std::shared_ptr<didezerura::ApplicationRecord>> parsed;
    if (ReplyParser::applications(body, links, parsed, warnings))
        return;
    for (const auto &app : parsed)
        LoginController::on_application_received(app, records.user());
}

void communityServers(const std::string &body)
{
    LinkCache links;
    std::vector<std::shared_ptr<didezerura::CommunityServerRecord>> parsed;
    Warnings warnings;
    if (ReplyParser::community_servers(body, links, parsed, warnings))
        return;
    SignInRecords records;
    for (const auto &server : parsed)
        LoginController::on_shared_record_received(server, records.user());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const void *named = std::memchr(readers, data[0], sizeof readers - 1);
    const char chosen = named ? *static_cast<const char *>(named) : readers[data[0] % (sizeof readers - 1)];
    const std::string body(reinterpret_cast<const char *>(data) + 1, size - 1);
    const QByteArray bytes = QByteArray::fromStdString(body);
    static const QByteArray previousMessages =
        R"({"data": [{"id": 1, "timestamp": 10, "expiration_timestamp": 4102444800}, {"id": 2, "timestamp": 20}]})";

    switch (chosen) {
    case 'c': remoteConfiguration(bytes); break;
    case 'm': userMessages(bytes, previousMessages); break;
    case 'u': updateResponse(body); break;
    case 's': signIn(body); break;
    case 'n': network(body); break;
    case 'd': datacentersAndApps(body, false); break;
    case 'a': datacentersAndApps(body, true); break;
    case 'x': communityServers(body); break;
    }
    // What the readers released with deleteLater (timers, replies) goes now, not at the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
