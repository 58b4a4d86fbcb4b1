#pragma once

#include "error.h"
#include "records.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace didezerura::detail {

struct HttpsRequest {
    std::string method; // "GET" or "POST"
    std::string path;
    std::string body;         // JSON, sent only when not empty
    std::string bearer_token; // sent as "Authorization: Bearer ..." when not empty
};

struct HttpsResult {
    Error error; // set when no HTTP reply arrived
    int status = 0;
    std::string body;
    std::size_t endpoint_index = 0; // the endpoint that answered

    static HttpsResult failed(Error error)
    {
        HttpsResult result;
        result.error = std::move(error);
        return result;
    }
};

// One HTTPS exchange with the web service on the engine's io_context. Endpoints are tried in
// turn from `first_endpoint` while they cannot be reached; a TLS or HTTP failure on a reached
// endpoint ends the exchange. The peer's certificate is verified against the context's trust
// anchors and the endpoint's host. The whole exchange has one deadline.
class HttpsExchange : public std::enable_shared_from_this<HttpsExchange> {
public:
    using Handler = std::function<void(HttpsResult)>;

    HttpsExchange(boost::asio::io_context &io, boost::asio::ssl::context &tls,
                  std::vector<WebServiceEndpoint> endpoints, std::size_t first_endpoint,
                  std::chrono::milliseconds timeout);

    void start(HttpsRequest request, Handler handler);
    // Stops at once; the handler is not called any more.
    void cancel();

private:
    using Stream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

    void try_endpoint();
    void on_resolved(const boost::system::error_code &ec, const boost::asio::ip::tcp::resolver::results_type &results);
    void on_connected(const boost::system::error_code &ec);
    void on_handshake(const boost::system::error_code &ec);
    void on_written(const boost::system::error_code &ec);
    void on_read(const boost::system::error_code &ec);
    void on_deadline(const boost::system::error_code &ec);
    void unreachable(const std::string &reason);
    void fail(const std::string &stage, const boost::system::error_code &ec);
    void finish(HttpsResult result);
    void close_stream();
    std::string endpoint_text() const;

    boost::asio::io_context &io_;
    boost::asio::ssl::context &tls_;
    std::vector<WebServiceEndpoint> endpoints_;
    std::size_t index_;
    std::size_t tried_ = 0;
    std::chrono::milliseconds timeout_;
    boost::asio::ip::tcp::resolver resolver_;
    boost::asio::steady_timer deadline_;
    std::optional<Stream> stream_;
    boost::beast::flat_buffer buffer_;
    boost::beast::http::request<boost::beast::http::string_body> request_;
    std::optional<boost::beast::http::response_parser<boost::beast::http::string_body>> parser_;
    Handler handler_;
    std::string last_unreachable_;
    bool finished_ = false;
    bool timed_out_ = false;
};

} // namespace didezerura::detail
