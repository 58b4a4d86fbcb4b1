#include "../connectiontables.h"
#include "../lasterror.h"
#include "../ownedpeers.h"
#include "../scenario.h"
#include "procnetlines.h"

#include <QHostAddress>
#include <QJsonObject>

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <unordered_map>

namespace platform {
namespace {

using procnet::SocketLine;

ConnectionTables::TcpState stateOf(std::uint8_t kernelState)
{
    using S = ConnectionTables::TcpState;
    switch (kernelState) {
    case 1: return S::Established;
    case 2: return S::SynSent;
    case 3: return S::SynReceived;
    case 4: return S::FinWait1;
    case 5: return S::FinWait2;
    case 6: return S::TimeWait;
    case 7: return S::Closed;
    case 8: return S::CloseWait;
    case 9: return S::LastAck;
    case 10: return S::Listen;
    case 11: return S::Closing;
    default: return S::Closed;
    }
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

class Dir {
public:
    explicit Dir(DIR *dir) : dir_(dir) {}
    ~Dir()
    {
        if (dir_)
            ::closedir(dir_);
    }
    Dir(const Dir &) = delete;
    Dir &operator=(const Dir &) = delete;
    DIR *get() const { return dir_; }

private:
    DIR *dir_;
};

// The whole of a small /proc file; /proc files report no size, so they are read to the end.
std::optional<std::string> readWhole(const char *path, int *error)
{
    Fd fd(::open(path, O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        *error = errno;
        return std::nullopt;
    }
    std::string text;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return std::nullopt;
        }
        if (n == 0)
            break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    return text;
}

bool isPid(const char *name)
{
    if (!*name)
        return false;
    for (const char *c = name; *c; ++c) {
        if (*c < '0' || *c > '9')
            return false;
    }
    return true;
}

// Takes the owners of the given socket inodes from the descriptors of process `pid`, counting
// down `missing`.
void takeOwners(std::uint32_t pid, const char *fdPath, std::unordered_map<std::uint64_t, std::uint32_t> &owners,
                std::size_t &missing)
{
    Dir fds(::opendir(fdPath));
    if (!fds.get())
        return;
    while (missing > 0) {
        const dirent *fd = ::readdir(fds.get());
        if (!fd)
            break;
        if (fd->d_name[0] == '.')
            continue;
        char link[64];
        const ssize_t n = ::readlinkat(::dirfd(fds.get()), fd->d_name, link, sizeof link);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof link)
            continue;
        const auto inode = procnet::parseSocketLink(std::string_view(link, static_cast<std::size_t>(n)));
        if (!inode)
            continue;
        const auto owner = owners.find(*inode);
        if (owner != owners.end() && owner->second == 0) {
            owner->second = pid;
            --missing;
        }
    }
}

// Finds the processes that hold the given socket inodes, walking every process's descriptors
// once and stopping as soon as all are found. Processes we may not look at are skipped. The
// client's own descriptors come first: its relay and its services hold many of the sockets, and
// /proc lists the machine's older processes before it.
void findOwners(std::unordered_map<std::uint64_t, std::uint32_t> &owners)
{
    std::size_t missing = owners.size();
    if (missing == 0)
        return;
    const auto self = static_cast<std::uint32_t>(::getpid());
    const std::string selfPath = "/proc/" + std::to_string(self) + "/fd";
    takeOwners(self, selfPath.c_str(), owners, missing);
    if (missing == 0)
        return;
    Dir proc(::opendir("/proc"));
    if (!proc.get())
        return;
    while (missing > 0) {
        const dirent *process = ::readdir(proc.get());
        if (!process)
            break;
        if (!isPid(process->d_name))
            continue;
        const auto pid = static_cast<std::uint32_t>(std::strtoul(process->d_name, nullptr, 10));
        if (pid == self)
            continue;
        const std::string fdPath = std::string("/proc/") + process->d_name + "/fd";
        takeOwners(pid, fdPath.c_str(), owners, missing);
    }
}

class LinuxConnectionTables final : public ConnectionTables {
public:
    std::optional<std::vector<Row>> read(Protocol protocol, Family family) override
    {
        const bool tcp = protocol == Protocol::Tcp;
        std::vector<SocketLine> lines;
        std::vector<Family> families;
        // IPv4 sockets first, then the IPv6 ones that carry IPv4, as one IPv4 table.
        if (family == Family::IPv4 && !collect(tcp ? "/proc/net/tcp" : "/proc/net/udp", false, true, lines))
            return std::nullopt;
        if (!collect(tcp ? "/proc/net/tcp6" : "/proc/net/udp6", true, family == Family::IPv4, lines))
            return std::nullopt;

        std::unordered_map<std::uint64_t, std::uint32_t> owners;
        for (const SocketLine &line : lines) {
            if (line.inode != 0)
                owners.emplace(line.inode, 0);
        }
        findOwners(owners);

        std::vector<Row> rows;
        rows.reserve(lines.size());
        for (const SocketLine &line : lines) {
            Row row;
            row.family = family;
            if (family == Family::IPv4 && procnet::isV4Mapped(line.localAddress)) {
                std::memcpy(row.localAddress.data(), line.localAddress.data() + 12, 4);
                std::memcpy(row.remoteAddress.data(), line.remoteAddress.data() + 12, 4);
            } else {
                row.localAddress = line.localAddress;
                row.remoteAddress = line.remoteAddress;
            }
            row.localPort = line.localPort;
            row.remotePort = line.remotePort;
            row.state = tcp ? stateOf(line.state) : TcpState::Closed;
            if (line.inode != 0)
                row.pid = owners[line.inode];
            rows.push_back(row);
        }
        return rows;
    }

    OwnerName ownerName(std::uint32_t pid) override
    {
        const std::string path = "/proc/" + std::to_string(pid) + "/exe";
        char target[4096];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0) {
            const int error = errno;
            setLastError(fromErrno(error));
            OwnerName answer;
            if (error == EACCES || error == EPERM)
                answer.status = OwnerName::Status::Denied;
            return answer;
        }
        std::string file(target, static_cast<std::size_t>(n));
        // A program replaced on disk while it runs still names its old file.
        constexpr std::string_view deleted = " (deleted)";
        if (file.size() > deleted.size() && file.compare(file.size() - deleted.size(), deleted.size(), deleted) == 0)
            file.resize(file.size() - deleted.size());
        const std::size_t slash = file.rfind('/');
        if (slash != std::string::npos)
            file.erase(0, slash + 1);
        OwnerName answer;
        answer.status = OwnerName::Status::Found;
        answer.fileName = QFile::decodeName(QByteArray::fromStdString(file)).toStdWString();
        return answer;
    }

    std::optional<std::uint64_t> startTime(std::uint32_t pid) override
    {
        const std::string path = "/proc/" + std::to_string(pid) + "/stat";
        int error = 0;
        const auto text = readWhole(path.c_str(), &error);
        if (!text) {
            setLastError(fromErrno(error));
            return std::nullopt;
        }
        const auto start = procnet::parseStatStartTime(*text);
        if (!start)
            setLastError(ErrorInvalidData);
        return start;
    }

    std::uint32_t deleteTcpEntry(const Row &row) override
    {
        // A relayed game's connection ends at the relay's own socket: resetting that end needs
        // no right over the game, and the relay closes the engine's side with it.
        if (resetThroughOwnedPeer(row)) {
            setLastError(ErrorSuccess);
            return ErrorSuccess;
        }
        // Resetting sockets of the user's other programs would disturb this machine: only the
        // client's own sockets and those of the programs it started are reset for real; any
        // other reset is recorded (in the scenario's journal) and reported as done.
        if (!isSelfOrDescendant(row.pid)) {
            if (const Scenario *scenario = Scenario::current()) {
                QJsonObject entry;
                entry.insert(QStringLiteral("deleteTcpEntry"), QStringLiteral("%1:%2 %3:%4 pid %5")
                                                                   .arg(addressText(row.localAddress, row.family))
                                                                   .arg(row.localPort)
                                                                   .arg(addressText(row.remoteAddress, row.family))
                                                                   .arg(row.remotePort)
                                                                   .arg(row.pid));
                scenario->record(entry);
            }
            setLastError(ErrorSuccess);
            return ErrorSuccess;
        }
        int error = destroy(row, false);
        // An IPv6 socket that carries IPv4 is listed as IPv4 but may only be found as IPv6.
        if (error == ENOENT && row.family == Family::IPv4)
            error = destroy(row, true);
        const std::uint32_t code = error == 0 ? ErrorSuccess : fromErrno(error);
        setLastError(code);
        return code;
    }

private:
    // Appends the well-formed lines of one table. A missing IPv6 table means a system without
    // IPv6: no sockets rather than a failure.
    static bool collect(const char *path, bool ipv6, bool wantV4Mapped, std::vector<SocketLine> &lines)
    {
        int error = 0;
        const auto text = readWhole(path, &error);
        if (!text) {
            if (ipv6 && error == ENOENT)
                return true;
            setLastError(fromErrno(error));
            return false;
        }
        std::string_view rest(*text);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            const auto parsed = procnet::parseSocketLine(line, ipv6);
            if (!parsed)
                continue;
            if (ipv6 && procnet::isV4Mapped(parsed->localAddress) != wantV4Mapped)
                continue;
            lines.push_back(*parsed);
        }
        return true;
    }

    static QString addressText(const std::array<std::uint8_t, 16> &address, Family family)
    {
        if (family == Family::IPv6)
            return QHostAddress(address.data()).toString();
        return QHostAddress((quint32(address[0]) << 24) | (quint32(address[1]) << 16) | (quint32(address[2]) << 8)
                            | quint32(address[3]))
            .toString();
    }

    // Walks the parents of pid up to the first process.
    static bool isSelfOrDescendant(std::uint32_t pid)
    {
        const auto self = static_cast<std::uint32_t>(::getpid());
        for (int depth = 0; pid > 1 && depth < 64; ++depth) {
            if (pid == self)
                return true;
            const std::string path = "/proc/" + std::to_string(pid) + "/stat";
            int error = 0;
            const auto text = readWhole(path.c_str(), &error);
            if (!text)
                return false;
            // "pid (name) state ppid ...": the name may hold blanks and parentheses.
            const std::size_t close = text->rfind(')');
            if (close == std::string::npos || close + 4 > text->size())
                return false;
            const std::size_t ppidStart = text->find(' ', close + 2);
            if (ppidStart == std::string::npos)
                return false;
            char *end = nullptr;
            const unsigned long parent = std::strtoul(text->c_str() + ppidStart + 1, &end, 10);
            if (end == text->c_str() + ppidStart + 1)
                return false;
            pid = static_cast<std::uint32_t>(parent);
        }
        return false;
    }

    // One SOCK_DESTROY request; 0 or the errno the kernel answered.
    static int destroy(const Row &row, bool asV4Mapped)
    {
        Fd fd(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
        if (fd.get() < 0)
            return errno;
        timeval timeout{1, 0};
        ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

        struct {
            nlmsghdr header;
            inet_diag_req_v2 request;
        } message{};
        message.header.nlmsg_len = sizeof message;
        message.header.nlmsg_type = SOCK_DESTROY;
        message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK;
        message.header.nlmsg_seq = 1;
        inet_diag_req_v2 &request = message.request;
        request.sdiag_protocol = IPPROTO_TCP;
        request.idiag_states = ~0u;
        request.id.idiag_sport = htons(row.localPort);
        request.id.idiag_dport = htons(row.remotePort);
        request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
        request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
        if (row.family == Family::IPv6) {
            request.sdiag_family = AF_INET6;
            std::memcpy(request.id.idiag_src, row.localAddress.data(), 16);
            std::memcpy(request.id.idiag_dst, row.remoteAddress.data(), 16);
        } else if (asV4Mapped) {
            request.sdiag_family = AF_INET6;
            auto *src = reinterpret_cast<std::uint8_t *>(request.id.idiag_src);
            auto *dst = reinterpret_cast<std::uint8_t *>(request.id.idiag_dst);
            src[10] = src[11] = dst[10] = dst[11] = 0xFF;
            std::memcpy(src + 12, row.localAddress.data(), 4);
            std::memcpy(dst + 12, row.remoteAddress.data(), 4);
        } else {
            request.sdiag_family = AF_INET;
            std::memcpy(request.id.idiag_src, row.localAddress.data(), 4);
            std::memcpy(request.id.idiag_dst, row.remoteAddress.data(), 4);
        }

        sockaddr_nl kernel{};
        kernel.nl_family = AF_NETLINK;
        if (::sendto(fd.get(), &message, sizeof message, 0, reinterpret_cast<sockaddr *>(&kernel), sizeof kernel) < 0)
            return errno;
        alignas(nlmsghdr) char answer[1024];
        for (;;) {
            const ssize_t n = ::recv(fd.get(), answer, sizeof answer, 0);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno == EAGAIN ? ETIMEDOUT : errno;
            }
            int left = static_cast<int>(n);
            for (auto *h = reinterpret_cast<nlmsghdr *>(answer); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
                if (h->nlmsg_type == NLMSG_ERROR) {
                    if (h->nlmsg_len < NLMSG_LENGTH(sizeof(nlmsgerr)))
                        return EPROTO;
                    return -static_cast<const nlmsgerr *>(NLMSG_DATA(h))->error;
                }
                if (h->nlmsg_type == NLMSG_DONE)
                    return 0;
            }
        }
    }
};

} // namespace

std::shared_ptr<ConnectionTables> DefaultBacking<ConnectionTables>::create()
{
    return std::make_shared<LinuxConnectionTables>();
}

} // namespace platform
