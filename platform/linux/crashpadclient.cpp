#include "../crashpadclient.h"

#include "crashprotocol.h"
#include "posixio.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

extern char **environ;

namespace platform {
namespace {

namespace proto = crashprotocol;

constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// Read by the signal handler: the socket to the current handler, -1 when there is none.
std::atomic<int> g_handlerSocket{-1};
std::atomic<bool> g_crashing{false};
bool g_signalsInstalled = false;

// How long a crashing process waits for its report to be written before it dies anyway.
constexpr int reportWaitMs = 5000;

void dieWithDefault(int signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    // The signal stays blocked while this handler runs, so this one is delivered, with its
    // default action, as soon as the handler returns (a fault would recur at once anyway).
    ::raise(signal);
}

// Only async-signal-safe calls below (backtrace was warmed up at installation so that it
// does not load its unwinder now).
void onFatalSignal(int signal, siginfo_t *info, void *)
{
    const int fd = g_handlerSocket.load();
    if (fd >= 0 && !g_crashing.exchange(true)) {
        proto::CrashMessage message{};
        message.magic = proto::crashMagic;
        message.pid = static_cast<std::int32_t>(::getpid());
        message.tid = static_cast<std::int32_t>(::syscall(SYS_gettid));
        message.signal = signal;
        message.code = info ? info->si_code : 0;
        // si_addr names the faulting address only for faults the kernel raised (si_code > 0).
        message.address = info && info->si_code > 0 ? reinterpret_cast<std::uintptr_t>(info->si_addr) : 0;
        void *frames[proto::maxFrames];
        const int count = ::backtrace(frames, proto::maxFrames);
        message.frameCount = count > 0 ? static_cast<std::uint32_t>(count) : 0;
        for (std::uint32_t i = 0; i < message.frameCount; ++i)
            message.frames[i] = reinterpret_cast<std::uintptr_t>(frames[i]);

        if (::send(fd, &message, sizeof message, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof message)) {
            // A handler that was slow to start may still have its ready byte queued ahead.
            for (int answers = 0; answers < 2; ++answers) {
                pollfd answer{fd, POLLIN, 0};
                char byte = 0;
                if (::poll(&answer, 1, reportWaitMs) <= 0 || ::recv(fd, &byte, 1, 0) != 1 || byte == proto::written)
                    break;
            }
        }
    }
    dieWithDefault(signal);
}

void installSignalHandlers()
{
    if (g_signalsInstalled)
        return;
    g_signalsInstalled = true;

    void *warmUp[2];
    ::backtrace(warmUp, 2);

    // A stack overflow leaves no stack to run the handler on: give this thread a spare one.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = &onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (int signal : fatalSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

CrashpadClient::CrashpadClient() = default;

CrashpadClient::~CrashpadClient()
{
    // The handler outlives this object on purpose: it must still be there when the process
    // crashes. Only a socket that never became the process's crash channel is closed here.
    if (socket_ >= 0 && g_handlerSocket.load() != socket_)
        ::close(socket_);
}

bool CrashpadClient::startHandler(const QString &handler, const QString &database, const QString &metrics,
                                  const std::string &url, const std::map<std::string, std::string> &annotations,
                                  const std::vector<std::string> &arguments, bool, bool asynchronous,
                                  const std::vector<QString> &)
{
    if (started_)
        return false;

    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
        return false;
    if (pair[1] == proto::handlerFd) {
        // dup2 onto itself would keep close-on-exec set; move the handler's end out of the way.
        const int moved = ::fcntl(pair[1], F_DUPFD_CLOEXEC, proto::handlerFd + 1);
        ::close(pair[1]);
        if (moved < 0) {
            ::close(pair[0]);
            return false;
        }
        pair[1] = moved;
    }

    std::vector<std::string> argv = {
        handler.toStdString(),
        "--database=" + database.toStdString(),
        "--metrics-dir=" + metrics.toStdString(),
        "--url=" + url,
    };
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.push_back(std::string(proto::clientFdArgument) + std::to_string(proto::handlerFd));
    std::vector<char *> rawArgv;
    for (std::string &arg : argv)
        rawArgv.push_back(arg.data());
    rawArgv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], proto::handlerFd);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, rawArgv[0], &actions, nullptr, rawArgv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);
    if (spawned != 0) {
        ::close(pair[0]);
        return false;
    }

    QJsonObject annotationObject;
    for (const auto &[key, value] : annotations)
        annotationObject.insert(QString::fromStdString(key), QString::fromStdString(value));
    const QByteArray configuration = QJsonDocument(annotationObject).toJson(QJsonDocument::Compact);
    if (::send(pair[0], configuration.constData(), static_cast<size_t>(configuration.size()), MSG_NOSIGNAL)
        != configuration.size()) {
        ::close(pair[0]);
        return false;
    }

    socket_ = pair[0];
    pid_ = pid;
    started_ = true;
    const int previous = g_handlerSocket.exchange(socket_);
    if (previous >= 0)
        ::close(previous);
    installSignalHandlers();

    return asynchronous || waitForHandlerStart(std::chrono::milliseconds(2500));
}

bool CrashpadClient::waitForHandlerStart(std::chrono::milliseconds timeout)
{
    if (!started_)
        return false;
    pollfd answer{socket_, POLLIN, 0};
    const int ready = posixio::retryOnEintr([&] { return ::poll(&answer, 1, static_cast<int>(timeout.count())); });
    if (ready <= 0)
        return false;
    char byte = 0;
    return ::recv(socket_, &byte, 1, 0) == 1 && byte == proto::ready;
}

} // namespace platform
