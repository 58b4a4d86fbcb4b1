#include "preloadprotocol.h"

#include <cstdlib>

namespace nfpreload {

std::string socket_path()
{
    if (const char *path = std::getenv("QUORVAN_NFSDK_SOCKET"); path && *path)
        return path;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::string(runtime && *runtime ? runtime : "/tmp") + "/quorvan-nfsdk.sock";
}

namespace {

template <class T>
void put(std::vector<std::uint8_t> &out, const T &value)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

template <class T>
bool take(const std::uint8_t *&p, const std::uint8_t *end, T &value)
{
    if (std::size_t(end - p) < sizeof value)
        return false;
    std::memcpy(&value, p, sizeof value);
    p += sizeof value;
    return true;
}

bool takeAddress(const std::uint8_t *&p, const std::uint8_t *end, std::uint8_t (&address)[AddressSize])
{
    if (std::size_t(end - p) < AddressSize)
        return false;
    std::memcpy(address, p, AddressSize);
    p += AddressSize;
    return true;
}

} // namespace

std::vector<std::uint8_t> encode(const Message &message)
{
    std::vector<std::uint8_t> out;
    Header header = message.header;
    put(out, header);
    switch (message.header.type) {
    case Connect:
        put(out, message.pid);
        put(out, message.id);
        out.insert(out.end(), message.local, message.local + AddressSize);
        out.insert(out.end(), message.remote, message.remote + AddressSize);
        break;
    case UdpCreated:
        put(out, message.pid);
        put(out, message.id);
        out.insert(out.end(), message.local, message.local + AddressSize);
        break;
    case UdpSend:
    case UdpPost:
        put(out, message.id);
        out.insert(out.end(), message.remote, message.remote + AddressSize);
        out.insert(out.end(), message.payload.begin(), message.payload.end());
        break;
    case UdpClosed:
        put(out, message.id);
        break;
    case ConnectVerdict:
        put(out, message.verdict);
        out.insert(out.end(), message.remote, message.remote + AddressSize);
        break;
    case SendVerdict:
        put(out, message.verdict);
        break;
    default:
        break;
    }
    header.length = static_cast<std::uint32_t>(out.size() - HeaderSize);
    std::memcpy(out.data(), &header, sizeof header);
    return out;
}

bool decode(const Header &header, const std::uint8_t *body, std::size_t length, Message &message)
{
    const std::uint8_t *p = body;
    const std::uint8_t *end = body + length;
    message = Message();
    message.header = header;
    bool ok = false;
    switch (header.type) {
    case Connect:
        ok = take(p, end, message.pid) && take(p, end, message.id) && takeAddress(p, end, message.local)
             && takeAddress(p, end, message.remote) && p == end;
        break;
    case UdpCreated:
        ok = take(p, end, message.pid) && take(p, end, message.id) && takeAddress(p, end, message.local) && p == end;
        break;
    case UdpSend:
    case UdpPost:
        ok = take(p, end, message.id) && takeAddress(p, end, message.remote);
        if (ok)
            message.payload.assign(reinterpret_cast<const char *>(p), std::size_t(end - p));
        break;
    case UdpClosed:
        ok = take(p, end, message.id) && p == end;
        break;
    case ConnectVerdict:
        ok = take(p, end, message.verdict) && takeAddress(p, end, message.remote) && p == end;
        break;
    case SendVerdict:
        ok = take(p, end, message.verdict) && p == end;
        break;
    default:
        break;
    }
    return ok;
}

} // namespace nfpreload
