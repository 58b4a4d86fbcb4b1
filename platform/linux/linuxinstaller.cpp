/*
 * Handles a downloaded installer from its private folder to its launch. The caller makes the
 * folder, opens the file, reads it and starts it through one descriptor, so what runs is the file
 * that was read, whatever its path names by then. Launching goes through two forks and a pipe that
 * carries an exec failure back. When a scenario is active, the backing is wrapped so that starts
 * are recorded.
 */
#include "../emulated/recordinginstaller.h"
#include "../installer.h"
#include "../lasterror.h"
#include "../scenario.h"
#include "posixio.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable; fexecve below passes it on as the
// environment.
extern char **environ;

namespace platform {
namespace {

std::string narrow(const std::wstring &text)
{
    return QString::fromStdWString(text).toStdString();
}

class LinuxInstaller final : public Installer {
public:
    std::optional<std::wstring> makePrivateDirectory(const std::wstring &parent) override
    {
        // mkdtemp makes a new folder with mode 0700 and never returns one that existed.
        std::string pattern = narrow(parent) + "/quorvan-update-XXXXXX";
        // mkdtemp replaces the X characters in place, so afterwards pattern holds the real folder
        // name.
        if (!::mkdtemp(pattern.data())) {
            setLastError(fromErrno(errno));
            return std::nullopt;
        }
        return QString::fromStdString(pattern).toStdWString();
    }

    std::optional<std::intptr_t> open(const std::wstring &path) override
    {
        const int fd = ::open(narrow(path).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            setLastError(fromErrno(errno));
            return std::nullopt;
        }
        struct stat info {};
        // The checks look at the open descriptor, not the path, so the file cannot be swapped
        // between check and use. Only a regular file owned by the effective user passes.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            ::close(fd);
            setLastError(ErrorAccessDenied);
            return std::nullopt;
        }
        return fd;
    }

    std::int64_t read(std::intptr_t file, std::int64_t offset, void *buffer, std::int64_t size) override
    {
        // pread takes its own offset and leaves the descriptor's position alone. It may return
        // fewer bytes than requested, and 0 means the end of the file.
        const ssize_t got =
            posixio::retryOnEintr([&] { return ::pread(int(file), buffer, size_t(size), off_t(offset)); });
        if (got < 0)
            setLastError(fromErrno(errno));
        return got;
    }

    bool start(std::intptr_t file, const std::wstring &path, const std::vector<std::wstring> &arguments) override
    {
        const int fd = int(file);
        // Gives the owner the execute right that the exec needs and removes all rights of group
        // and others.
        if (::fchmod(fd, S_IRWXU) != 0) {
            setLastError(fromErrno(errno));
            return false;
        }
        // Everything the children use is made before fork: after it only async-signal-safe
        // calls are allowed.
        std::vector<std::string> words{narrow(path)};
        for (const auto &argument : arguments)
            words.push_back(narrow(argument));
        // argv points into the strings of words, so it is filled only once words has stopped
        // growing; a reallocation would leave the pointers dangling.
        std::vector<char *> argv;
        for (auto &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        int report[2];
        // Close-on-exec is what makes a successful exec shut the write end.
        if (::pipe2(report, O_CLOEXEC) != 0) {
            setLastError(fromErrno(errno));
            return false;
        }
        const pid_t child = ::fork();
        if (child < 0) {
            setLastError(fromErrno(errno));
            ::close(report[0]);
            ::close(report[1]);
            return false;
        }
        if (child == 0) {
            // The middle process only makes the installer an orphan, so that it outlives us.
            ::close(report[0]);
            if (::fork() == 0) {
                ::setsid();
                ::fexecve(fd, argv.data(), environ);
                // Saved at once, because the write may change errno.
                const int error = errno;
                [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
                ::_exit(127);
            }
            ::_exit(0);
        }
        ::close(report[1]);
        int status = 0;
        // The middle process exits right after its fork, so this wait is short; it also keeps a
        // zombie from staying behind.
        posixio::retryOnEintr([&] { return ::waitpid(child, &status, 0); });
        // A successful exec closes the pipe without a word; a failed one sends its errno.
        int error = 0;
        // Our own write end is already closed by now; otherwise this read would never see the end
        // of the pipe after a successful exec.
        const ssize_t got = posixio::retryOnEintr([&] { return ::read(report[0], &error, sizeof error); });
        ::close(report[0]);
        if (got > 0) {
            setLastError(fromErrno(error));
            return false;
        }
        return true;
    }

    void close(std::intptr_t file) override { ::close(int(file)); }
};

} // namespace

std::shared_ptr<Installer> DefaultBacking<Installer>::create()
{
    auto files = std::make_shared<LinuxInstaller>();
    const Scenario *scenario = Scenario::current();
    // The lambda below keeps the bare scenario pointer, so the scenario must outlive the returned
    // installer.
    if (!scenario)
        return files;
    // A black-box run never starts what it downloaded: the start goes to the journal.
    return std::make_shared<RecordingInstaller>(files, [scenario](const RecordingInstaller::Start &start) {
        QJsonArray arguments;
        for (const auto &argument : start.arguments)
            arguments.append(QString::fromStdWString(argument));
        scenario->record(
            QJsonObject{{"installer", QJsonObject{{"path", QString::fromStdWString(start.path)},
                                                  {"arguments", arguments},
                                                  {"sha256", QString::fromLatin1(start.sha256.toHex())}}}});
    });
}

} // namespace platform
