#pragma once

// Bulk turns of one io_context, served one at a time. A connection with more to move than one
// turn takes (a bulk upload's game still holding bytes, its server's socket room again) queues its
// next turn here instead of posting it: posted, every bulk connection's turn sits in the
// io_context's queue at once, and a game's ping that becomes ready waits behind all of them,
// reads and sends of a quarter of a MiB each.
//
// On the client's io_context the lane keeps one turn in the queue at a time and posts the next
// after it ran, so that the reactor's look for ready sockets, and every small read and write it
// finds, comes between two bulk turns. An engine worker's lane runs its turns on a thread of its
// own (run_on_own_thread): the worker's thread then only waits for readiness and carries the
// small reads and writes, and sleeps between them, so that the kernel wakes it at once for a
// ping instead of letting it queue behind the other busy threads for a core, as a thread busy
// with bulk bytes must. Its connections take turns under their own lock, as the client's calls
// do (relayedconnection.h).

#include "didezerura.h"

#include <boost/asio/execution_context.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace didezerura::detail {

class TurnLane : public boost::asio::execution_context::service {
public:
    using key_type = TurnLane;
    static inline boost::asio::execution_context::id id;

    explicit TurnLane(boost::asio::execution_context &context)
        : boost::asio::execution_context::service(context), io_(static_cast<boost::asio::io_context &>(context))
    {
    }

    static TurnLane &of(boost::asio::io_context &io) { return boost::asio::use_service<TurnLane>(io); }

    // `turn` runs after the turns queued before it: on the io_context, each followed by whatever
    // became ready meanwhile, or on the lane's own thread. It holds what it needs alive itself.
    void queue(std::function<void()> turn)
    {
        const std::lock_guard lock(mutex_);
        turns_.push_back(std::move(turn));
        if (own_thread_) {
            if (sleeping_)
                wake_.notify_one();
            return;
        }
        if (!posted_) {
            posted_ = true;
            boost::asio::post(io_, [this] { run_one(); });
        }
    }

    // From now on the turns run on a thread of the lane's own, for connections that take turns
    // under a lock of their own (an engine worker's). Called before the first turn is queued.
    void run_on_own_thread()
    {
        const std::lock_guard lock(mutex_);
        if (own_thread_)
            return;
        own_thread_ = true;
        thread_ = std::thread([this] {
            ::pthread_setname_np(::pthread_self(), "didezerura bulk");
            serve();
        });
    }

    // The lane's thread ends after the turn it runs; the turns still queued stay, never run.
    void stop_thread()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
            thread_.join();
    }

private:
    void serve()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            while (turns_.empty() && !stopping_) {
                sleeping_ = true;
                wake_.wait(lock);
                sleeping_ = false;
            }
            if (stopping_)
                return;
            std::function<void()> turn = std::move(turns_.front());
            turns_.pop_front();
            lock.unlock();
            // No exception leaves the thread: a turn that throws is logged and the lane goes on.
            try {
                turn();
            } catch (const std::exception &e) {
                engine_log_error(std::string("[BridgePool] A bulk turn failed: ") + e.what());
            } catch (...) {
                engine_log_error("[BridgePool] A bulk turn failed");
            }
            turn = nullptr;
            lock.lock();
        }
    }

    void run_one()
    {
        std::function<void()> turn;
        {
            const std::lock_guard lock(mutex_);
            if (turns_.empty()) {
                posted_ = false;
                return;
            }
            turn = std::move(turns_.front());
            turns_.pop_front();
        }
        // The next turn is posted after this one ran, also when it threw: what the turn posted
        // and what the reactor finds ready meanwhile run before it.
        struct Next {
            TurnLane *lane;
            ~Next() { lane->post_next(); }
        } next{this};
        turn();
    }

    void post_next()
    {
        const std::lock_guard lock(mutex_);
        if (turns_.empty())
            posted_ = false;
        else
            boost::asio::post(io_, [this] { run_one(); });
    }

    // The io_context ends: the turns that never ran let go of what they held.
    void shutdown() override
    {
        stop_thread();
        std::deque<std::function<void()>> dropped;
        {
            const std::lock_guard lock(mutex_);
            dropped.swap(turns_);
        }
    }

    boost::asio::io_context &io_;
    std::mutex mutex_;
    std::deque<std::function<void()>> turns_;
    bool posted_ = false;
    bool own_thread_ = false;
    bool sleeping_ = false;
    bool stopping_ = false;
    std::condition_variable wake_;
    std::thread thread_;
};

} // namespace didezerura::detail
