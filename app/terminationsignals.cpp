#include "terminationsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};
std::atomic<bool> g_mainLoop{false};
std::atomic<bool> g_requested{false};
bool g_stopping = false;
// The orderly stop waits on bounded steps of its own (the last analytics send, the proxy's
// stop); past all of them together the process ends anyway.
constexpr int OrderlyStopBoundMs = 20000;

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
}
} // namespace

void TerminationSignals::quitOnTermination(QCoreApplication *app, std::function<void()> stopInOrder)
{
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [app, stopInOrder = std::move(stopInOrder)] {
        char buffer[16];
        ssize_t received = 0;
        for (ssize_t n; (n = ::read(g_pipe[0], buffer, sizeof buffer)) > 0;)
            received += n;
        g_requested = true;
        if (g_mainLoop) {
            // The first request tears the session down as closing the window does, so its last
            // analytics batch still goes out; a further one (or two at once) means now.
            if (g_stopping || received > 1 || !stopInOrder) {
                QCoreApplication::quit();
                return;
            }
            g_stopping = true;
            QTimer::singleShot(OrderlyStopBoundMs, app, [] { QCoreApplication::quit(); });
            stopInOrder();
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
