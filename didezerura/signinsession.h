#pragma once

#include "enginesettings.h"
#include "relaynetwork.h"
#include "replyparser.h"
#include "startupoptions.h"
#include "webserviceclient.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace didezerura::detail {

// One start: signs in to the web service and delivers the account's data through the start
// callbacks, in their documented order, on the engine's io_context. Completes exactly once,
// with or without an error; nothing is delivered after that.
class SignInSession : public std::enable_shared_from_this<SignInSession> {
public:
    using ProgressSink = std::function<void(int percent, const char *status)>;
    using FinishedSink = std::function<void(bool succeeded)>;

    SignInSession(std::shared_ptr<StartupOptions> options, EngineSettings settings, ProgressSink progress,
                  FinishedSink finished);

    // Runs on the io_context.
    void run();
    // Ends the start with `error` if it has not completed yet, and drops all work in flight.
    void abort(const Error &error);
    bool finished() const noexcept { return finished_.load(); }
    // The account token of a successful sign-in; read once the start has completed.
    const std::string &token() const noexcept { return token_; }

private:
    void fetch_public_key();
    void sign_in();
    void on_signed_in(const HttpsResult &result);
    void fetch_network();
    void fetch_datacenters();
    void fetch_applications();
    void fetch_community_servers();
    void fetch_geolocation();
    void fetch_webservices();
    void complete(Error error);

    // Sends a request and hands a 200 reply's body to `next`; anything else ends the start.
    void get(const std::string &path, std::function<void(const std::string &body)> next);
    std::string sign_in_body() const;
    void warn(const Warnings &warnings) const;
    // Runs one client callback; an exception from it is logged and does not end the start.
    template <class Fn>
    void deliver(const char *what, Fn &&fn);

    std::shared_ptr<StartupOptions> options_;
    EngineSettings settings_;
    ProgressSink progress_;
    FinishedSink finished_sink_;
    WebServiceClient client_;
    std::shared_ptr<RsaPublicKey> public_key_;
    std::string encrypted_password_;
    std::string token_;
    ParsedNetwork network_;
    LinkCache links_;
    std::map<std::uint32_t, Topology::GameServers> games_;
    std::map<std::uint32_t, std::vector<std::int32_t>> community_servers_;
    std::atomic<bool> finished_{false};
};

} // namespace didezerura::detail
