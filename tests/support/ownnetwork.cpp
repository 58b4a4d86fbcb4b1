/*
 * Moves the test process into a network namespace of its own and remembers both the outcome and
 * the namespace it left, so that tests can ask for them later. The outcome lives in function-local
 * statics that the entering call overwrites and the query functions read. A separate probe forks a
 * child to find out whether another user's identity can be taken on, leaving the test process's
 * own identity untouched.
 */
#include "ownnetwork.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <grp.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::optional<std::string> &refusal()
{
    static std::optional<std::string> reason = std::string("not tried");
    return reason;
}

bool writeFile(const char *path, const std::string &text)
{
    std::ofstream file(path);
    file << text;
    // Closing flushes the buffered text, so a write the kernel refuses shows up in good() only
    // after this.
    file.close();
    return file.good();
}

std::optional<std::string> enter()
{
    // Both ids are read before unshare: inside a new user namespace they read as the overflow id
    // until the maps are written.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    // CLONE_NEWUSER is refused to a process with more than one thread, and CLONE_NEWNET moves only
    // the calling thread, so this has to run before any thread starts.
    if (::unshare(uid == 0 ? CLONE_NEWNET : (CLONE_NEWUSER | CLONE_NEWNET)) != 0)
        return std::string(uid == 0 ? "the kernel refuses a new network namespace: "
                                    : "the kernel refuses a new user and network namespace: ")
               + std::strerror(errno);
    // The same user inside: files, the capture socket's peers and the programs the test starts
    // all stay this user's.
    if (uid != 0
        && (!writeFile("/proc/self/setgroups", "deny")
            || !writeFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1")
            || !writeFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1")))
        return std::string("cannot map the user into the new user namespace");
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return std::string("socket: ") + std::strerror(errno);
    // The flags are read first because SIOCSIFFLAGS replaces the whole set. Errors are collected
    // rather than returned at once, so that the socket is closed on each path.
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    std::optional<std::string> error;
    if (::ioctl(socket, SIOCGIFFLAGS, &request) != 0)
        error = std::string("SIOCGIFFLAGS lo: ") + std::strerror(errno);
    request.ifr_flags |= IFF_UP | IFF_RUNNING;
    if (!error && ::ioctl(socket, SIOCSIFFLAGS, &request) != 0)
        error = std::string("cannot bring lo up: ") + std::strerror(errno);
    ::close(socket);
    if (error)
        return error;
    // A new network namespace lets no group open ICMP echo sockets: the diagnostics' pings do,
    // as they may on the machine.
    writeFile("/proc/sys/net/ipv4/ping_group_range", std::to_string(gid) + " " + std::to_string(gid));
    return std::nullopt;
}

std::string &before()
{
    static std::string network;
    return network;
}

} // namespace

std::string currentNetwork()
{
    char link[64];
    // readlink adds no terminating zero, so the string is built from the returned length; a
    // failure gives an empty string.
    const ssize_t length = ::readlink("/proc/self/ns/net", link, sizeof link);
    return std::string(link, length > 0 ? std::size_t(length) : 0);
}

std::string networkBeforeOwn()
{
    return before();
}

std::optional<std::string> enterOwnNetwork()
{
    // Recorded before enter(), after which the old namespace can no longer be read from this link.
    before() = currentNetwork();
    refusal() = enter();
    if (refusal())
        std::fprintf(stderr,
                     "The test runs in the machine's own network (%s): the fixed loopback addresses it binds "
                     "may be taken there\n",
                     refusal()->c_str());
    return refusal();
}

const std::optional<std::string> &ownNetworkRefused()
{
    return refusal();
}

std::optional<std::string> anotherUserRefused()
{
    int told[2];
    if (::pipe2(told, O_CLOEXEC) != 0)
        return std::string("pipe2: ") + std::strerror(errno);
    const pid_t child = ::fork();
    if (child == 0) {
        // Only system calls here: the parent may have threads.
        int failed[2] = {0, 0};
        // Groups go first, then the gid, then the uid: once the uid is given up, the process may
        // no longer change the other two.
        if (::setgroups(0, nullptr) != 0)
            failed[0] = 1;
        else if (::setgid(65534) != 0)
            failed[0] = 2;
        else if (::setuid(65534) != 0)
            failed[0] = 3;
        // errno means something only when failed[0] is not 0; the parent ignores it otherwise.
        failed[1] = errno;
        (void)!::write(told[1], failed, sizeof failed);
        ::_exit(0);
    }
    // Saved because close() may overwrite errno. The parent has to close its write end, or its
    // read would never see the end of the pipe if the child died silently.
    const int forkError = errno;
    ::close(told[1]);
    int failed[2] = {-1, 0};
    const ssize_t got = child > 0 ? ::read(told[0], failed, sizeof failed) : -1;
    ::close(told[0]);
    if (child < 0)
        return std::string("fork: ") + std::strerror(forkError);
    ::waitpid(child, nullptr, 0);
    if (got != sizeof failed)
        return std::string("the child that tried ended without a word");
    // Indexed by the step number the child sent: {1, EPERM} becomes "setgroups(0): Operation not
    // permitted".
    static const char *const calls[] = {"", "setgroups(0)", "setgid(65534)", "setuid(65534)"};
    if (failed[0] == 0)
        return std::nullopt;
    return std::string(calls[failed[0]]) + ": " + std::strerror(failed[1]);
}
