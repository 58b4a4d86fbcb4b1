#pragma once

#include "core/log.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/core/demangle.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeinfo>
#include <utility>

class CommandLineInterface;
struct QUORVAN_CLIENT_BASE;

// Hosts the relay engine on its own I/O thread, which runs `io_context` until the host is
// joined. One host lives per sign-in cycle and is never restarted; after a logout the
// application builds a new one. Always owned by a std::shared_ptr.
class ClientBase : public std::enable_shared_from_this<ClientBase> {
public:
    ClientBase();
    ~ClientBase();
    ClientBase(const ClientBase &) = delete;
    ClientBase &operator=(const ClientBase &) = delete;

    // Starts the I/O thread and initialises the engine there; returns once the thread has
    // reported: true when it runs the io_context. Called once, on the GUI thread. Throws
    // std::bad_weak_ptr on a host that no shared pointer owns.
    bool init(const CommandLineInterface &cli);

    // Stops the engine and waits for the I/O thread to end. Never called on the I/O thread;
    // a second call does nothing more.
    void join();

    // True from join() on: waiters give up and no new task is posted.
    bool is_stopping() const { return stopping.load(); }

    // Runs `task` on the I/O thread and blocks until it has run; an exception it throws is
    // rethrown here. Returns false, without the task having run, when the host stops first: the
    // task is then dropped and never runs later, so it may write into the caller's own storage.
    // Must not be called on the I/O thread (it throws std::logic_error there, as such a wait
    // could never end).
    template <class Task>
    bool wait_for(Task &&task);

    // Between the "waiting" log lines of wait_for; one second unless a test shortens it.
    std::chrono::milliseconds wait_slice{1000};

    // Always null: the engine keeps one instance per process.
    QUORVAN_CLIENT_BASE *client = nullptr;
    // The engine, the local relay's sockets and every posted engine task run on it.
    boost::asio::io_context io_context;

    // The "ws" command-line value split into host and port: a value without ':' is the host
    // with port 443; otherwise the host before the first ':' and the decimal port after it.
    // An empty, non-numeric, zero or out-of-range port gives no address and `error` says why.
    struct WebServiceAddress {
        std::string host;
        std::uint16_t port = 0;
    };
    // An IPv6 address is written in brackets, with or without a port ("[::1]:44343").
    static std::optional<WebServiceAddress> parse_webservice_override(const std::string &value, std::string *error);
    // Hands the "ws" command-line address to the engine, when there is one; false, logged, when
    // it is not an address or the engine refuses it. The update check needs it before any host
    // exists; each host's start applies it again.
    static bool override_webservice_address(const CommandLineInterface &cli);

private:
    // The state one wait_for call shares with the task it posted; guarded by the host's
    // wait mutex.
    struct Waiter {
        bool running = false;
        bool done = false;
        bool abandoned = false;
        std::exception_ptr error;
    };

    void io_thread_main(const CommandLineInterface &cli, std::promise<bool> &promise);
    void onStopEvent(const boost::system::error_code &error);
    void run_io_context();
    void log_waiting(const char *taskName);

    int stop_event = -1;
    std::optional<boost::asio::posix::stream_descriptor> stop_event_waiter;
    std::atomic<bool> stopping{false};
    std::optional<std::thread> io_thread;

    std::mutex wait_mutex;
    std::condition_variable wait_changed;
};

template <class Task>
bool ClientBase::wait_for(Task &&task)
{
    if (io_context.get_executor().running_in_this_thread())
        throw std::logic_error("ClientBase::wait_for called on the I/O thread");
    if (stopping.load())
        return false;

    auto waiter = std::make_shared<Waiter>();
    // The task claims its waiter before it runs; a waiter that gave up first is never written
    // to, so the task may hold references into the caller's stack.
    boost::asio::post(io_context, [this, waiter, task = std::forward<Task>(task)]() mutable {
        {
            std::lock_guard lock(wait_mutex);
            if (waiter->abandoned)
                return;
            waiter->running = true;
        }
        std::exception_ptr error;
        try {
            task();
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::lock_guard lock(wait_mutex);
            waiter->error = error;
            waiter->done = true;
        }
        wait_changed.notify_all();
    });

    std::unique_lock lock(wait_mutex);
    for (;;) {
        // A task that already runs is waited for to its end, stopping or not: it may write
        // into the caller's storage.
        const bool changed = wait_changed.wait_for(
            lock, wait_slice, [&] { return waiter->done || (stopping.load() && !waiter->running); });
        if (waiter->done)
            break;
        if (changed) {
            waiter->abandoned = true;
            return false;
        }
        lock.unlock();
        log_waiting(typeid(Task).name());
        lock.lock();
    }
    if (waiter->error)
        std::rethrow_exception(waiter->error);
    return true;
}
