#include "../lasterror.h"
#include "../namedmutexes.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A named mutex is an flock on a file named after it. "Global\" names are machine-wide and
// live in the system lock directory; any other name is per user. QUORVAN_LOCK_DIR moves both,
// so that parallel test runs and developer builds do not exclude each other.
std::string lockDirectory(bool global)
{
    if (const char *dir = std::getenv("QUORVAN_LOCK_DIR"); dir && *dir)
        return dir;
    if (global) {
        if (::access("/run/lock", W_OK) == 0)
            return "/run/lock";
        return "/tmp";
    }
    if (const char *dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir)
        return dir;
    return "/tmp";
}

std::string fileNameFor(const std::wstring &name)
{
    static const std::wstring globalPrefix = L"Global\\";
    static const std::wstring localPrefix = L"Local\\";
    std::wstring bare = name;
    bool global = false;
    if (bare.rfind(globalPrefix, 0) == 0) {
        bare.erase(0, globalPrefix.size());
        global = true;
    } else if (bare.rfind(localPrefix, 0) == 0) {
        bare.erase(0, localPrefix.size());
    }
    std::string file = "quorvan-mutex-";
    for (wchar_t c : bare) {
        const bool plain = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'-'
                           || c == L'_' || c == L'.';
        file += plain ? static_cast<char>(c) : '_';
    }
    return lockDirectory(global) + "/" + file + ".lock";
}

class LinuxNamedMutexes final : public NamedMutexes {
public:
    std::optional<Created> create(const std::wstring &name) override
    {
        const std::string path = fileNameFor(name);
        // O_NOFOLLOW: the lock directory may be shared, so never follow a planted link.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            setLastError(fromErrno(errno));
            return std::nullopt;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            setLastError(ErrorSuccess);
            return Created{fd, false};
        }
        if (errno == EWOULDBLOCK) {
            setLastError(ErrorAlreadyExists);
            return Created{fd, true};
        }
        setLastError(fromErrno(errno));
        ::close(fd);
        return std::nullopt;
    }

    void release(std::intptr_t handle) override { ::flock(static_cast<int>(handle), LOCK_UN); }

    void close(std::intptr_t handle) override { ::close(static_cast<int>(handle)); }

    // A lock file outlives its holder, so only a held lock counts.
    bool exists(const std::wstring &name) override
    {
        const int fd = ::open(fileNameFor(name).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return false;
        const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }
};

} // namespace

std::shared_ptr<NamedMutexes> DefaultBacking<NamedMutexes>::create()
{
    return std::make_shared<LinuxNamedMutexes>();
}

} // namespace platform
