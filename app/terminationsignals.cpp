#include "terminationsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};
std::atomic<bool> g_mainLoop{false};
std::atomic<bool> g_requested{false};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
}
} // namespace

void TerminationSignals::quitOnTermination(QCoreApplication *app)
{
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char buffer[16];
        while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
        }
        g_requested = true;
        if (g_mainLoop) {
            QCoreApplication::quit();
            return;
        }
        // The start-up waits in a loop of its own (a box, the diagnostics attempt), which
        // QCoreApplication::quit() leaves alone before the main loop runs. Ending the thread's
        // loops also makes every loop started afterwards return at once, until the main loop
        // would begin, which the start-up then skips.
        QThread::currentThread()->exit(0);
    });
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

void TerminationSignals::mainLoopStarting()
{
    g_mainLoop = true;
}

bool TerminationSignals::requested()
{
    return g_requested.load();
}
