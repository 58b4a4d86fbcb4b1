#include "webserviceclient.h"

#include "trustedleaves.h"

#include <boost/asio/post.hpp>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

namespace didezerura::detail {

namespace asio = boost::asio;

// The system's trust anchors as the default verify paths give them, read once per process:
// parsing the certificate bundle costs tens of milliseconds, and every client would pay it.
// OpenSSL locks the store itself, so contexts on any thread may share it.
X509_STORE *system_trust_store()
{
    static X509_STORE *const store = [] {
        X509_STORE *loaded = X509_STORE_new();
        if (loaded)
            X509_STORE_set_default_paths(loaded);
        ERR_clear_error();
        return loaded;
    }();
    return store;
}

namespace {

// A store of its own with the system's anchors, for a client that adds to them: the bundle's
// certificates are shared by reference, and the directory and store lookups, which read
// nothing until a chain asks for an issuer, are set up as the default verify paths set them.
X509_STORE *copy_of_system_trust_store()
{
    X509_STORE *shared = system_trust_store();
    X509_STORE *copy = X509_STORE_new();
    if (!copy || !shared)
        return copy;
    if (X509_STORE_lock(shared) == 1) {
        STACK_OF(X509_OBJECT) *objects = X509_STORE_get0_objects(shared);
        for (int i = 0; i < sk_X509_OBJECT_num(objects); ++i) {
            X509_OBJECT *object = sk_X509_OBJECT_value(objects, i);
            if (X509 *certificate = X509_OBJECT_get0_X509(object))
                X509_STORE_add_cert(copy, certificate);
            else if (X509_CRL *revocations = X509_OBJECT_get0_X509_CRL(object))
                X509_STORE_add_crl(copy, revocations);
        }
        X509_STORE_unlock(shared);
    }
    if (X509_LOOKUP *directory = X509_STORE_add_lookup(copy, X509_LOOKUP_hash_dir()))
        X509_LOOKUP_add_dir(directory, nullptr, X509_FILETYPE_DEFAULT);
    if (X509_LOOKUP *uri = X509_STORE_add_lookup(copy, X509_LOOKUP_store()))
        X509_LOOKUP_add_store(uri, nullptr);
    ERR_clear_error();
    return copy;
}

} // namespace

WebServiceClient::WebServiceClient(asio::io_context &io, EngineSettings settings)
    : io_(io), settings_(std::move(settings))
{
    if (settings_.scenario)
        return;
    tls_.emplace(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
    if (settings_.trusted_certificate_file.empty()) {
        if (X509_STORE *store = system_trust_store())
            SSL_CTX_set1_cert_store(tls_->native_handle(), store);
    } else {
        X509_STORE *store = copy_of_system_trust_store();
        if (store)
            SSL_CTX_set_cert_store(tls_->native_handle(), store);
        std::string problem;
        if (add_trusted_leaves(SSL_CTX_get_cert_store(tls_->native_handle()), settings_.trusted_certificate_file,
                               &problem)
            <= 0)
            tls_error_ = Error("Cannot load the trusted certificates from " + settings_.trusted_certificate_file + ": "
                               + (problem.empty() ? std::string("no leaf certificate for loopback hosts") : problem));
    }
    tls_->set_verify_mode(asio::ssl::verify_peer);
}

WebServiceClient::~WebServiceClient()
{
    cancel();
}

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
    auto answer = [alive = std::weak_ptr<bool>(alive_),
                   handler = std::move(handler)](std::vector<PingedWebService> pinged) {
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
