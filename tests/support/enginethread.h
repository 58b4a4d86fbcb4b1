#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <optional>
#include <thread>

// The engine initialised on an io_context of its own thread, as the engine host runs it. stop()
// stops the engine on that thread, lets the io_context run out of work and joins: it returns
// only when the engine left nothing pending. Terminates the engine at the end.
class EngineThread {
public:
    EngineThread();
    ~EngineThread();
    EngineThread(const EngineThread &) = delete;
    EngineThread &operator=(const EngineThread &) = delete;

    boost::asio::io_context &io() { return io_; }
    int initializeResult() const { return initializeResult_; }
    std::thread::id id() const { return thread_.get_id(); }
    void stop();

private:
    boost::asio::io_context io_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> guard_;
    std::thread thread_;
    int initializeResult_ = -1;
};
