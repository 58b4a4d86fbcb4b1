#include "processrunner.h"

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
    if (!start(arguments))
        return {};
    Result result;
    if (!process_->waitForFinished(static_cast<int>(timeout.count()))) {
        process_->kill();
        process_->waitForFinished(5000);
        result = collect();
        result.timedOut = true;
        return result;
    }
    return collect();
}

bool ProcessRunner::start(const QStringList &arguments)
{
    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(environment_);
    process_->setProgram(executable());
    process_->setArguments(arguments);
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->start();
    return process_->waitForStarted(10000);
}

ProcessRunner::Result ProcessRunner::stop(std::chrono::milliseconds timeout)
{
    Result result;
    if (!process_)
        return result;
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(static_cast<int>(timeout.count()))) {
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
    result.out = QString::fromUtf8(process_->readAllStandardOutput());
    result.err = QString::fromUtf8(process_->readAllStandardError());
    return result;
}
