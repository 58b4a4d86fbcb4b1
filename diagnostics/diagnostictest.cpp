#include "diagnostictest.h"

#include "core/log.h"
#include "platform/hostlookup.h"

#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
std::atomic<double> timeScale{1.0};
}

DiagnosticTest::DiagnosticTest(QObject *parent) : QObject(parent)
{
    static const int registered = qRegisterMetaType<DiagnosticTest::Result *>("DiagnosticTest::Result*");
    Q_UNUSED(registered);
    // Made before anybody else can connect, so the flags are right when outside receivers run.
    connect(
        this, &DiagnosticTest::finished, this,
        [this] {
            done_ = true;
            abortHostLookups(false);
        },
        Qt::DirectConnection);
    connect(
        this, &DiagnosticTest::errorOccurred, this,
        [this](const QString &error) {
            log_error(error.toStdString());
            failed_ = true;
            stop();
        },
        Qt::DirectConnection);
}

void DiagnosticTest::setTimeScale(double scale)
{
    timeScale = scale > 0 ? scale : 1.0;
}

int DiagnosticTest::scaled(int ms)
{
    return static_cast<int>(std::lround(ms * timeScale.load()));
}

void DiagnosticTest::start()
{
    if (started_) {
        log_error("Test already started");
        return;
    }
    if (done_)
        return;
    started_ = true;
    if (durationMs_ > 0) {
        deadlineTimer_ = new QTimer(this);
        deadlineTimer_->setSingleShot(true);
        deadlineTimer_->setInterval(scaled(durationMs_));
        connect(deadlineTimer_, &QTimer::timeout, this, &DiagnosticTest::stop);
        connect(this, &DiagnosticTest::finished, deadlineTimer_, &QTimer::stop);
        deadlineTimer_->start();
    }
    onStart();
}

void DiagnosticTest::stop()
{
    if (!started_) {
        log_error("Test not started");
        return;
    }
    abortHostLookups(true);
    if (done_)
        return;
    Result *outcome = failed_ ? nullptr : result();
    if (!done_) {
        done_ = true;
        Q_EMIT finished(outcome);
    }
}

void DiagnosticTest::setDuration(int ms)
{
    if (started_) {
        log_error("Cannot set duration: test already started");
        return;
    }
    durationMs_ = ms;
}

void DiagnosticTest::abortHostLookups(bool report)
{
    bool anyReported = false;
    const auto lookups = std::move(pendingLookups_);
    pendingLookups_.clear();
    const auto lookup = platform::get<platform::HostLookup>();
    for (const Lookup &entry : lookups) {
        lookup->abort(entry.id);
        anyReported = anyReported || entry.reportFailure;
    }
    if (report && anyReported)
        Q_EMIT errorOccurred(tr("DNS resolution timed out"));
}

void DiagnosticTest::resolveHost(const QString &host, std::function<void(QHostAddress)> onResolved, bool reportFailure)
{
    if (done_) {
        log_warning("Test stopped, refusing to resolve host");
        return;
    }
    const QHostAddress literal(host);
    if (!literal.isNull()) {
        QTimer::singleShot(0, this, [this, literal, onResolved = std::move(onResolved)] {
            if (!done_)
                onResolved(literal);
        });
        return;
    }
    log_info(QStringLiteral("Resolving host %1...").arg(host).toStdString());
    auto id = std::make_shared<int>(0);
    *id = platform::get<platform::HostLookup>()->lookup(
        host, this,
        [this, host, id, reportFailure, onResolved = std::move(onResolved)](const platform::HostLookup::Result &found) {
            const auto entry = std::find_if(pendingLookups_.begin(), pendingLookups_.end(),
                                            [&](const Lookup &l) { return l.id == *id; });
            if (entry != pendingLookups_.end())
                pendingLookups_.erase(entry);
            if (done_)
                return;
            if (found.failed) {
                const QString text = tr("Host %1 lookup failed: %2").arg(host, found.errorString);
                if (reportFailure)
                    Q_EMIT errorOccurred(text);
                else
                    log_error(text.toStdString());
                return;
            }
            QHostAddress chosen;
            for (const QHostAddress &address : found.addresses) {
                if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                    chosen = address;
                    break;
                }
            }
            if (chosen.isNull()) {
                for (const QHostAddress &address : found.addresses) {
                    if (address.protocol() == QAbstractSocket::IPv6Protocol)
                        chosen = address;
                }
            }
            if (chosen.isNull()) {
                // Without an error the scan would end this test silently.
                Q_EMIT errorOccurred(QStringLiteral("Host %1 lookup failed: no addresses found").arg(host));
                return;
            }
            log_info(QStringLiteral("Resolved %1 to %2: ").arg(host, chosen.toString()).toStdString());
            onResolved(chosen);
        });
    pendingLookups_.push_back({*id, reportFailure});
}

void DiagnosticTest::runBeforeDeadline(int marginMs, std::function<void()> fn)
{
    if (!deadlineTimer_) {
        log_warning("No deadline set");
        return;
    }
    const int delay = std::max(0, deadlineTimer_->remainingTime() - marginMs);
    QTimer::singleShot(delay, this, [this, fn = std::move(fn)] {
        if (!done_)
            fn();
    });
}
