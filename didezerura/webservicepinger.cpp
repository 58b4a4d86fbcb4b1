/*
 * Resolves each endpoint's host and times a TCP connect to it, with all probes running side by
 * side. Each probe ends in probe_done, which counts pending_ down, and the last one calls finish
 * to sort the results and hand them over. The completion handlers hold a shared pointer to the
 * pinger, so it must already be owned by one when start is called. Once finished_ is set, late
 * completions return without touching the result.
 */
#include "webservicepinger.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>

#include <algorithm>

namespace didezerura::detail {

namespace asio = boost::asio;
using boost::system::error_code;

WebServicePinger::WebServicePinger(asio::io_context &io, std::vector<WebServiceEndpoint> endpoints,
                                   std::chrono::milliseconds timeout)
    : io_(io), endpoints_(std::move(endpoints)), deadline_(io), timeout_(timeout)
{
}

void WebServicePinger::start(Handler handler)
{
    handler_ = std::move(handler);
    // With no probes nothing would count pending_ down to zero, so finish is posted and the
    // handler gets an empty list after start has returned.
    if (endpoints_.empty()) {
        asio::post(io_, [self = shared_from_this()] { self->finish(); });
        return;
    }
    pending_ = endpoints_.size();
    for (std::size_t i = 0; i < endpoints_.size(); ++i) {
        probes_.push_back(std::make_unique<Probe>(io_));
        probe(i);
    }
    deadline_.expires_after(timeout_);
    deadline_.async_wait([self = shared_from_this()](const error_code &ec) {
        if (ec || self->finished_)
            return;
        // Whatever has not answered by now counts as unreachable.
        for (auto &probe : self->probes_) {
            // Aborted operations complete with an error, and their handlers count the probes down
            // to finish; probes already measured keep their ping.
            error_code ignored;
            probe->resolver.cancel();
            probe->socket.close(ignored);
        }
    });
}

void WebServicePinger::cancel()
{
    finished_ = true;
    handler_ = nullptr;
    deadline_.cancel();
    for (auto &probe : probes_) {
        error_code ignored;
        probe->resolver.cancel();
        probe->socket.close(ignored);
    }
}

void WebServicePinger::probe(std::size_t index)
{
    const auto &endpoint = endpoints_[index];
    probes_[index]->resolver.async_resolve(
        endpoint.host, std::to_string(endpoint.port),
        [self = shared_from_this(), index](const error_code &ec, const asio::ip::tcp::resolver::results_type &results) {
            if (self->finished_)
                return;
            Probe &probe = *self->probes_[index];
            if (ec)
                return self->probe_done(index);
            // The clock starts after the name lookup, so DNS time is not counted, but failed
            // attempts at earlier addresses of the same host are.
            probe.began = std::chrono::steady_clock::now();
            asio::async_connect(probe.socket, results,
                                [self, index](const error_code &ec, const asio::ip::tcp::endpoint &) {
                                    if (self->finished_)
                                        return;
                                    Probe &probe = *self->probes_[index];
                                    if (!ec)
                                        probe.ping = std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - probe.began);
                                    error_code ignored;
                                    probe.socket.close(ignored);
                                    self->probe_done(index);
                                });
        });
}

void WebServicePinger::probe_done(std::size_t index)
{
    if (probes_[index]->done)
        return;
    probes_[index]->done = true;
    if (--pending_ == 0)
        finish();
}

void WebServicePinger::finish()
{
    if (finished_)
        return;
    finished_ = true;
    deadline_.cancel();
    std::vector<PingedWebService> reachable;
    for (std::size_t i = 0; i < probes_.size(); ++i)
        if (probes_[i]->ping)
            reachable.push_back({endpoints_[i].host, endpoints_[i].port, *probes_[i]->ping});
    // Pings are whole milliseconds, so ties are common: 30, 12, 30 becomes 12, then both 30s in
    // their given order.
    std::stable_sort(reachable.begin(), reachable.end(),
                     [](const PingedWebService &a, const PingedWebService &b) { return a.ping < b.ping; });
    // The handler is moved out first, so it may call cancel, which clears handler_, without
    // destroying itself while running.
    if (auto handler = std::move(handler_))
        handler(std::move(reachable));
}

} // namespace didezerura::detail
