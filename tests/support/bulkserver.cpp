#include "tests/support/bulkserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

BulkServer::BulkServer(const char *address, long bytes)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    socklen_t length = sizeof local;
    if (listener_ < 0 || ::inet_pton(AF_INET, address, &local.sin_addr) != 1
        || ::bind(listener_, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0 || ::listen(listener_, 1) != 0
        || ::getsockname(listener_, reinterpret_cast<sockaddr *>(&local), &length) != 0) {
        if (listener_ >= 0)
            ::close(listener_);
        listener_ = -1;
        return;
    }
    port_ = ntohs(local.sin_port);
    thread_ = std::thread([this, bytes] { serve(bytes); });
}

BulkServer::~BulkServer()
{
    join();
    if (listener_ >= 0)
        ::close(listener_);
}

void BulkServer::join()
{
    if (thread_.joinable())
        thread_.join();
}

void BulkServer::serve(long bytes)
{
    pollfd connecting{listener_, POLLIN, 0};
    if (::poll(&connecting, 1, 60000) != 1) {
        error = ETIMEDOUT;
        return;
    }
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return;
    }
    std::vector<char> block(65536, 'd');
    while (received < bytes) {
        const ssize_t n = ::recv(fd, block.data(), block.size(), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            break;
        }
        received += n;
    }
    while (received == bytes && sent < bytes) {
        const ssize_t n =
            ::send(fd, block.data(), std::min<std::size_t>(block.size(), std::size_t(bytes - sent)), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            break;
        }
        sent += n;
    }
    ::close(fd);
}
