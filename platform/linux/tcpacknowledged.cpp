#include "platform/tcpacknowledged.h"

#include <dirent.h>
#include <linux/tcp.h> // the kernel's tcp_info, which counts acknowledged bytes
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

namespace platform {

std::optional<std::map<std::uint64_t, std::uint64_t>> tcpAcknowledged(std::uint16_t port, const std::uint8_t *address,
                                                                      int addressLength)
{
    DIR *folder = ::opendir("/proc/self/fd");
    if (!folder)
        return std::nullopt;
    std::map<std::uint64_t, std::uint64_t> found;
    bool told = true;
    const int own = ::dirfd(folder);
    while (const dirent *entry = ::readdir(folder)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end || fd == own)
            continue;
        // Another thread may close the descriptor and open another under its number meanwhile:
        // each question below is asked of whatever it names now, and a socket is known by its
        // inode, not its number.
        struct stat status {};
        if (::fstat(int(fd), &status) != 0 || !S_ISSOCK(status.st_mode))
            continue;
        sockaddr_storage peer{};
        socklen_t peerLength = sizeof peer;
        if (::getpeername(int(fd), reinterpret_cast<sockaddr *>(&peer), &peerLength) != 0)
            continue;
        bool matches = false;
        if (peer.ss_family == AF_INET) {
            const auto &in = reinterpret_cast<const sockaddr_in &>(peer);
            matches = ntohs(in.sin_port) == port
                      && (!address || (addressLength == 4 && std::memcmp(&in.sin_addr, address, 4) == 0));
        } else if (peer.ss_family == AF_INET6) {
            const auto &in6 = reinterpret_cast<const sockaddr_in6 &>(peer);
            matches =
                ntohs(in6.sin6_port) == port
                && (!address || (addressLength == 16 && std::memcmp(&in6.sin6_addr, address, 16) == 0)
                    || (addressLength == 4 && IN6_IS_ADDR_V4MAPPED(&in6.sin6_addr)
                        && std::memcmp(reinterpret_cast<const std::uint8_t *>(&in6.sin6_addr) + 12, address, 4) == 0));
        }
        int type = 0;
        socklen_t typeLength = sizeof type;
        if (!matches || ::getsockopt(int(fd), SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_STREAM)
            continue;
        tcp_info info{};
        socklen_t infoLength = sizeof info;
        if (::getsockopt(int(fd), IPPROTO_TCP, TCP_INFO, &info, &infoLength) != 0)
            continue;
        // Kernels before 4.1 do not count acknowledged bytes.
        if (infoLength < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked) {
            told = false;
            break;
        }
        found[status.st_ino] = info.tcpi_bytes_acked;
    }
    ::closedir(folder);
    if (!told)
        return std::nullopt;
    return found;
}

} // namespace platform
