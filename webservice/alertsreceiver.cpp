#include "alertsreceiver.h"

#include "core/account.h"
#include "core/appservices.h"
#include "core/errorinterface.h"
#include "core/guithread.h"
#include "core/log.h"
#include "core/messagetype.h"
#include "didezerura/engine.h"
#include "storage/currentlanguage.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>

#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

namespace {

std::atomic<long long> watchdogMs{1000};

// Interrupts a script engine that is still busy when the time is up.
class Watchdog {
public:
    Watchdog(QJSEngine &engine, std::chrono::milliseconds timeout)
        : thread_([this, &engine, timeout] {
              std::unique_lock lock(mutex_);
              if (!changed_.wait_for(lock, timeout, [this] { return done_; }))
                  engine.setInterrupted(true);
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace

AlertsReceiver::AlertsReceiver(QObject *parent) : QObject(parent)
{
    if (AppServices *services = AppServices::instance())
        connect(services->events(), &AppEvents::mainScreenShown, this, &AlertsReceiver::onMainScreenShown);
    connect(ErrorInterface::instance(), &ErrorInterface::alertRead, this, &AlertsReceiver::onAlertRead);
}

void AlertsReceiver::setWatchdogTimeout(std::chrono::milliseconds timeout)
{
    watchdogMs.store(timeout.count());
}

std::chrono::milliseconds AlertsReceiver::watchdogTimeout()
{
    return std::chrono::milliseconds(watchdogMs.load());
}

QList<QPair<long long, QString>> &AlertsReceiver::pending()
{
    static QList<QPair<long long, QString>> queue;
    return queue;
}

void AlertsReceiver::on_alert_received(long long timestamp, const char *script, unsigned long long length)
{
    if (!AppServices::instance())
        return;
    QString text = script ? QString::fromUtf8(script, static_cast<qsizetype>(length)) : QString();
    runInGuiThread(QCoreApplication::instance(), [timestamp, text = std::move(text)] {
        const AppServices *services = AppServices::instance();
        if (!services)
            return;
        AlertsReceiver *receiver = services->alertsReceiver();
        if (receiver && receiver->ready)
            receiver->handleAlert(text, timestamp);
        else
            pending().append({timestamp, text});
    });
}

void AlertsReceiver::onMainScreenShown()
{
    // Only what the user read: an alert handed over but never read comes again.
    didezerura::quorvan_webservice_mark_alert_as_read(readUntil ? readUntil->toSecsSinceEpoch() : 0);
    const auto queued = std::exchange(pending(), {});
    for (const auto &[timestamp, script] : queued)
        handleAlert(script, timestamp);
    ready = true;
}

void AlertsReceiver::handleAlert(const QString &script, long long timestamp)
{
    if (script.isEmpty())
        return;
    // A time the millisecond clock cannot hold is no time of an alert.
    constexpr long long limit = std::numeric_limits<long long>::max() / 1000;
    const QDateTime time = timestamp > -limit && timestamp < limit
                               ? QDateTime::fromMSecsSinceEpoch(timestamp * 1000, Qt::UTC)
                               : QDateTime();
    if (!time.isValid() || (lastAlertTime && time <= *lastAlertTime)) {
        if (Log::isCreated())
            log_debug_fmt(boost::format("Ignore alert due to timestamp: (%1%)") % time.toString());
        return;
    }
    lastAlertTime = time;
    if (Log::isCreated())
        log_debug_fmt(boost::format("Received new alert (%1%)") % time.toString());

    const Evaluation result = evaluateAlert(script);
    if (!result.error.isEmpty()) {
        log_error(QStringLiteral("Cannot evaluate alert: %1").arg(result.error).toStdString());
        return;
    }
    if (!result.content.isEmpty()) {
        shownAlertTime = time;
        Q_EMIT ErrorInterface::instance()->displayToast(result.title, result.content,
                                                        message_type_name(MessageType::Info));
    }
}

void AlertsReceiver::onAlertRead()
{
    if (!shownAlertTime || (readUntil && *shownAlertTime <= *readUntil))
        return;
    readUntil = shownAlertTime;
    if (Log::isCreated())
        log_debug_fmt(boost::format("Alert of %1% read") % readUntil->toString());
    didezerura::quorvan_webservice_mark_alert_as_read(readUntil->toSecsSinceEpoch());
}

AlertsReceiver::Evaluation AlertsReceiver::evaluateAlert(const QString &script) const
{
    const AppServices *services = AppServices::instance();
    const auto account = services ? services->account() : nullptr;
    if (!account)
        return {};

    // A new engine for every alert, without extensions: the script sees `user` and `alert`
    // and nothing of the program.
    QJSEngine engine;
    QJSValue user = engine.newObject();
    user.setProperty("email", account->email);
    user.setProperty("id", account->userId);
    user.setProperty("region", account->region);
    user.setProperty("country_code", account->countryCode);
    user.setProperty("city", account->city);
    user.setProperty("asn", account->asn);
    user.setProperty("isp", account->isp);
    user.setProperty("client_language", currentLanguage().code);
    user.setProperty("has_isp_contract", account->ispContract.has_value());
    engine.globalObject().setProperty("user", user);
    QJSValue alert = engine.newObject();
    engine.globalObject().setProperty("alert", alert);
    // Any thrown value, not only Error objects, makes the call fail.
    const QJSValue guardedCall =
        engine.evaluate(QStringLiteral("(function (f) { try { f(); return { ok: true }; }"
                                       " catch (e) { return { ok: false, error: String(e) }; } })"));

    Evaluation result;
    {
        Watchdog watchdog(engine, watchdogTimeout());
        QStringList trace;
        const QJSValue value = engine.evaluate(script, QString(), 1, &trace);
        if (value.isError() || !trace.isEmpty()) {
            result.error =
                QStringLiteral("Line %1: %2)").arg(value.property("lineNumber").toInt()).arg(value.toString());
            return result;
        }
        const QJSValue call = guardedCall.call({value});
        if (call.isError() || !call.property("ok").toBool()) {
            const QString text = call.isError() ? call.toString() : call.property("error").toString();
            result.error = QStringLiteral("Bad call result: ") + text;
            return result;
        }
    }
    const QJSValue title = alert.property("title");
    const QJSValue content = alert.property("content");
    if (!title.isUndefined())
        result.title = title.toString();
    if (!content.isUndefined())
        result.content = content.toString();
    log_debug(("alert: " + result.title + " - " + result.content).toStdString());
    return result;
}
