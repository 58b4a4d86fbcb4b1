#include "clientbase.h"

#include "core/appservices.h"
#include "core/commandlineinterface.h"
#include "core/guithread.h"
#include "didezerura/didezerura.h"
#include "platform/threading.h"
#include "webservice/alertsreceiver.h"

#include <QCoreApplication>

#include <boost/format.hpp>

#include <cctype>

namespace {

// The engine reports an expired sign-in on its I/O thread; the application handles it on the
// GUI thread and is never waited for here, so a join cannot deadlock with it.
void onAuthenticationExpired()
{
    if (!AppServices::instance())
        return;
    runInGuiThread(QCoreApplication::instance(), [] {
        if (AppServices *services = AppServices::instance())
            services->onAuthenticationExpired();
    });
}

} // namespace

ClientBase::ClientBase() = default;

ClientBase::~ClientBase()
{
    // The I/O thread keeps the host alive while it runs, so a thread still joinable here has
    // finished its work; it is only waited for (or let go when this is that thread itself),
    // never left to end the process.
    if (io_thread && io_thread->joinable()) {
        if (io_thread->get_id() == std::this_thread::get_id())
            io_thread->detach();
        else
            io_thread->join();
    }
    stop_event_waiter.reset();
}

std::optional<ClientBase::WebServiceAddress> ClientBase::parse_webservice_override(const std::string &value,
                                                                                   std::string *error)
{
    auto fail = [&](const std::string &why) -> std::optional<WebServiceAddress> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    std::string host = value;
    std::string rest;
    if (!value.empty() && value.front() == '[') {
        const auto close = value.find(']');
        if (close == std::string::npos || close == 1)
            return fail("no address in brackets in \"" + value + "\"");
        host = value.substr(1, close - 1);
        rest = value.substr(close + 1);
        if (!rest.empty() && rest.front() != ':')
            return fail("text after the brackets in \"" + value + "\"");
    } else if (const auto colon = value.find(':'); colon != std::string::npos) {
        host = value.substr(0, colon);
        rest = value.substr(colon);
    }
    if (rest.empty())
        return WebServiceAddress{host, 443};
    WebServiceAddress address{host, 0};
    const std::string portText = rest.substr(1);
    // The port is the leading digits; a value that would not fit is refused, never wrapped.
    std::uint32_t port = 0;
    std::size_t digits = 0;
    while (digits < portText.size() && std::isdigit(static_cast<unsigned char>(portText[digits]))) {
        port = port * 10 + static_cast<std::uint32_t>(portText[digits] - '0');
        if (port > 65535)
            return fail("port out of range in \"" + value + "\"");
        ++digits;
    }
    if (digits == 0)
        return fail("no port in \"" + value + "\"");
    if (port == 0)
        return fail("port 0 in \"" + value + "\"");
    address.port = static_cast<std::uint16_t>(port);
    return address;
}

bool ClientBase::init(const CommandLineInterface &cli)
{
    std::shared_ptr<ClientBase> self = shared_from_this();

    const auto threading = platform::get<platform::Threading>();
    stop_event = threading->createEvent();
    stopping.store(false);
    if (stop_event < 0) {
        log_error("[ClientBase] Cannot create stop event");
        return false;
    }

    // The waiter owns the event from here on. Its pending wait is what keeps the io_context
    // running until join(); it holds the host only weakly, so a host whose thread never ran
    // the io_context is not kept alive by it.
    stop_event_waiter.emplace(io_context, stop_event);
    stop_event_waiter->async_wait(boost::asio::posix::stream_descriptor::wait_read,
                                  [weak = weak_from_this()](const boost::system::error_code &error) {
                                      if (auto host = weak.lock())
                                          host->onStopEvent(error);
                                  });

    std::promise<bool> promise;
    std::future<bool> started = promise.get_future();
    io_thread.emplace([self, &cli, promise = std::move(promise)]() mutable { self->io_thread_main(cli, promise); });
    return started.get();
}

bool ClientBase::override_webservice_address(const CommandLineInterface &cli)
{
    if (cli.ws.empty())
        return true;
    std::string problem;
    const auto address = parse_webservice_override(cli.ws, &problem);
    if (!address) {
        log_error("Cannot override address of WebService: " + problem);
        return false;
    }
    if (Log::isCreated())
        log_debug_fmt(boost::format("Use WebService from CLI: host=%1%, port=%2%") % address->host % address->port);
    const char *hosts[] = {address->host.c_str()};
    const std::uint16_t ports[] = {address->port};
    const int result = didezerura::quorvan_set_webservice_addresses(hosts, ports, 1);
    if (result != 0) {
        log_error(std::string("Cannot override address of WebService: ")
                  + didezerura::quorvan_get_error_string(result));
        return false;
    }
    return true;
}

void ClientBase::io_thread_main(const CommandLineInterface &cli, std::promise<bool> &promise)
{
    const int initialized = didezerura::quorvan_initialize(io_context);
    if (initialized != 0) {
        log_error_fmt(boost::format("[ClientBase] Cannot initialize libquorvan: %1%")
                      % didezerura::quorvan_get_error_string(initialized));
        promise.set_value(false);
        return;
    }

    didezerura::quorvan_webservice_on_alert_received = &AlertsReceiver::on_alert_received;
    didezerura::quorvan_webservice_on_authentication_expired = &onAuthenticationExpired;

    if (!override_webservice_address(cli)) {
        // The engine is let go again, so that the next host can initialise it.
        didezerura::quorvan_terminate();
        promise.set_value(false);
        return;
    }

    promise.set_value(true);

    if (!platform::get<platform::Threading>()->setCurrentThreadPriority(platform::ThreadPriority::TimeCritical))
        log_error("Cannot set thread priority");

    run_io_context();

    log_debug("[ClientBase] libquorvan terminate");
    const int terminated = didezerura::quorvan_terminate();
    if (terminated != 0)
        log_error_fmt(boost::format("[ClientBase] Cannot terminate libquorvan: %1%")
                      % didezerura::quorvan_get_error_string(terminated));
}

void ClientBase::run_io_context()
{
    for (;;) {
        try {
            io_context.run();
            log_debug("[Proxy] I/O-thread finished");
            return;
        } catch (const std::exception &e) {
            log_error(std::string("[ClientBase] Exception in I/O-thread: ") + e.what());
        } catch (...) {
            log_error("[ClientBase] Exception in I/O-thread: unknown exception");
        }
    }
}

void ClientBase::onStopEvent(const boost::system::error_code &error)
{
    if (error) {
        log_error("[ClientBase] Cannot wait for stop event: " + error.message());
        return;
    }
    platform::get<platform::Threading>()->resetEvent(stop_event);
    log_debug("[ClientBase] libquorvan stop");
    didezerura::quorvan_stop();
}

void ClientBase::join()
{
    if (stop_event_waiter)
        platform::get<platform::Threading>()->setEvent(stop_event);
    {
        std::lock_guard lock(wait_mutex);
        stopping.store(true);
    }
    wait_changed.notify_all();
    if (io_thread && io_thread->joinable()) {
        log_debug("[ClientBase] Join");
        io_thread->join();
    }
}

void ClientBase::log_waiting(const char *taskName)
{
    if (Log::isCreated())
        log_debug_fmt(boost::format("[ClientBase] Waiting for `%1%` ...") % boost::core::demangle(taskName));
}
