#include "enginethread.h"

#include "didezerura/didezerura.h"

#include <boost/asio/post.hpp>

EngineThread::EngineThread()
{
    initializeResult_ = didezerura::quorvan_initialize(io_);
    guard_.emplace(io_.get_executor());
    thread_ = std::thread([this] { io_.run(); });
}

EngineThread::~EngineThread()
{
    stop();
}

void EngineThread::stop()
{
    if (!thread_.joinable())
        return;
    boost::asio::post(io_, [] { didezerura::quorvan_stop(); });
    guard_.reset();
    thread_.join();
    didezerura::quorvan_terminate();
}
