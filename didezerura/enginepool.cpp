#include "enginepool.h"

#include "didezerura.h"
#include "turnlane.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <exception>
#include <string>

namespace didezerura::detail {

namespace {

std::atomic<std::uint64_t> generation{0};

void run(boost::asio::io_context &io)
{
    // No exception leaves the thread: a handler that throws is logged and the worker goes on.
    for (;;) {
        try {
            io.run();
            return;
        } catch (const std::exception &e) {
            engine_log_error(std::string("[BridgePool] An engine thread's handler failed: ") + e.what());
        } catch (...) {
            engine_log_error("[BridgePool] An engine thread's handler failed");
        }
    }
}

} // namespace

std::size_t usable_cores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    std::size_t cores = 0;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        cores = static_cast<std::size_t>(CPU_COUNT(&allowed));
    if (cores == 0)
        cores = std::max(1u, std::thread::hardware_concurrency());
    return cores;
}

std::size_t engine_thread_count(std::size_t wanted)
{
    if (wanted > 0)
        return std::min(wanted, MostEngineThreads);
    return std::clamp<std::size_t>(usable_cores() - 1, 1, MostEngineThreads);
}

EnginePool::~EnginePool()
{
    // At exit without a termination: the threads end, but what their io_contexts hold may point
    // at a client's io_context that is gone already, so they are left undestroyed.
    std::lock_guard lock(mutex_);
    for (auto &worker : workers_) {
        worker->guard.reset();
        worker->io.stop();
        TurnLane::of(worker->io).stop_thread();
    }
    for (auto &worker : workers_) {
        if (worker->thread.joinable())
            worker->thread.join();
        (void)worker.release();
    }
}

void EnginePool::start(std::size_t threads)
{
    std::lock_guard lock(mutex_);
    if (!workers_.empty() || threads < 2)
        return;
    for (std::size_t i = 0; i < threads; ++i) {
        auto worker = std::make_unique<Worker>();
        worker->guard.emplace(worker->io.get_executor());
        TurnLane::of(worker->io).run_on_own_thread();
        worker->thread = std::thread([io = &worker->io] {
            // Named, so that a profile or a benchmark tells the engine's threads apart.
            ::pthread_setname_np(::pthread_self(), "didezerura");
            run(*io);
        });
        workers_.push_back(std::move(worker));
    }
    next_ = 0;
}

void EnginePool::stop()
{
    std::vector<std::unique_ptr<Worker>> ending;
    {
        std::lock_guard lock(mutex_);
        ending.swap(workers_);
    }
    for (auto &worker : ending) {
        worker->guard.reset();
        worker->io.stop();
        // Before the io_context's sockets go: a bulk turn uses them.
        TurnLane::of(worker->io).stop_thread();
    }
    for (auto &worker : ending)
        if (worker->thread.joinable())
            worker->thread.join();
    // Each io_context destroys the handlers it still holds, and the connections they kept alive
    // with them, before it goes.
    ending.clear();
}

boost::asio::io_context *EnginePool::next()
{
    std::lock_guard lock(mutex_);
    if (workers_.empty())
        return nullptr;
    boost::asio::io_context *io = &workers_[next_]->io;
    next_ = (next_ + 1) % workers_.size();
    return io;
}

std::size_t EnginePool::workers() const
{
    std::lock_guard lock(mutex_);
    return workers_.size();
}

EnginePool &engine_pool()
{
    static EnginePool pool;
    return pool;
}

std::uint64_t engine_generation()
{
    return generation.load(std::memory_order_acquire);
}

void next_engine_generation()
{
    generation.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace didezerura::detail
