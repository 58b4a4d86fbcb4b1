// The client's side of the capture socket as a whole, as a broken or hostile game might talk to
// it: framing, the greeting, the order of messages and the endpoint ids they name. Whatever comes,
// the link ends cleanly, each socket the handler heard of is closed for it when the game goes,
// and the handler only ever hears of this process's own sockets.
//
// Input: the byte stream a game writes on the socket. When the first byte is odd, a valid
// greeting goes first, so that the fuzzer spends its time behind it.

#include "platform/linux/nfpreload/preloadprotocol.h"
#include "platform/linux/preloadnfapi.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace {

using namespace platform;

// Verdicts from the datagrams' own bytes, so that every answer path is taken.
class Handler final : public nf::EventHandler {
public:
    void threadStart() override {}
    void threadEnd() override {}
    void tcpConnectRequest(std::uint64_t id, nf::TcpConnInfo *info) override
    {
        own(id, info->processId);
        if (id & 1)
            info->filteringFlag |= nf::TcpBlock;
        else if (id & 2)
            info->remoteAddress.setPortNet(0x0101);
    }
    void tcpConnected(std::uint64_t, nf::TcpConnInfo *) override {}
    void tcpClosed(std::uint64_t, nf::TcpConnInfo *) override {}
    void tcpReceive(std::uint64_t, const char *, int) override {}
    void tcpSend(std::uint64_t, const char *, int) override {}
    void tcpCanReceive(std::uint64_t) override {}
    void tcpCanSend(std::uint64_t) override {}
    void udpCreated(std::uint64_t id, nf::UdpConnInfo *info) override
    {
        own(id, info->processId);
        std::lock_guard lock(mutex);
        open.insert(id);
    }
    void udpConnectRequest(std::uint64_t, void *) override {}
    void udpClosed(std::uint64_t id, nf::UdpConnInfo *) override
    {
        own(id, std::uint32_t(::getpid()));
        std::lock_guard lock(mutex);
        open.erase(id);
    }
    void udpReceive(std::uint64_t id, const std::uint8_t *remote, const char *buffer, int length,
                    nf::UdpOptions *options) override
    {
        own(id, std::uint32_t(::getpid()));
        if (length > 0 && buffer[0] == 'd')
            return;
        if (length > 0 && buffer[0] == 'r') {
            api->nf_udpPostReceive(id, remote, "rewritten", 9, options);
            return;
        }
        api->nf_udpPostReceive(id, remote, buffer, length, options);
    }
    void udpSend(std::uint64_t id, const std::uint8_t *remote, const char *buffer, int length,
                 nf::UdpOptions *options) override
    {
        own(id, std::uint32_t(::getpid()));
        if (length > 0 && buffer[0] == 'p') {
            api->nf_udpPostSend(id, remote, buffer, length, options);
        } else if (length > 0 && buffer[0] == 'u') {
            api->nf_udpDisableFiltering(id);
        } else {
            // Taken, and answered as the relay would: to the game's socket on loopback.
            api->nf_udpPostReceive(id, remote, buffer, length, options);
        }
    }
    void udpCanReceive(std::uint64_t) override {}
    void udpCanSend(std::uint64_t) override {}

    void own(std::uint64_t id, std::uint32_t pid) const
    {
        if (id >> 32 != std::uint64_t(::getpid()) || pid != std::uint32_t(::getpid()))
            std::abort();
    }

    PreloadNfApi *api = nullptr;
    std::mutex mutex;
    std::set<std::uint64_t> open;
};

// Checks that each packet the backing builds holds its own length.
class PacketHandler final : public nf::IpEventHandler {
public:
    void ipReceive(const char *buffer, int length, const void *options) override { check(buffer, length, options); }
    void ipSend(const char *buffer, int length, const void *options) override { check(buffer, length, options); }

private:
    static void check(const char *buffer, int length, const void *options)
    {
        const auto family = static_cast<const nf::IpOptions *>(options)->ipFamily;
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(buffer);
        const std::size_t claimed = family == nf::AfInet ? (std::size_t(bytes[2]) << 8 | bytes[3])
                                                         : 40 + (std::size_t(bytes[4]) << 8 | bytes[5]);
        if (length < 28 || claimed != std::size_t(length))
            std::abort();
    }
};

struct Backing {
    Backing()
    {
        char folder[] = "/tmp/quorvan-fuzz-XXXXXX";
        if (!::mkdtemp(folder))
            std::abort();
        path = std::string(folder) + "/nfsdk.sock";
        ::setenv("QUORVAN_NFSDK_SOCKET", path.c_str(), 1);
        handler.api = &api;
        if (api.nf_init("veduravo", &handler) != nf::Success)
            std::abort();
        nf::Rule packets;
        packets.filteringFlag = 384;
        api.nf_setIPEventHandler(&packetHandler);
        api.nf_setRulesEx(&packets, 1);
    }
    PreloadNfApi api;
    Handler handler;
    PacketHandler packetHandler;
    std::string path;
};

Backing &backing()
{
    static Backing *instance = new Backing; // lives as long as the fuzzer
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Backing &b = backing();
    std::string stream;
    if (size > 0 && (data[0] & 1)) {
        nfpreload::Message hello;
        hello.header = {nfpreload::Hello, 0, 1};
        hello.version = nfpreload::ProtocolVersion;
        const std::vector<std::uint8_t> bytes = nfpreload::encode(hello);
        stream.assign(bytes.begin(), bytes.end());
    }
    if (size > 0)
        stream.append(reinterpret_cast<const char *>(data) + 1, size - 1);

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, b.path.c_str(), b.path.size() + 1);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        std::abort();
    // Written from another thread: the backing answers while it reads, and its answers must be
    // read for it to go on.
    std::thread writer([fd, &stream] {
        ::send(fd, stream.data(), stream.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
    });
    char sink[4096];
    while (::recv(fd, sink, sizeof sink, 0) > 0) {
    }
    writer.join();
    ::close(fd);
    // The backing lets the game go once its peer is gone, and its sockets go with it; a peer
    // still held after a minute is a hang, which the fuzzer must report rather than wait out.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (b.api.peerCount() > 0) {
        if (std::chrono::steady_clock::now() > giveUp)
            std::abort();
        std::this_thread::yield();
    }
    std::lock_guard lock(b.handler.mutex);
    if (!b.handler.open.empty())
        std::abort();
    return 0;
}
