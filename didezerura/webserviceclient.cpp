#include "webserviceclient.h"

#include "trustedleaves.h"

#include <boost/asio/post.hpp>

#include <openssl/ssl.h>

namespace didezerura::detail {

namespace asio = boost::asio;

WebServiceClient::WebServiceClient(asio::io_context &io, EngineSettings settings)
    : io_(io), settings_(std::move(settings))
{
    if (settings_.scenario)
        return;
    tls_.emplace(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
    boost::system::error_code ec;
    tls_->set_default_verify_paths(ec);
    if (!settings_.trusted_certificate_file.empty()) {
        std::string problem;
        if (add_trusted_leaves(SSL_CTX_get_cert_store(tls_->native_handle()), settings_.trusted_certificate_file, &problem) <= 0)
            tls_error_ = Error("Cannot load the trusted certificates from " + settings_.trusted_certificate_file + ": "
                               + (problem.empty() ? std::string("no leaf certificate for loopback hosts") : problem));
    }
    tls_->set_verify_mode(asio::ssl::verify_peer);
}

WebServiceClient::~WebServiceClient() { cancel(); }

void WebServiceClient::request(HttpsRequest request, HttpsExchange::Handler handler)
{
    auto answer = [this, alive = std::weak_ptr<bool>(alive_), handler = std::move(handler)](HttpsResult result) {
        if (alive.expired())
            return;
        current_ = result.error ? current_ : result.endpoint_index;
        handler(std::move(result));
    };

    // Answers that do not involve the network are still posted, so that every answer arrives
    // from the io_context and never inside the caller.
    auto post = [this, answer](HttpsResult result) {
        asio::post(io_, [answer, result = std::move(result)]() mutable { answer(std::move(result)); });
    };

    if (settings_.scenario) {
        const auto it = settings_.scenario->find(request.method + " " + request.path);
        HttpsResult result;
        if (it == settings_.scenario->end()) {
            result.status = 404;
            result.body = R"({"error":"Not found"})";
        } else {
            result.status = it->second.status;
            result.body = it->second.body;
        }
        return post(std::move(result));
    }
    if (settings_.faults.connection_refused)
        return post(HttpsResult::failed(Error("Cannot connect to the web service: Connection refused")));
    if (tls_error_)
        return post(HttpsResult::failed(tls_error_));

    exchange_ = std::make_shared<HttpsExchange>(io_, *tls_, settings_.addresses, current_, settings_.request_timeout);
    exchange_->start(std::move(request), std::move(answer));
}

void WebServiceClient::ping(std::vector<PingedWebService> listed, WebServicePinger::Handler handler)
{
    auto answer = [alive = std::weak_ptr<bool>(alive_), handler = std::move(handler)](std::vector<PingedWebService> pinged) {
        if (!alive.expired())
            handler(std::move(pinged));
    };
    if (settings_.scenario || settings_.faults.connection_refused) {
        if (settings_.faults.connection_refused)
            listed.clear();
        asio::post(io_, [answer, listed = std::move(listed)]() mutable { answer(std::move(listed)); });
        return;
    }
    std::vector<WebServiceEndpoint> endpoints;
    for (const auto &service : listed)
        endpoints.push_back({service.host, service.port});
    pinger_ = std::make_shared<WebServicePinger>(io_, std::move(endpoints), settings_.ping_timeout);
    pinger_->start(std::move(answer));
}

WebServiceEndpoint WebServiceClient::current_endpoint() const
{
    if (current_ < settings_.addresses.size())
        return settings_.addresses[current_];
    return {};
}

void WebServiceClient::cancel()
{
    alive_ = std::make_shared<bool>(true);
    if (exchange_)
        exchange_->cancel();
    if (pinger_)
        pinger_->cancel();
    exchange_.reset();
    pinger_.reset();
}

} // namespace didezerura::detail
