/*
 * Starts the client as a child process, feeds it no input, and turns its exit into a result with
 * exit code, crash flag and output. A run either goes to its end in one call, or is left running
 * and later stopped with SIGTERM. Before signalling, the child's /proc status is polled until it
 * has a handler for that signal. Each wait has a limit, after which the child is killed and the
 * result marked as timed out.
 */
#include "processrunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <csignal>

namespace {

// Whether the process has a handler of its own for `signal` (the caught-signals mask in /proc).
bool catchesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        // The mask is hexadecimal, with signal n at bit n - 1: SIGTERM is 15, so a mask of 4000
        // has its bit 14 set and counts as caught.
        const quint64 mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && ((mask >> (signal - 1)) & 1u) != 0;
    }
    return false;
}

} // namespace

ProcessRunner::ProcessRunner(QProcessEnvironment environment) : environment_(std::move(environment)) {}

ProcessRunner::~ProcessRunner()
{
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(5000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
}

QString ProcessRunner::executable()
{
    return qEnvironmentVariable("QUORVAN_EXECUTABLE");
}

ProcessRunner::Result ProcessRunner::run(const QStringList &arguments, std::chrono::milliseconds timeout)
{
    // A child that did not start gives the default result, with exit code -1 and neither flag set.
    if (!start(arguments))
        return {};
    Result result;
    if (!process_->waitForFinished(static_cast<int>(timeout.count()))) {
        process_->kill();
        process_->waitForFinished(5000);
        result = collect();
        // Set after collect(), which builds a fresh Result and would otherwise lose the flag.
        result.timedOut = true;
        return result;
    }
    return collect();
}

bool ProcessRunner::start(const QStringList &arguments)
{
    // Replaces any earlier QProcess, whose unread output and exit code are lost with it.
    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(environment_);
    process_->setProgram(executable());
    process_->setArguments(arguments);
    process_->setStandardInputFile(QProcess::nullDevice());
    if (childSetUp_)
        process_->setChildProcessModifier(childSetUp_);
    process_->start();
    return process_->waitForStarted(10000);
}

bool ProcessRunner::waitUntilStoppable(std::chrono::milliseconds timeout)
{
    if (!process_)
        return false;
    const QDeadlineTimer deadline(timeout);
    while (process_->state() == QProcess::Running) {
        // Tested before the deadline, so even a zero time-out looks at the child once.
        if (catchesSignal(process_->processId(), SIGTERM))
            return true;
        if (deadline.hasExpired())
            return false;
        // Also reads what the child wrote, so that its pipes never fill.
        process_->waitForFinished(20);
    }
    return false;
}

ProcessRunner::Result ProcessRunner::stop(std::chrono::milliseconds timeout)
{
    Result result;
    if (!process_)
        return result;
    if (process_->state() != QProcess::NotRunning) {
        // The answer is not used: SIGTERM is sent even when no handler appeared. The time-out is
        // spent up to twice, once here and once waiting for the exit, so the default can take
        // about 15 + 15 s, plus 5 s after a kill.
        waitUntilStoppable(timeout);
        process_->terminate();
        // A signalled client logs out as closing its window does, and its last requests may go
        // to services that answer on this thread: they are served while it ends.
        const QDeadlineTimer deadline(timeout);
        while (process_->state() != QProcess::NotRunning && !deadline.hasExpired()) {
            process_->waitForFinished(20);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        if (process_->state() != QProcess::NotRunning) {
            process_->kill();
            process_->waitForFinished(5000);
            result = collect();
            result.timedOut = true;
            return result;
        }
    }
    return collect();
}

ProcessRunner::Result ProcessRunner::collect()
{
    Result result;
    result.exitCode = process_->exitCode();
    result.crashed = process_->exitStatus() == QProcess::CrashExit;
    // Reading empties QProcess's buffers, so the output can be collected only once per run.
    result.out = QString::fromUtf8(process_->readAllStandardOutput());
    result.err = QString::fromUtf8(process_->readAllStandardError());
    return result;
}
