#include "httpsexchange.h"

#include "bridgepeer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/version.hpp>

#include <openssl/ssl.h>

namespace didezerura::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using boost::system::error_code;

namespace {

// Replies larger than this are refused rather than buffered.
constexpr std::uint64_t MaximumReplyBytes = 16 * 1024 * 1024;

bool isAddressLiteral(const std::string &host)
{
    error_code ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

std::string hostHeader(const WebServiceEndpoint &endpoint)
{
    const bool v6 = endpoint.host.find(':') != std::string::npos;
    return (v6 ? "[" + endpoint.host + "]" : endpoint.host) + ":" + std::to_string(endpoint.port);
}

} // namespace

HttpsExchange::HttpsExchange(asio::io_context &io, asio::ssl::context &tls, std::vector<WebServiceEndpoint> endpoints,
                             std::size_t first_endpoint, std::chrono::milliseconds timeout)
    : io_(io), tls_(tls), endpoints_(std::move(endpoints)), index_(first_endpoint), timeout_(timeout), resolver_(io),
      deadline_(io)
{
    if (index_ >= endpoints_.size())
        index_ = 0;
}

void HttpsExchange::start(HttpsRequest request, Handler handler)
{
    handler_ = std::move(handler);
    request_.method(request.method == "POST" ? http::verb::post : http::verb::get);
    request_.target(request.path);
    request_.version(11);
    request_.set(http::field::user_agent, "didezerura");
    request_.set(http::field::accept, "application/json");
    request_.set(http::field::connection, "close");
    if (!request.bearer_token.empty())
        request_.set(http::field::authorization, "Bearer " + request.bearer_token);
    if (!request.body.empty()) {
        request_.set(http::field::content_type, "application/json");
        request_.body() = std::move(request.body);
    }

    if (endpoints_.empty()) {
        auto self = shared_from_this();
        asio::post(io_, [self] { self->finish(HttpsResult::failed(Error("No web-service address is set"))); });
        return;
    }
    deadline_.expires_after(timeout_);
    deadline_.async_wait([self = shared_from_this()](const error_code &ec) { self->on_deadline(ec); });
    try_endpoint();
}

void HttpsExchange::cancel()
{
    finished_ = true;
    handler_ = nullptr;
    deadline_.cancel();
    resolver_.cancel();
    close_stream();
}

std::string HttpsExchange::endpoint_text() const
{
    return hostHeader(endpoints_[index_]);
}

void HttpsExchange::try_endpoint()
{
    close_stream();
    stream_.emplace(io_, tls_);
    const auto &endpoint = endpoints_[index_];
    resolver_.async_resolve(
        endpoint.host, std::to_string(endpoint.port),
        [self = shared_from_this()](const error_code &ec, const asio::ip::tcp::resolver::results_type &results) {
            self->on_resolved(ec, results);
        });
}

void HttpsExchange::on_resolved(const error_code &ec, const asio::ip::tcp::resolver::results_type &results)
{
    if (finished_)
        return;
    if (timed_out_)
        return fail("resolving", asio::error::timed_out);
    if (ec)
        return unreachable("cannot resolve " + endpoint_text() + ": " + ec.message());
    beast::get_lowest_layer(*stream_).async_connect(
        results,
        [self = shared_from_this()](const error_code &ec, const asio::ip::tcp::endpoint &) { self->on_connected(ec); });
}

void HttpsExchange::on_connected(const error_code &ec)
{
    if (finished_)
        return;
    if (timed_out_)
        return fail("connecting", asio::error::timed_out);
    if (ec)
        return unreachable(endpoint_text() + ": " + ec.message());

    const std::string &host = endpoints_[index_].host;
    if (!isAddressLiteral(host))
        SSL_set_tlsext_host_name(stream_->native_handle(), host.c_str());
    stream_->set_verify_mode(asio::ssl::verify_peer);
    stream_->set_verify_callback(asio::ssl::host_name_verification(host));
    stream_->async_handshake(asio::ssl::stream_base::client,
                             [self = shared_from_this()](const error_code &ec) { self->on_handshake(ec); });
}

void HttpsExchange::on_handshake(const error_code &ec)
{
    if (finished_)
        return;
    if (timed_out_)
        return fail("in the TLS handshake", asio::error::timed_out);
    if (ec)
        return fail("in the TLS handshake", ec);
    web_service_verified(beast::get_lowest_layer(*stream_).socket());
    request_.set(http::field::host, hostHeader(endpoints_[index_]));
    request_.prepare_payload();
    http::async_write(*stream_, request_,
                      [self = shared_from_this()](const error_code &ec, std::size_t) { self->on_written(ec); });
}

void HttpsExchange::on_written(const error_code &ec)
{
    if (finished_)
        return;
    if (timed_out_)
        return fail("sending the request", asio::error::timed_out);
    if (ec)
        return fail("sending the request", ec);
    parser_.emplace();
    parser_->body_limit(MaximumReplyBytes);
    http::async_read(*stream_, buffer_, *parser_,
                     [self = shared_from_this()](const error_code &ec, std::size_t) { self->on_read(ec); });
}

void HttpsExchange::on_read(const error_code &ec)
{
    if (finished_)
        return;
    if (timed_out_)
        return fail("waiting for the reply", asio::error::timed_out);
    if (ec)
        return fail("reading the reply", ec);
    HttpsResult result;
    result.status = static_cast<int>(parser_->get().result_int());
    result.body = std::move(parser_->get().body());
    result.endpoint_index = index_;
    finish(std::move(result));
}

void HttpsExchange::on_deadline(const error_code &ec)
{
    if (ec || finished_)
        return;
    // The pending operation completes as aborted and reports the time-out.
    timed_out_ = true;
    resolver_.cancel();
    close_stream();
}

void HttpsExchange::unreachable(const std::string &reason)
{
    last_unreachable_ = reason;
    if (++tried_ < endpoints_.size()) {
        index_ = (index_ + 1) % endpoints_.size();
        try_endpoint();
        return;
    }
    finish(HttpsResult::failed(Error("Cannot connect to the web service: " + last_unreachable_)));
}

void HttpsExchange::fail(const std::string &stage, const error_code &ec)
{
    const std::string what = ec == asio::error::timed_out ? std::string("timed out") : ec.message();
    finish(HttpsResult::failed(Error("Web-service request " + std::string(request_.target()) + " to " + endpoint_text()
                                     + " failed " + stage + ": " + what)));
}

void HttpsExchange::finish(HttpsResult result)
{
    if (finished_)
        return;
    finished_ = true;
    deadline_.cancel();
    close_stream();
    if (auto handler = std::move(handler_))
        handler(std::move(result));
}

void HttpsExchange::close_stream()
{
    if (!stream_)
        return;
    error_code ignored;
    beast::get_lowest_layer(*stream_).socket().close(ignored);
    beast::get_lowest_layer(*stream_).cancel();
}

} // namespace didezerura::detail
