#include "../lasterror.h"
#include "../processtable.h"
#include "../scenario.h"
#include "procnetlines.h"

#include <QJsonObject>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <string_view>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// Priority classes map onto nice values; the real-time class is only the strongest nice value,
// never a real-time scheduling policy, so a busy GUI thread cannot starve the machine.
int niceFor(std::uint32_t cls)
{
    switch (static_cast<PriorityClass>(cls)) {
    case PriorityClass::Idle: return 19;
    case PriorityClass::BelowNormal: return 10;
    case PriorityClass::Normal: return 0;
    case PriorityClass::AboveNormal: return -5;
    case PriorityClass::High: return -10;
    case PriorityClass::Realtime: return -20;
    }
    return 1000;
}

std::uint32_t classFor(int nice)
{
    if (nice >= 15)
        return static_cast<std::uint32_t>(PriorityClass::Idle);
    if (nice >= 5)
        return static_cast<std::uint32_t>(PriorityClass::BelowNormal);
    if (nice > -5)
        return static_cast<std::uint32_t>(PriorityClass::Normal);
    if (nice > -10)
        return static_cast<std::uint32_t>(PriorityClass::AboveNormal);
    if (nice > -20)
        return static_cast<std::uint32_t>(PriorityClass::High);
    return static_cast<std::uint32_t>(PriorityClass::Realtime);
}

// The target of /proc/<pid>/exe; empty when it cannot be read (a kernel thread, a process
// of another user without the right to look).
QString exeTarget(const char *pidDir)
{
    char path[64];
    std::snprintf(path, sizeof path, "%s/exe", pidDir);
    char target[4096];
    const ssize_t length = ::readlink(path, target, sizeof target);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof target))
        return {};
    return QString::fromUtf8(target, static_cast<int>(length));
}

// Called once per process for every snapshot: plain system calls, no Qt file objects.
std::wstring exeNameOf(const char *pidDir)
{
    const QString exe = exeTarget(pidDir);
    if (!exe.isEmpty())
        return exe.mid(exe.lastIndexOf(u'/') + 1).toStdWString();
    char path[64];
    std::snprintf(path, sizeof path, "%s/comm", pidDir);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char text[64];
    const ssize_t length = ::read(fd, text, sizeof text);
    ::close(fd);
    if (length <= 0)
        return {};
    const std::string_view name = procnet::parseComm(std::string_view(text, static_cast<std::size_t>(length)));
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toStdWString();
}

// The text of /proc/<pid>/stat, whose command name (another user's choice) may hold blanks
// and parentheses: the readers of procnetlines.h take it apart.
QByteArray statText(std::uint32_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    return stat.readAll();
}

std::string_view view(const QByteArray &text)
{
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

// A process is the client's own when it is the client or was started by it, directly or not.
bool isOwnProcess(std::uint32_t pid)
{
    const auto self = static_cast<std::uint32_t>(::getpid());
    for (int depth = 0; depth < 64 && pid > 1; ++depth) {
        if (pid == self)
            return true;
        const auto parent = procnet::parseStatParent(view(statText(pid)));
        if (!parent)
            return false;
        pid = *parent;
    }
    return false;
}

class LinuxProcessTable final : public ProcessTable {
public:
    std::uint32_t currentProcessId() override { return static_cast<std::uint32_t>(::getpid()); }

    std::optional<std::intptr_t> open(std::uint32_t pid, std::uint32_t) override
    {
        // A pidfd keeps naming this process even if the number is reused after it exits.
        const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0);
        if (fd < 0) {
            setLastError(fromErrno(errno));
            return std::nullopt;
        }
        std::lock_guard lock(mutex_);
        pids_[static_cast<std::intptr_t>(fd)] = pid;
        return static_cast<std::intptr_t>(fd);
    }

    void close(std::intptr_t handle) override
    {
        {
            std::lock_guard lock(mutex_);
            pids_.erase(handle);
        }
        ::close(static_cast<int>(handle));
    }

    std::uint32_t priorityClass(std::intptr_t handle) override
    {
        const auto pid = pidOf(handle);
        if (!pid)
            return 0;
        {
            std::lock_guard lock(mutex_);
            const auto it = ledger_.find(*pid);
            if (it != ledger_.end() && startTime(*pid) == it->second.first)
                return it->second.second;
        }
        errno = 0;
        const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(*pid));
        if (nice == -1 && errno != 0) {
            setLastError(fromErrno(errno));
            return 0;
        }
        return classFor(nice);
    }

    bool setPriorityClass(std::intptr_t handle, std::uint32_t cls) override
    {
        const auto pid = pidOf(handle);
        const int nice = niceFor(cls);
        if (!pid || nice == 1000) {
            setLastError(ErrorInvalidParameter);
            return false;
        }
        // Only the client's own processes really change: any other keeps its nice value, and
        // the class asked for goes to a ledger that later reads answer from.
        if (!isOwnProcess(*pid)) {
            const auto started = startTime(*pid);
            if (!started) {
                setLastError(ErrorInvalidParameter);
                return false;
            }
            std::lock_guard lock(mutex_);
            ledger_[*pid] = {*started, cls};
            if (const Scenario *scenario = Scenario::current()) {
                QJsonObject entry;
                entry.insert(QStringLiteral("priorityClass"),
                             QJsonObject{{QStringLiteral("pid"), static_cast<qint64>(*pid)},
                                         {QStringLiteral("class"), static_cast<qint64>(cls)}});
                scenario->record(entry);
            }
            return true;
        }
        if (::setpriority(PRIO_PROCESS, static_cast<id_t>(*pid), nice) != 0) {
            setLastError(fromErrno(errno));
            return false;
        }
        return true;
    }

    std::optional<std::vector<Entry>> snapshot() override
    {
        DIR *proc = ::opendir("/proc");
        if (!proc) {
            setLastError(fromErrno(errno));
            return std::nullopt;
        }
        std::vector<Entry> entries;
        while (const dirent *entry = ::readdir(proc)) {
            char *end = nullptr;
            const unsigned long pid = std::strtoul(entry->d_name, &end, 10);
            if (end == entry->d_name || *end != 0 || pid > 0xFFFFFFFFul)
                continue;
            char dir[32];
            std::snprintf(dir, sizeof dir, "/proc/%lu", pid);
            entries.push_back({static_cast<std::uint32_t>(pid), exeNameOf(dir)});
        }
        ::closedir(proc);
        return entries;
    }

    std::optional<std::wstring> fullImagePath(std::intptr_t handle, std::size_t capacity, std::size_t *needed) override
    {
        const auto pid = pidOf(handle);
        if (!pid)
            return std::nullopt;
        char dir[32];
        std::snprintf(dir, sizeof dir, "/proc/%u", *pid);
        const QString path = exeTarget(dir);
        if (path.isEmpty()) {
            setLastError(ErrorAccessDenied);
            return std::nullopt;
        }
        const std::wstring wide = path.toStdWString();
        if (wide.size() + 1 > capacity) {
            if (needed)
                *needed = wide.size() + 1;
            setLastError(ErrorInsufficientBuffer);
            return std::nullopt;
        }
        return wide;
    }

    std::optional<std::uint64_t> workingSet(std::intptr_t handle) override
    {
        const auto pid = pidOf(handle);
        if (!pid)
            return std::nullopt;
        // statm's second number is the resident set (VmRSS) in pages, and cheaper to read
        // than status.
        char path[40];
        std::snprintf(path, sizeof path, "/proc/%u/statm", *pid);
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            setLastError(fromErrno(errno));
            return std::nullopt;
        }
        char text[128];
        const ssize_t length = ::read(fd, text, sizeof text);
        ::close(fd);
        if (length <= 0) {
            setLastError(ErrorAccessDenied);
            return std::nullopt;
        }
        const auto resident = procnet::parseStatmResident(std::string_view(text, static_cast<std::size_t>(length)));
        static const long page = ::sysconf(_SC_PAGESIZE);
        if (!resident || *resident > std::numeric_limits<std::uint64_t>::max() / static_cast<std::uint64_t>(page)) {
            setLastError(ErrorInvalidData);
            return std::nullopt;
        }
        return *resident * static_cast<std::uint64_t>(page);
    }

    bool emptyWorkingSet(std::intptr_t handle) override
    {
        // Trimming another process's memory has no counterpart here: the request is recorded.
        const auto pid = pidOf(handle);
        if (!pid)
            return false;
        if (const Scenario *scenario = Scenario::current()) {
            QJsonObject entry;
            entry.insert(QStringLiteral("emptyWorkingSet"), static_cast<qint64>(*pid));
            scenario->record(entry);
        }
        return true;
    }

    std::optional<std::uint64_t> startTime(std::uint32_t pid) override
    {
        const auto started = procnet::parseStatStartTime(view(statText(pid)));
        if (!started)
            setLastError(ErrorInvalidParameter);
        return started;
    }

    PrivilegeResult enablePrivilege(const std::wstring &name, bool enable) override
    {
        // The memory cleaner's two privileges guard calls that are only recorded here.
        if (name == L"SeIncreaseQuotaPrivilege" || name == L"SeProfileSingleProcessPrivilege")
            return PrivilegeResult::Adjusted;
        (void)enable;
        // Privileges of a token map to capabilities here, and root holds all of them.
        if (::geteuid() == 0)
            return PrivilegeResult::Adjusted;
        setLastError(ErrorNotAllAssigned);
        return PrivilegeResult::NotAllAssigned;
    }

    bool shellExecute(const std::wstring &verb, const std::wstring &path,
                      const std::optional<std::wstring> &parameters) override
    {
        const QStringList args =
            parameters ? QProcess::splitCommand(QString::fromStdWString(*parameters)) : QStringList{};
        QString program = QString::fromStdWString(path);
        QStringList finalArgs = args;
        if (verb == L"runas" && ::geteuid() != 0) {
            finalArgs.prepend(program);
            program = QStringLiteral("pkexec");
        }
        if (!QProcess::startDetached(program, finalArgs)) {
            setLastError(fromErrno(ENOENT));
            return false;
        }
        return true;
    }

private:
    std::optional<std::uint32_t> pidOf(std::intptr_t handle)
    {
        std::lock_guard lock(mutex_);
        const auto it = pids_.find(handle);
        if (it == pids_.end()) {
            setLastError(ErrorInvalidParameter);
            return std::nullopt;
        }
        return it->second;
    }

    std::mutex mutex_;
    std::unordered_map<std::intptr_t, std::uint32_t> pids_;
    // Priority classes of other processes by pid, with the start time they were set for.
    std::unordered_map<std::uint32_t, std::pair<std::uint64_t, std::uint32_t>> ledger_;
};

} // namespace

std::shared_ptr<ProcessTable> DefaultBacking<ProcessTable>::create()
{
    return std::make_shared<LinuxProcessTable>();
}

} // namespace platform
