#include "preloadnfapi.h"

#include "nfpreload/preloadprotocol.h"
#include "posixio.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace platform {

namespace {

// The SDK numbers IPv6 as Windows does; the preload library sends the system's own numbers.
void toSdk(const std::uint8_t *native, nf::SockAddr &sdk)
{
    std::memcpy(sdk.bytes.data(), native, sdk.bytes.size());
    sockaddr address{};
    std::memcpy(&address, native, sizeof address.sa_family);
    sdk.setFamily(address.sa_family == AF_INET6 ? nf::AfInet6 : nf::AfInet);
}

void toNative(const nf::SockAddr &sdk, std::uint8_t *native)
{
    std::memcpy(native, sdk.bytes.data(), sdk.bytes.size());
    const sa_family_t family = sdk.family() == nf::AfInet6 ? AF_INET6 : AF_INET;
    std::memcpy(native, &family, sizeof family);
}

// The datagram whose send verdict the calling peer thread is asking the handler for.
struct SendInProgress {
    std::uint64_t id = 0;
    bool passed = false;
};
thread_local SendInProgress *currentSend = nullptr;

} // namespace

PreloadNfApi::~PreloadNfApi()
{
    nf_free();
}

int PreloadNfApi::nf_init(const char *, nf::EventHandler *handler)
{
    nf_free();
    const std::string path = nfpreload::socket_path();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return nf::IoError;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nf::IoError;
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0
        || ::pipe2(wake_, O_CLOEXEC) != 0) {
        ::close(fd);
        return nf::IoError;
    }
    {
        std::unique_lock lock(handlerMutex_);
        handler_ = handler;
    }
    listenFd_ = fd;
    path_ = path;
    acceptThread_ = std::thread([this] { acceptLoop(); });
    return nf::Success;
}

void PreloadNfApi::nf_free()
{
    if (!acceptThread_.joinable())
        return;
    {
        std::unique_lock lock(handlerMutex_);
        handler_ = nullptr;
    }
    const char stop = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], &stop, 1);
    acceptThread_.join();
    std::vector<std::thread> peers;
    {
        std::lock_guard lock(peersMutex_);
        for (auto &[fd, peer] : peers_)
            ::shutdown(fd, SHUT_RDWR);
        peers.swap(peerThreads_);
    }
    for (std::thread &thread : peers)
        thread.join();
    {
        std::lock_guard lock(peersMutex_);
        for (auto &[fd, peer] : peers_)
            ::close(fd);
        peers_.clear();
        endpoints_.clear();
    }
    ::close(listenFd_);
    ::close(wake_[0]);
    ::close(wake_[1]);
    ::unlink(path_.c_str());
    listenFd_ = -1;
}

void PreloadNfApi::acceptLoop()
{
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        const int peer = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            continue;
        std::lock_guard lock(peersMutex_);
        peers_[peer] = std::make_shared<std::mutex>();
        peerThreads_.emplace_back([this, peer] { serve(peer); });
    }
}

void PreloadNfApi::serve(int fd)
{
    std::set<std::uint64_t> sockets;
    for (;;) {
        nfpreload::Header header;
        if (!posixio::readAll(fd, &header, sizeof header) || header.length > nfpreload::MaxBody)
            break;
        std::vector<std::uint8_t> body(header.length);
        nfpreload::Message message;
        if (!posixio::readAll(fd, body.data(), body.size()) || !nfpreload::decode(header, body.data(), body.size(), message))
            break;
        std::shared_lock lock(handlerMutex_);
        if (!handler_)
            break;
        if (header.type == nfpreload::Connect) {
            nf::TcpConnInfo info;
            info.processId = message.pid;
            info.direction = 2;
            toSdk(message.local, info.localAddress);
            toSdk(message.remote, info.remoteAddress);
            info.ipFamily = info.remoteAddress.family();
            const nf::SockAddr asked = info.remoteAddress;
            handler_->tcpConnectRequest(message.id, &info);
            nfpreload::Message answer;
            answer.header = {nfpreload::ConnectVerdict, 0, header.sequence};
            if (info.filteringFlag & nf::TcpBlock)
                answer.verdict = nfpreload::Block;
            else if (info.remoteAddress.bytes != asked.bytes)
                answer.verdict = nfpreload::Redirect;
            toNative(info.remoteAddress, answer.remote);
            if (!reply(fd, answer))
                break;
        } else if (header.type == nfpreload::UdpCreated) {
            {
                std::lock_guard peersLock(peersMutex_);
                endpoints_[message.id] = fd;
            }
            sockets.insert(message.id);
            nf::UdpConnInfo info;
            info.processId = message.pid;
            toSdk(message.local, info.localAddress);
            info.ipFamily = info.localAddress.family();
            handler_->udpCreated(message.id, &info);
        } else if (header.type == nfpreload::UdpSend) {
            bool filtered;
            {
                std::lock_guard peersLock(peersMutex_);
                filtered = unfiltered_.count(message.id) == 0;
            }
            SendInProgress send{message.id, !filtered};
            if (filtered) {
                nf::SockAddr remote;
                toSdk(message.remote, remote);
                nf::UdpOptions options;
                currentSend = &send;
                handler_->udpSend(message.id, remote.bytes.data(), message.payload.data(),
                                  static_cast<int>(message.payload.size()), &options);
                currentSend = nullptr;
            }
            nfpreload::Message answer;
            answer.header = {nfpreload::SendVerdict, 0, header.sequence};
            answer.verdict = send.passed ? nfpreload::Pass : nfpreload::Block;
            if (!reply(fd, answer))
                break;
        } else if (header.type == nfpreload::UdpClosed) {
            sockets.erase(message.id);
            {
                std::lock_guard peersLock(peersMutex_);
                endpoints_.erase(message.id);
                unfiltered_.erase(message.id);
            }
            nf::UdpConnInfo info;
            handler_->udpClosed(message.id, &info);
        } else {
            break; // only the client sends the other types
        }
    }
    // A game that went away, or talked nonsense: its sockets are closed for the handler.
    {
        std::shared_lock lock(handlerMutex_);
        for (const std::uint64_t id : sockets) {
            if (handler_) {
                nf::UdpConnInfo info;
                handler_->udpClosed(id, &info);
            }
        }
    }
    std::lock_guard peersLock(peersMutex_);
    for (const std::uint64_t id : sockets) {
        endpoints_.erase(id);
        unfiltered_.erase(id);
    }
    ::shutdown(fd, SHUT_RDWR);
}

bool PreloadNfApi::reply(int fd, const nfpreload::Message &message)
{
    std::shared_ptr<std::mutex> writeMutex;
    {
        std::lock_guard lock(peersMutex_);
        const auto it = peers_.find(fd);
        if (it == peers_.end())
            return false;
        writeMutex = it->second;
    }
    std::lock_guard lock(*writeMutex);
    const std::vector<std::uint8_t> bytes = nfpreload::encode(message);
    return posixio::sendAll(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::uint32_t PreloadNfApi::nf_getExtensionsVersion()
{
    return 1;
}

int PreloadNfApi::nf_setRulesEx(const nf::Rule *, int)
{
    // The preload library reports every connect and datagram; the rules' filtering is the
    // handlers' own.
    return nf::Success;
}

int PreloadNfApi::nf_setIPEventHandler(nf::IpEventHandler *)
{
    return nf::Success;
}

int PreloadNfApi::nf_getProcessNameFromKernel(std::uint32_t processId, wchar_t *buffer, std::uint32_t length)
{
    char path[PATH_MAX];
    const std::string link = "/proc/" + std::to_string(processId) + "/exe";
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
    if (n <= 0 || std::uint32_t(n) >= length)
        return 0;
    for (ssize_t i = 0; i < n; ++i)
        buffer[i] = static_cast<unsigned char>(path[i]);
    buffer[n] = L'\0';
    return 1;
}

int PreloadNfApi::nf_udpPostSend(std::uint64_t id, const std::uint8_t *, const char *, int, const nf::UdpOptions *)
{
    // Only the datagram being asked about can be let go: the game then sends it itself.
    if (currentSend && currentSend->id == id) {
        currentSend->passed = true;
        return nf::Success;
    }
    return nf::InvalidEndpointId;
}

int PreloadNfApi::nf_udpPostReceive(std::uint64_t id, const std::uint8_t *remoteAddress, const char *buffer,
                                    int length, const nf::UdpOptions *)
{
    int fd = -1;
    {
        std::lock_guard lock(peersMutex_);
        const auto it = endpoints_.find(id);
        if (it != endpoints_.end())
            fd = it->second;
    }
    if (fd < 0 || length < 0)
        return nf::InvalidEndpointId;
    nf::SockAddr remote;
    std::uint16_t family;
    std::memcpy(&family, remoteAddress, 2);
    std::memcpy(remote.bytes.data(), remoteAddress, family == nf::AfInet6 ? 28 : 16);
    nfpreload::Message post;
    post.header.type = nfpreload::UdpPost;
    post.id = id;
    toNative(remote, post.remote);
    post.payload.assign(buffer, std::size_t(length));
    return reply(fd, post) ? nf::Success : nf::IoError;
}

int PreloadNfApi::nf_udpDisableFiltering(std::uint64_t id)
{
    std::lock_guard lock(peersMutex_);
    unfiltered_.insert(id);
    return nf::Success;
}

int PreloadNfApi::nf_udpEnableFiltering(std::uint64_t id)
{
    std::lock_guard lock(peersMutex_);
    unfiltered_.erase(id);
    return nf::Success;
}

int PreloadNfApi::nf_addFlowCtl(const nf::FlowCtlData *, std::uint32_t *handle)
{
    // Bandwidth is not limited here; the context exists so that the shaper's calls succeed.
    *handle = ++nextFlowHandle_;
    return nf::Success;
}

int PreloadNfApi::nf_modifyFlowCtl(std::uint32_t, const nf::FlowCtlData *)
{
    return nf::Success;
}

int PreloadNfApi::nf_deleteFlowCtl(std::uint32_t)
{
    return nf::Success;
}

int PreloadNfApi::nf_setTCPFlowCtl(std::uint64_t, std::uint32_t)
{
    return nf::Success;
}

int PreloadNfApi::nf_setUDPFlowCtl(std::uint64_t, std::uint32_t)
{
    return nf::Success;
}

std::optional<nf::ServiceStatus> PreloadNfApi::queryService(const std::string &name, bool &managerAvailable)
{
    managerAvailable = true;
    if (name != "veduravo")
        return std::nullopt;
    nf::ServiceStatus running;
    running.currentState = nf::ServiceRunning;
    return running;
}

} // namespace platform
