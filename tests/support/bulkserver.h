#pragma once

#include <cstdint>
#include <thread>

// A TCP server on a loopback address for one bulk transfer of a game: it takes one connection,
// receives `bytes`, sends as many back and closes. What it moved, and why it stopped early if it
// did, is kept apart from what the game counted, so that a shortfall names the end that fell
// short. A game that never connects leaves it waiting a minute at most.
class BulkServer {
public:
    BulkServer(const char *address, long bytes);
    ~BulkServer();
    BulkServer(const BulkServer &) = delete;
    BulkServer &operator=(const BulkServer &) = delete;

    bool listening() const { return listener_ >= 0; }
    std::uint16_t port() const { return port_; }
    // Waits for the transfer's end; the counts below are read after it.
    void join();

    long received = 0;
    long sent = 0;
    int error = 0; // errno of the call that ended the transfer early; 0 otherwise

private:
    void serve(long bytes);

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};
