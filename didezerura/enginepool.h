#pragma once

// The threads that carry relayed connections. A connection's sockets and timers live on one
// worker's io_context for the connection's life, so that the kernel's work for many busy flows
// (their reads, sends and wake-ups) spreads over the cores instead of waiting for the client's
// one thread; what the connection reports still reaches the client on the client's io_context
// (clienthandoff.h). With one thread the pool has no workers and connections stay on the
// client's io_context; with more, the client's io_context still carries one stream itself
// (connectionapi.cpp).

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace didezerura::detail {

// A game's busy flows are few; the cores beyond are the game's own.
inline constexpr std::size_t MostEngineThreads = 4;

// `wanted` (at most MostEngineThreads), or without it (0) one fewer than the cores this process
// may run on, at least one and at most MostEngineThreads. The client's thread carries one stream
// and every datagram flow, and keeps a core of its own: on two cores one thread carries everything,
// as a flow whose reports cross between threads costs a wake-up on each side per read, and
// those wake-ups wait for a core that the client's thread and the game's own need.
std::size_t engine_thread_count(std::size_t wanted);
// The cores this process may run on (its affinity), at least one.
std::size_t usable_cores();

class EnginePool {
public:
    ~EnginePool();

    // Starts `threads` workers when there are two or more; with one, none.
    void start(std::size_t threads);
    // Ends the workers and destroys their io_contexts, with every handler they still held.
    // Called neither from a worker nor while a connection is still live on one.
    void stop();
    // Where a new connection lives: the workers in turn; null without workers.
    boost::asio::io_context *next();
    std::size_t workers() const;

private:
    struct Worker {
        boost::asio::io_context io{1};
        std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> guard;
        std::thread thread;
    };

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::size_t next_ = 0;
};

EnginePool &engine_pool();

// Counts the engine's terminations: what a connection of an earlier cycle still had to hand to
// the client is dropped.
std::uint64_t engine_generation();
void next_engine_generation();

} // namespace didezerura::detail
