#include "tapndisapi.h"

#include "../ndisfiltertable.h"
#include "eventfdevents.h"

#include <fcntl.h>
#include <linux/if.h>
#include <linux/if_tun.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::shared_ptr<TapNdisApi> TapNdisApi::create(const std::vector<std::string> &names, std::string &error)
{
    std::shared_ptr<TapNdisApi> api(new TapNdisApi);
    std::uint64_t handle = 1;
    for (const std::string &name : names) {
        auto tap = std::make_unique<Tap>();
        tap->name = name;
        tap->handle = handle++;
        tap->fd = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (tap->fd < 0) {
            error = std::string("/dev/net/tun: ") + std::strerror(errno);
            return nullptr;
        }
        ifreq request{};
        request.ifr_flags = IFF_TAP | IFF_NO_PI;
        std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
        if (::ioctl(tap->fd, TUNSETIFF, &request) != 0) {
            error = "TUNSETIFF " + name + ": " + std::strerror(errno);
            ::close(tap->fd);
            return nullptr;
        }
        const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ifreq address{};
        std::strncpy(address.ifr_name, name.c_str(), IFNAMSIZ - 1);
        if (socket >= 0 && ::ioctl(socket, SIOCGIFHWADDR, &address) == 0)
            std::memcpy(tap->mac.data(), address.ifr_hwaddr.sa_data, 6);
        if (socket >= 0)
            ::close(socket);
        api->taps_.push_back(std::move(tap));
    }
    api->wake_ = eventfd_events::create();
    api->reader_ = std::thread([raw = api.get()] { raw->readLoop(); });
    return api;
}

TapNdisApi::~TapNdisApi()
{
    stop_ = true;
    if (wake_ >= 0)
        eventfd_events::set(wake_);
    if (reader_.joinable())
        reader_.join();
    for (const auto &tap : taps_)
        if (tap->fd >= 0)
            ::close(tap->fd);
    eventfd_events::close(wake_);
}

void TapNdisApi::setWire(Wire wire)
{
    std::lock_guard lock(wireMutex_);
    wire_ = std::move(wire);
}

void TapNdisApi::callWire(std::uint64_t handle, const std::vector<std::uint8_t> &frame)
{
    std::lock_guard lock(wireMutex_);
    if (wire_)
        wire_(handle, frame);
}

TapNdisApi::Tap *TapNdisApi::find(std::uint64_t handle)
{
    for (const auto &tap : taps_)
        if (tap->handle == handle)
            return tap.get();
    return nullptr;
}

void TapNdisApi::readLoop()
{
    std::vector<pollfd> fds;
    for (const auto &tap : taps_)
        fds.push_back(pollfd{tap->fd, POLLIN, 0});
    fds.push_back(pollfd{wake_, POLLIN, 0});
    std::vector<std::uint8_t> buffer(65536);
    while (!stop_) {
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return;
        for (std::size_t i = 0; i + 1 < fds.size(); ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            for (;;) {
                const ssize_t n = ::read(fds[i].fd, buffer.data(), buffer.size());
                if (n <= 0)
                    break;
                // Frames larger than the driver's buffer do not fit the program's: they go on.
                std::vector<std::uint8_t> frame(buffer.begin(), buffer.begin() + n);
                arrive(*taps_[i], ndis::PacketFlagOnSend, std::move(frame));
            }
        }
    }
}

void TapNdisApi::arrive(Tap &tap, std::uint32_t direction, std::vector<std::uint8_t> frame)
{
    std::unique_lock lock(mutex_);
    const bool held = tap.mode != 0 && frame.size() <= ndis::MaxFrame
                      && !(tableLoaded_ && ndis::passes_filter_table(table_, direction, frame));
    if (held) {
        tap.queue.push_back(ndis::Frame{direction, std::move(frame)});
        if (tap.event >= 0)
            eventfd_events::set(tap.event);
        return;
    }
    if (direction == ndis::PacketFlagOnSend) {
        lock.unlock();
        callWire(tap.handle, frame);
        return;
    }
    toKernel(tap, frame.data(), frame.size());
}

void TapNdisApi::fromWire(std::uint64_t adapter, const std::vector<std::uint8_t> &frame)
{
    Tap *tap = find(adapter);
    if (tap)
        arrive(*tap, ndis::PacketFlagOnReceive, frame);
}

bool TapNdisApi::toKernel(Tap &tap, const std::uint8_t *bytes, std::size_t length)
{
    return ::write(tap.fd, bytes, length) == static_cast<ssize_t>(length);
}

void TapNdisApi::toWire(std::uint64_t handle, const std::uint8_t *bytes, std::size_t length)
{
    callWire(handle, std::vector<std::uint8_t>(bytes, bytes + length));
}

bool TapNdisApi::GetTcpipBoundAdaptersInfo(std::vector<ndis::Adapter> &adapters)
{
    std::lock_guard lock(mutex_);
    adapters.clear();
    for (const auto &tap : taps_)
        adapters.push_back(ndis::Adapter{tap->handle, tap->name, tap->mac, 1500});
    return true;
}

bool TapNdisApi::SetAdapterMode(std::uint64_t adapter, std::uint32_t flags)
{
    std::lock_guard lock(mutex_);
    Tap *tap = find(adapter);
    if (!tap)
        return false;
    tap->mode = flags;
    return true;
}

bool TapNdisApi::SetPacketFilterTable(const std::vector<ndis::StaticFilter> &table)
{
    std::lock_guard lock(mutex_);
    table_ = table;
    tableLoaded_ = true;
    return true;
}

bool TapNdisApi::SetAdapterListChangeEvent(int)
{
    // The TAPs of a run do not change.
    return true;
}

bool TapNdisApi::SetPacketEvent(std::uint64_t adapter, int event)
{
    std::lock_guard lock(mutex_);
    Tap *tap = find(adapter);
    if (!tap)
        return false;
    tap->event = event;
    if (event >= 0 && !tap->queue.empty())
        eventfd_events::set(event);
    return true;
}

bool TapNdisApi::FlushAdapterPacketQueue(std::uint64_t adapter)
{
    std::lock_guard lock(mutex_);
    Tap *tap = find(adapter);
    if (!tap)
        return false;
    tap->queue.clear();
    return true;
}

bool TapNdisApi::ReadPackets(std::uint64_t adapter, ndis::IntermediateBuffer *const *buffers, std::size_t capacity,
                             std::size_t &read)
{
    std::lock_guard lock(mutex_);
    read = 0;
    Tap *tap = find(adapter);
    if (!tap)
        return false;
    while (read < capacity && !tap->queue.empty()) {
        const ndis::Frame &frame = tap->queue.front();
        buffers[read]->device_flags = frame.direction;
        buffers[read]->length = static_cast<std::uint32_t>(frame.bytes.size());
        std::memcpy(buffers[read]->buffer, frame.bytes.data(), frame.bytes.size());
        tap->queue.pop_front();
        ++read;
    }
    return true;
}

bool TapNdisApi::SendPacketToAdapter(std::uint64_t adapter, const ndis::IntermediateBuffer &frame)
{
    toWire(adapter, frame.buffer, std::min<std::size_t>(frame.length, ndis::MaxFrame));
    return true;
}

bool TapNdisApi::SendPacketToMstcp(std::uint64_t adapter, const ndis::IntermediateBuffer &frame)
{
    Tap *tap = find(adapter);
    return tap && toKernel(*tap, frame.buffer, std::min<std::size_t>(frame.length, ndis::MaxFrame));
}

bool TapNdisApi::SendPacketsToAdapter(std::uint64_t adapter, const ndis::IntermediateBuffer *const *frames,
                                      std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        SendPacketToAdapter(adapter, *frames[i]);
    return true;
}

bool TapNdisApi::SendPacketsToMstcp(std::uint64_t adapter, const ndis::IntermediateBuffer *const *frames,
                                    std::size_t count)
{
    bool all = true;
    for (std::size_t i = 0; i < count; ++i)
        all = SendPacketToMstcp(adapter, *frames[i]) && all;
    return all;
}

} // namespace platform
