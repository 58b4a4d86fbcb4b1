#pragma once

// The capture socket's messages as a test speaks them by hand on a link of its own.

#include "platform/linux/nfpreload/preloadprotocol.h"

#include <poll.h>
#include <sys/socket.h>

#include <optional>
#include <vector>

namespace capturelink {

// The message whole, or false when the link is gone.
inline bool send(int fd, const nfpreload::Message &message)
{
    const std::vector<std::uint8_t> bytes = nfpreload::encode(message);
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
}

// The next message, or none when the link ends, says nonsense or stays silent for half a minute.
inline std::optional<nfpreload::Message> read(int fd)
{
    const auto readAll = [fd](void *data, std::size_t size) {
        auto *bytes = static_cast<char *>(data);
        while (size > 0) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 30000) != 1)
                return false;
            const ssize_t n = ::recv(fd, bytes, size, 0);
            if (n <= 0)
                return false;
            bytes += n;
            size -= std::size_t(n);
        }
        return true;
    };
    nfpreload::Header header;
    if (!readAll(&header, sizeof header) || header.length > nfpreload::MaxBody)
        return std::nullopt;
    std::vector<std::uint8_t> body(header.length);
    nfpreload::Message message;
    if (!readAll(body.data(), body.size()) || !nfpreload::decode(header, body.data(), body.size(), message))
        return std::nullopt;
    return message;
}

} // namespace capturelink
