#include "alertsreceiver.h"

#include "app/log.h"
#include "app/quorvanapp.h"

AlertsReceiver::AlertsReceiver(QObject *parent) : QObject(parent) {}

QList<QPair<long long, QString>> &AlertsReceiver::pending()
{
    static QList<QPair<long long, QString>> queue;
    return queue;
}

void AlertsReceiver::on_alert_received(long long timestamp, const char *script, unsigned long long length)
{
    QuorvanApp *app = QuorvanApp::instance();
    if (!app)
        return;
    QString text = script ? QString::fromUtf8(script, static_cast<qsizetype>(length)) : QString();
    QuorvanApp::runInGuiThread(app, [app, timestamp, text = std::move(text)] {
        AlertsReceiver *receiver = app->alertsReceiver();
        if (receiver && receiver->ready)
            receiver->handleAlert(text, timestamp);
        else
            pending().append({timestamp, text});
    });
}

void AlertsReceiver::handleAlert(const QString &script, long long timestamp)
{
    if (script.isEmpty())
        return;
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(timestamp * 1000, Qt::UTC);
    if (lastAlertTime && time <= *lastAlertTime) {
        if (Log::isCreated())
            log_debug_fmt(boost::format("Ignore alert due to timestamp: (%1%)") % time.toString());
        return;
    }
    lastAlertTime = time;
    if (Log::isCreated())
        log_debug_fmt(boost::format("Received new alert (%1%)") % time.toString());
}
