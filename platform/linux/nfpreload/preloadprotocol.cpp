#include "preloadprotocol.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nfpreload {

namespace {

// A real folder (not a link) of this user that only this user may write to.
bool privateFolder(const std::string &folder, std::string &error)
{
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) {
        error = folder + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        error = folder + " is not a folder";
        return false;
    }
    if (status.st_uid != ::getuid()) {
        error = folder + " belongs to uid " + std::to_string(status.st_uid);
        return false;
    }
    if (status.st_mode & (S_IWGRP | S_IWOTH)) {
        error = folder + " may be written by others";
        return false;
    }
    return true;
}

} // namespace

namespace {

// The shared temporary directory.
std::string temporaryFolder()
{
    if (const char *folder = std::getenv("TMPDIR"); folder && *folder == '/')
        return folder;
    return "/tmp";
}

// The user's home, where another user cannot put anything.
std::string homeFolder()
{
    if (const char *home = std::getenv("HOME"); home && *home == '/')
        return home;
    return {};
}

// Where the client notes the folder it made when the shared one was taken by someone else.
std::string recordPath()
{
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.cache/quorvan/capture-folder";
}

// The folder the record names, when the record is this user's own and names a private folder.
std::string recordedFolder()
{
    const std::string record = recordPath();
    if (record.empty())
        return {};
    const int fd = ::open(record.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    struct stat status {};
    char text[PATH_MAX] = {};
    ssize_t n = -1;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::getuid()
        && !(status.st_mode & (S_IWGRP | S_IWOTH)))
        n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return {};
    std::string folder(text, std::size_t(n));
    while (!folder.empty() && folder.back() == '\n')
        folder.pop_back();
    std::string ignored;
    return folder.size() > 1 && folder[0] == '/' && privateFolder(folder, ignored) ? folder : std::string();
}

// A fresh private folder in the shared temporary directory, which nobody can have made first,
// noted in the user's home for the games' library.
std::string madeFolder(std::string &error)
{
    const std::string record = recordPath();
    if (record.empty()) {
        error += "; and without HOME there is no place to note another folder";
        return {};
    }
    const std::string cache = record.substr(0, record.rfind('/'));
    const std::string parent = cache.substr(0, cache.rfind('/'));
    for (const std::string &each : {parent, cache}) {
        if (::mkdir(each.c_str(), 0700) != 0 && errno != EEXIST) {
            error += "; " + each + ": " + std::strerror(errno);
            return {};
        }
    }
    std::string why;
    if (!privateFolder(cache, why)) {
        error += "; " + why;
        return {};
    }
    std::string name = temporaryFolder() + "/quorvan-" + std::to_string(::getuid()) + "-XXXXXX";
    if (!::mkdtemp(name.data())) {
        error += "; " + name + ": " + std::strerror(errno);
        return {};
    }
    const std::string draft = record + ".new";
    const std::string line = name + "\n";
    const int fd = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    const bool written = fd >= 0 && ::write(fd, line.data(), line.size()) == ssize_t(line.size());
    if (fd >= 0)
        ::close(fd);
    if (!written || ::rename(draft.c_str(), record.c_str()) != 0) {
        error += "; " + record + ": " + std::strerror(errno);
        ::unlink(draft.c_str());
        ::rmdir(name.c_str());
        return {};
    }
    return name;
}

} // namespace

std::string socket_path(bool create, std::string &error)
{
    std::string path;
    if (const char *named = std::getenv("QUORVAN_NFSDK_SOCKET"); named && *named) {
        path = named;
    } else if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        path = std::string(runtime) + "/quorvan-nfsdk.sock";
    } else {
        // The folder of a fixed name in the shared temporary directory, unless another user made
        // it first: then the one the client made in its stead, whose name only this user knows.
        std::string folder = temporaryFolder() + "/quorvan-" + std::to_string(::getuid());
        const bool made = !create || ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
        if (!made)
            error = folder + ": " + std::strerror(errno);
        if (!made || !privateFolder(folder, error)) {
            std::string other = recordedFolder();
            if (other.empty() && create)
                other = madeFolder(error);
            if (other.empty())
                return {};
            error.clear();
            folder = other;
        }
        return folder + "/nfsdk.sock";
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (!privateFolder(folder, error))
        return {};
    return path;
}

namespace {

// Writes into a buffer of known room; past the room it only counts.
struct Writer {
    std::uint8_t *out;
    std::size_t room;
    std::size_t size = 0;
    void bytes(const void *data, std::size_t length)
    {
        if (size + length <= room)
            std::memcpy(out + size, data, length);
        size += length;
    }
    template <class T>
    void put(const T &value)
    {
        bytes(&value, sizeof value);
    }
};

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

void write(Writer &out, const Message &message)
{
    Header header = message.header;
    out.put(header);
    switch (message.header.type) {
    case Connect:
        out.put(message.id);
        out.bytes(message.local, AddressSize);
        out.bytes(message.remote, AddressSize);
        break;
    case UdpCreated:
        out.put(message.id);
        out.bytes(message.local, AddressSize);
        break;
    case UdpSend:
    case UdpReceive:
        out.put(message.id);
        out.bytes(message.remote, AddressSize);
        out.bytes(message.payload.data(), message.payload.size());
        break;
    case UdpClosed: out.put(message.id); break;
    case ConnectVerdict:
        out.put(message.verdict);
        out.put(message.flags);
        out.put(message.flow);
        out.bytes(message.remote, AddressSize);
        break;
    case SendVerdict:
        out.put(message.verdict);
        out.put(message.flags);
        out.put(message.flow);
        break;
    case ReceiveVerdict:
        out.put(message.verdict);
        out.bytes(message.payload.data(), message.payload.size());
        break;
    case Hello:
        out.put(message.version);
        if (message.flags != 0)
            out.put(message.flags);
        break;
    case Packet:
        out.put(message.flags);
        out.bytes(message.local, AddressSize);
        out.bytes(message.remote, AddressSize);
        out.bytes(message.payload.data(), message.payload.size());
        break;
    case HelloReply:
        out.put(message.version);
        out.put(message.token);
        out.bytes(message.local, AddressSize);
        out.bytes(message.remote, AddressSize);
        break;
    case UdpReceiveBatch:
    case UdpSendBatch:
        out.put(message.id);
        out.put(message.count);
        out.bytes(message.payload.data(), message.payload.size());
        break;
    case ReceiveVerdicts:
    case SendVerdicts:
        out.put(message.count);
        out.bytes(message.payload.data(), message.payload.size());
        break;
    case VerdictsNext:
    default: break;
    }
    header.length = static_cast<std::uint32_t>(out.size - HeaderSize);
    if (out.size <= out.room)
        std::memcpy(out.out, &header, sizeof header);
}

} // namespace

std::vector<std::uint8_t> encode(const Message &message)
{
    Writer counter{nullptr, 0};
    write(counter, message);
    std::vector<std::uint8_t> out(counter.size);
    Writer writer{out.data(), out.size()};
    write(writer, message);
    return out;
}

std::size_t encodeInto(const Message &message, std::uint8_t *out)
{
    Writer writer{out, LaneMessageSize};
    write(writer, message);
    return writer.size <= writer.room ? writer.size : 0;
}

bool decode(const Header &header, const std::uint8_t *body, std::size_t length, Message &message)
{
    const std::uint8_t *p = body;
    const std::uint8_t *end = body + length;
    // The payload's room is kept: a reader that decodes into the same message allocates once.
    std::string payload = std::move(message.payload);
    payload.clear();
    message = Message();
    message.payload = std::move(payload);
    message.header = header;
    bool ok = false;
    switch (header.type) {
    case Connect:
        ok = take(p, end, message.id) && takeAddress(p, end, message.local) && takeAddress(p, end, message.remote)
             && p == end;
        break;
    case UdpCreated: ok = take(p, end, message.id) && takeAddress(p, end, message.local) && p == end; break;
    case UdpSend:
    case UdpReceive:
        ok = take(p, end, message.id) && takeAddress(p, end, message.remote);
        if (ok)
            message.payload.assign(reinterpret_cast<const char *>(p), std::size_t(end - p));
        break;
    case UdpClosed: ok = take(p, end, message.id) && p == end; break;
    case ConnectVerdict:
        ok = take(p, end, message.verdict) && take(p, end, message.flags) && take(p, end, message.flow)
             && takeAddress(p, end, message.remote) && p == end;
        break;
    case SendVerdict:
        ok = take(p, end, message.verdict) && take(p, end, message.flags) && take(p, end, message.flow) && p == end;
        break;
    case ReceiveVerdict:
        ok = take(p, end, message.verdict);
        if (ok)
            message.payload.assign(reinterpret_cast<const char *>(p), std::size_t(end - p));
        break;
    case Hello:
        // Flags are written only when there are some, so that a message reads back as it was.
        ok = take(p, end, message.version)
             && (p == end || (take(p, end, message.flags) && message.flags != 0 && p == end));
        break;
    case Packet:
        ok = take(p, end, message.flags) && takeAddress(p, end, message.local) && takeAddress(p, end, message.remote);
        if (ok)
            message.payload.assign(reinterpret_cast<const char *>(p), std::size_t(end - p));
        break;
    case HelloReply:
        ok = take(p, end, message.version) && take(p, end, message.token) && takeAddress(p, end, message.local)
             && takeAddress(p, end, message.remote) && p == end;
        break;
    case UdpReceiveBatch:
    case UdpSendBatch:
    case ReceiveVerdicts:
    case SendVerdicts: {
        const bool request = header.type == UdpReceiveBatch || header.type == UdpSendBatch;
        ok = (!request || take(p, end, message.id)) && take(p, end, message.count);
        if (!ok)
            break;
        message.payload.assign(reinterpret_cast<const char *>(p), std::size_t(end - p));
        // The entries must fill the body exactly, as many as it says.
        std::size_t offset = 0;
        BatchEntry entry;
        std::uint32_t entries = 0;
        while (entries <= message.count && nextEntry(message, offset, entry))
            ++entries;
        ok = entries == message.count && offset == message.payload.size();
        break;
    }
    case VerdictsNext: ok = p == end; break;
    default: break;
    }
    return ok;
}

bool nextEntry(const Message &batch, std::size_t &offset, BatchEntry &entry)
{
    const auto *start = reinterpret_cast<const std::uint8_t *>(batch.payload.data());
    const std::uint8_t *p = start + offset;
    const std::uint8_t *end = start + batch.payload.size();
    if (p >= end)
        return false;
    entry = BatchEntry();
    switch (batch.header.type) {
    case UdpReceiveBatch:
    case UdpSendBatch:
        if (std::size_t(end - p) < AddressSize)
            return false;
        entry.remote = p;
        p += AddressSize;
        if (!take(p, end, entry.length))
            return false;
        break;
    case ReceiveVerdicts:
        if (!take(p, end, entry.verdict) || !take(p, end, entry.length))
            return false;
        break;
    case SendVerdicts:
        if (!take(p, end, entry.verdict) || !take(p, end, entry.flags) || !take(p, end, entry.flow))
            return false;
        offset = std::size_t(p - start);
        return true;
    default: return false;
    }
    if (std::size_t(end - p) < entry.length)
        return false;
    entry.data = reinterpret_cast<const char *>(p);
    offset = std::size_t(p - start) + entry.length;
    return true;
}

void appendReceiveVerdict(std::string &payload, std::uint32_t verdict, const char *data, std::size_t length)
{
    // The entry's head in one append: the client writes one for every datagram it is shown,
    // and most have no bytes after it.
    const std::uint32_t size = static_cast<std::uint32_t>(length);
    char head[8];
    std::memcpy(head, &verdict, sizeof verdict);
    std::memcpy(head + sizeof verdict, &size, sizeof size);
    payload.append(head, sizeof head);
    if (length > 0)
        payload.append(data, length);
}

void appendSendVerdict(std::string &payload, std::uint32_t verdict, std::uint32_t flags, std::uint32_t flow)
{
    for (const std::uint32_t field : {verdict, flags, flow})
        payload.append(reinterpret_cast<const char *>(&field), sizeof field);
}

BatchWriter::BatchWriter(std::uint8_t *out, std::uint32_t type, std::uint64_t sequence, std::uint64_t id)
    : out_(out), headSize_(64 - reinterpret_cast<std::uintptr_t>(out) % 64), header_{type, 0, sequence},
      size_(HeaderSize + BatchHeadSize)
{
    put(HeaderSize, &id, sizeof id);
}

void BatchWriter::put(std::size_t at, const void *data, std::size_t length)
{
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    if (at < headSize_) {
        const std::size_t n = std::min(length, headSize_ - at);
        std::memcpy(head_ + at, bytes, n);
        at += n;
        bytes += n;
        length -= n;
    }
    if (length > 0)
        std::memcpy(out_ + at, bytes, length);
}

bool BatchWriter::add(const std::uint8_t *remote, const iovec *parts, std::size_t partCount, std::size_t length)
{
    if (size_ + BatchEntryOverhead + length > LaneMessageSize)
        return false;
    // The entry's head in one piece: copies of a size known here cost no call.
    std::uint8_t head[BatchEntryOverhead];
    std::memcpy(head, remote, AddressSize);
    const std::uint32_t size = static_cast<std::uint32_t>(length);
    std::memcpy(head + AddressSize, &size, sizeof size);
    put(size_, head, sizeof head);
    std::size_t at = size_ + BatchEntryOverhead;
    for (std::size_t i = 0; i < partCount && at < size_ + BatchEntryOverhead + length; ++i) {
        const std::size_t n = std::min(parts[i].iov_len, size_ + BatchEntryOverhead + length - at);
        put(at, parts[i].iov_base, n);
        at += n;
    }
    size_ += BatchEntryOverhead + length;
    ++count_;
    return true;
}

std::size_t BatchWriter::finish()
{
    header_.length = static_cast<std::uint32_t>(size_ - HeaderSize);
    put(0, &header_, sizeof header_);
    put(HeaderSize + 8, &count_, sizeof count_);
    std::memcpy(out_, head_, std::min(headSize_, size_));
    return size_;
}

} // namespace nfpreload
