#include "diagnosticsprogress.h"

#include "diagnostics.h"

#include <QEventLoop>

DiagnosticsProgress *DiagnosticsProgress::instance()
{
    static DiagnosticsProgress *const progress = new DiagnosticsProgress;
    return progress;
}

void DiagnosticsProgress::run(DiagnosticsAttempt *attempt)
{
    // Only one attempt runs per process; a second caller (a nested loop) waits without a box.
    if (!attempt || attempt_ || attempt->isEnded())
        return;
    QEventLoop loop;
    // The attempt's end is delivered through this thread's event loop: connected before the
    // loop runs, it is never missed.
    const auto ended = connect(attempt, &DiagnosticsAttempt::ended, &loop, &QEventLoop::quit);
    attempt_ = attempt;
    loop_ = &loop;
    Q_EMIT visibleChanged();
    loop.exec();
    disconnect(ended);
    close();
}

void DiagnosticsProgress::cancel()
{
    if (!attempt_)
        return;
    attempt_->cancel();
    loop_->quit();
}

void DiagnosticsProgress::close()
{
    attempt_ = nullptr;
    loop_ = nullptr;
    Q_EMIT visibleChanged();
}
