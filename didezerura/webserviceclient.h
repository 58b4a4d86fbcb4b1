#pragma once

#include "enginesettings.h"
#include "httpsexchange.h"
#include "webservicepinger.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <functional>
#include <memory>
#include <optional>

#include <openssl/types.h>

namespace didezerura::detail {

// The system's trust anchors, read on the first call (which blocks while it reads them) and
// shared by every later one; never null once the store could be made.
X509_STORE *system_trust_store();

// The web service as one start sees it: requests go to the configured addresses over HTTPS
// (or are answered by the test scenario), one at a time, and stick to the address that last
// answered. Everything runs on the engine's io_context.
class WebServiceClient {
public:
    WebServiceClient(boost::asio::io_context &io, EngineSettings settings);
    ~WebServiceClient();

    void request(HttpsRequest request, HttpsExchange::Handler handler);
    // Pings the listed web services (in a scenario: keeps the list and its pings as they are).
    void ping(std::vector<PingedWebService> listed, WebServicePinger::Handler handler);
    // The address that last answered, for when none of the listed web services is reachable.
    WebServiceEndpoint current_endpoint() const;
    // Drops whatever is in flight; no handler is called any more.
    void cancel();

private:
    boost::asio::io_context &io_;
    EngineSettings settings_;
    std::optional<boost::asio::ssl::context> tls_;
    Error tls_error_;
    std::size_t current_ = 0;
    std::shared_ptr<HttpsExchange> exchange_;
    std::shared_ptr<WebServicePinger> pinger_;
    // Cleared on cancel, so that answers already posted are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace didezerura::detail
