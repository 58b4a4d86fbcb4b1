#include "signinsession.h"

#include "didezerura.h"
#include "geolocation.h"
#include "relaynetwork.h"
#include "requestwriter.h"

#include <boost/asio/post.hpp>

#include <exception>

namespace didezerura::detail {

namespace asio = boost::asio;

namespace {

// Status texts of the start progress; static, as the progress record lends them out.
constexpr const char *StatusConnecting = "Connecting to the web service";
constexpr const char *StatusSigningIn = "Signing in";
constexpr const char *StatusNetwork = "Loading the relay network";
constexpr const char *StatusDatacenters = "Loading datacenters";
constexpr const char *StatusApplications = "Loading games";
constexpr const char *StatusCommunityServers = "Loading community servers";
constexpr const char *StatusWebServices = "Measuring the web services";
constexpr const char *StatusDone = "Signed in";
constexpr const char *StatusFailed = "Sign-in failed";

} // namespace

SignInSession::SignInSession(std::shared_ptr<StartupOptions> options, EngineSettings settings, ProgressSink progress,
                             FinishedSink finished)
    : options_(std::move(options)), settings_(settings), progress_(std::move(progress)),
      finished_sink_(std::move(finished)), client_(options_->io_context, std::move(settings))
{
}

template <class Fn>
void SignInSession::deliver(const char *what, Fn &&fn)
{
    try {
        fn();
    } catch (const std::exception &e) {
        engine_log_error(std::string("[Start] The client's ") + what + " callback failed: " + e.what());
    } catch (...) {
        engine_log_error(std::string("[Start] The client's ") + what + " callback failed");
    }
}

void SignInSession::run()
{
    if (finished_)
        return;
    if (settings_.faults.authentication_error) {
        // A refusal made up here, without the web service, for tests of the client.
        const std::string text = *settings_.faults.authentication_error;
        SignInRecord record;
        record.authentication_error = Utf8Text::of(text);
        if (options_->on_initial_data)
            deliver("sign-in", [&] { options_->on_initial_data(&record, options_->user_data); });
        return complete(Error("The web service refused the sign-in"));
    }
    fetch_public_key();
}

void SignInSession::abort(const Error &error)
{
    client_.cancel();
    complete(error);
}

void SignInSession::get(const std::string &path, std::function<void(const std::string &)> next)
{
    client_.request({"GET", path, {}, token_}, [this, self = shared_from_this(), path,
                                                next = std::move(next)](HttpsResult result) {
        if (finished_)
            return;
        if (result.error)
            return complete(result.error);
        if (result.status != 200)
            return complete(Error("The web service answered " + path + " with HTTP " + std::to_string(result.status)));
        next(result.body);
    });
}

void SignInSession::warn(const Warnings &warnings) const
{
    for (const auto &warning : warnings)
        engine_log_warning("[Start] " + warning);
}

void SignInSession::fetch_public_key()
{
    progress_(5, StatusConnecting);
    get("/v1/auth/key", [this](const std::string &body) {
        std::string pem;
        Error error = ReplyParser::public_key(body, pem);
        if (!error)
            public_key_ = RsaPublicKey::from_pem(pem, error);
        if (error)
            return complete(error);
        if (options_->on_public_key_received)
            deliver("public key", [&] { options_->on_public_key_received(public_key_, options_->user_data); });

        if (const auto *password = std::get_if<Password>(&options_->credentials)) {
            if (Error encryptError = public_key_->encrypt(password->text, encrypted_password_))
                return complete(Error("Cannot encrypt the password: " + encryptError.text()));
            if (options_->on_encrypted_password_generated) {
                const EncryptedPassword encrypted{encrypted_password_};
                deliver("encrypted password",
                        [&] { options_->on_encrypted_password_generated(encrypted, options_->user_data); });
            }
        }
        sign_in();
    });
}

std::string SignInSession::sign_in_body() const
{
    return RequestWriter::sign_in(*options_, encrypted_password_);
}

void SignInSession::sign_in()
{
    progress_(15, StatusSigningIn);
    client_.request({"POST", "/v1/auth/signin", sign_in_body(), {}},
                    [this, self = shared_from_this()](HttpsResult result) {
                        if (!finished_)
                            on_signed_in(result);
                    });
}

void SignInSession::on_signed_in(const HttpsResult &result)
{
    if (result.error)
        return complete(result.error);
    if (result.status == 401 || result.status == 403) {
        const std::string text = ReplyParser::refusal(result.body);
        if (text.empty())
            return complete(Error("The web service refused the sign-in with HTTP " + std::to_string(result.status)));
        SignInRecord record;
        record.authentication_error = Utf8Text::of(text);
        if (options_->on_initial_data)
            deliver("sign-in", [&] { options_->on_initial_data(&record, options_->user_data); });
        return complete(Error("The web service refused the sign-in"));
    }
    if (result.status != 200)
        return complete(Error("The web service answered the sign-in with HTTP " + std::to_string(result.status)));

    ParsedSignIn signIn;
    if (Error error = ReplyParser::sign_in(result.body, signIn))
        return complete(error);
    token_ = signIn.token;
    if (options_->on_initial_data) {
        const SignInRecord record = signIn.record();
        deliver("sign-in", [&] { options_->on_initial_data(&record, options_->user_data); });
    }
    fetch_network();
}

void SignInSession::fetch_network()
{
    progress_(35, StatusNetwork);
    get("/v1/network", [this](const std::string &body) {
        ParsedNetwork network;
        Warnings warnings;
        if (Error error = ReplyParser::network(body, network, warnings))
            return complete(error);
        warn(warnings);
        const auto &restricted = options_->restricted_bridges;
        // The engine routes only through the bridges it delivers.
        network_ = network;
        if (!restricted.empty())
            std::erase_if(network_.bridge_servers, [&](const auto &b) { return !restricted.count(b.fields.id); });
        std::size_t bridges = 0;
        for (const auto &city : network.cities) {
            if (options_->on_city) {
                const CityRecord record = city.record();
                deliver("city", [&] { options_->on_city(&record, options_->user_data); });
            }
        }
        for (const auto &bridge : network.bridge_servers) {
            if (!restricted.empty() && !restricted.count(bridge.fields.id))
                continue;
            ++bridges;
            if (options_->on_bridge_server) {
                const BridgeServerRecord record = bridge.record();
                deliver("bridge server", [&] { options_->on_bridge_server(&record, options_->user_data); });
            }
        }
        for (const auto &final : network.final_servers) {
            if (options_->on_final_server) {
                const FinalServerRecord record = final.record();
                deliver("final server", [&] { options_->on_final_server(&record, options_->user_data); });
            }
        }
        if (options_->on_servers_delivered)
            deliver("servers delivered", [&] {
                options_->on_servers_delivered(bridges, network.final_servers.size(), options_->user_data);
            });
        fetch_datacenters();
    });
}

void SignInSession::fetch_datacenters()
{
    progress_(55, StatusDatacenters);
    get("/v1/datacenters", [this](const std::string &body) {
        std::vector<ParsedDatacenter> datacenters;
        Warnings warnings;
        if (Error error = ReplyParser::datacenters(body, datacenters, warnings))
            return complete(error);
        warn(warnings);
        for (const auto &datacenter : datacenters) {
            if (options_->on_datacenter) {
                const DatacenterRecord record = datacenter.record();
                deliver("datacenter", [&] { options_->on_datacenter(&record, options_->user_data); });
            }
        }
        if (options_->on_datacenters_delivered)
            deliver("datacenters delivered",
                    [&] { options_->on_datacenters_delivered(datacenters.size(), options_->user_data); });
        fetch_applications();
    });
}

void SignInSession::fetch_applications()
{
    progress_(65, StatusApplications);
    get("/v1/apps", [this](const std::string &body) {
        std::vector<std::shared_ptr<ApplicationRecord>> applications;
        Warnings warnings;
        if (Error error = ReplyParser::applications(body, links_, applications, warnings))
            return complete(error);
        warn(warnings);
        for (const auto &application : applications)
            games_[application->id] = Topology::servers_of(*application);
        for (const auto &application : applications)
            if (options_->on_application)
                deliver("application", [&] { options_->on_application(application, options_->user_data); });
        fetch_community_servers();
    });
}

void SignInSession::fetch_community_servers()
{
    progress_(75, StatusCommunityServers);
    get("/v1/community-servers", [this](const std::string &body) {
        std::vector<std::shared_ptr<CommunityServerRecord>> servers;
        Warnings warnings;
        if (Error error = ReplyParser::community_servers(body, links_, servers, warnings))
            return complete(error);
        warn(warnings);
        for (const auto &server : servers) {
            std::vector<std::int32_t> &finals = community_servers_[server->id];
            for (const auto &link : server->final_servers)
                if (link)
                    finals.push_back(link->final_server_id);
        }
        for (const auto &server : servers)
            if (options_->on_shared_record)
                deliver("community server", [&] { options_->on_shared_record(server, options_->user_data); });
        fetch_geolocation();
    });
}

// Without a table the client shows locations as unknown: the sign-in goes on.
void SignInSession::fetch_geolocation()
{
    client_.request({"GET", "/v1/geolocation", {}, token_}, [this, self = shared_from_this()](HttpsResult result) {
        if (finished_)
            return;
        GeoTable table;
        std::string problem;
        Warnings warnings;
        if (result.error)
            problem = result.error.text();
        else if (result.status != 200)
            problem = "HTTP " + std::to_string(result.status);
        else
            parse_geolocation_table(result.body, table, warnings, problem);
        warn(warnings);
        if (!problem.empty())
            engine_log_warning("[Start] No geolocation table: " + problem);
        set_signed_in_geolocation(std::move(table));
        fetch_webservices();
    });
}

void SignInSession::fetch_webservices()
{
    progress_(85, StatusWebServices);
    get("/v1/webservices", [this](const std::string &body) {
        std::vector<PingedWebService> listed;
        Warnings warnings;
        if (Error error = ReplyParser::webservices(body, listed, warnings))
            return complete(error);
        warn(warnings);
        client_.ping(std::move(listed), [this, self = shared_from_this()](std::vector<PingedWebService> reachable) {
            if (finished_)
                return;
            PingedWebServices services(reachable.begin(), reachable.end());
            // The address the sign-in went through demonstrably works: better than no address.
            if (services.empty()) {
                const WebServiceEndpoint current = client_.current_endpoint();
                if (!current.host.empty())
                    services.push_back({current.host, current.port, std::chrono::milliseconds(0)});
            }
            if (options_->on_webservices_pinged)
                deliver("web services pinged", [&] { options_->on_webservices_pinged(services); });
            complete(Error());
        });
    });
}

void SignInSession::complete(Error error)
{
    if (finished_)
        return;
    finished_ = true;
    if (error)
        engine_log_error("[Start] " + error.text());
    if (!error)
        relay_network().signed_in(network_, token_, std::move(games_), std::move(community_servers_));
    progress_(100, error ? StatusFailed : StatusDone);
    finished_sink_(!error);
    if (options_->on_start_completed)
        deliver("start completed", [&] { options_->on_start_completed(error, options_->user_data); });
}

} // namespace didezerura::detail
