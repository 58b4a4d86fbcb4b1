#include "trafficshapercontroller.h"

#include "capture/processname.h"
#include "core/appservices.h"
#include "core/log.h"
#include "proxy/trafficshaper.h"
#include "storage/diskstorage.h"

#include <QFileInfo>
#include <QJsonDocument>

#include <boost/format.hpp>

#include <unordered_set>

const QStringList TrafficShaperController::required_exception_keys{QStringLiteral("name"), QStringLiteral("type"),
                                                                   QStringLiteral("path")};

TrafficShaperController::TrafficShaperController(QObject *parent) : QObject(parent)
{
    if (AppServices *services = AppServices::instance())
        connect(services->events(), &AppEvents::trafficShaperLoaded, this, &TrafficShaperController::applyExceptions);
    loadExceptions();
}

std::shared_ptr<TrafficShaper> TrafficShaperController::shaper()
{
    AppServices *services = AppServices::instance();
    return services ? services->trafficShaper() : nullptr;
}

bool TrafficShaperController::enabled() const
{
    const std::shared_ptr<TrafficShaper> current = shaper();
    return current && current->is_shaping_enabled();
}

bool TrafficShaperController::throttleOnSlow() const
{
    const std::shared_ptr<TrafficShaper> current = shaper();
    return current && current->is_only_on_slow();
}

int TrafficShaperController::downloadSpeed() const
{
    const std::shared_ptr<TrafficShaper> current = shaper();
    return current ? static_cast<int>(current->limit_of(0) >> 20) : 0;
}

int TrafficShaperController::uploadSpeed() const
{
    const std::shared_ptr<TrafficShaper> current = shaper();
    return current ? static_cast<int>(current->limit_of(1) >> 20) : 0;
}

QJsonArray TrafficShaperController::exceptions() const
{
    QJsonArray shown;
    for (const QJsonValue &value : exception_list) {
        QJsonObject object = value.toObject();
        object.insert(QStringLiteral("dummy"), QString());
        shown.append(object);
    }
    return shown;
}

void TrafficShaperController::setEnabled(bool val)
{
    const std::shared_ptr<TrafficShaper> current = shaper();
    if (!current)
        return;
    Q_EMIT enabledChanged(current->set_enabled(val));
}

void TrafficShaperController::resetEnabled()
{
    if (enabled())
        setProperty("enabled", false);
}

void TrafficShaperController::setThrottleOnSlow(bool val)
{
    const std::shared_ptr<TrafficShaper> current = shaper();
    if (!current)
        return;
    current->set_only_on_slow(val);
    Q_EMIT throttleOnSlowChanged(val);
}

void TrafficShaperController::resetThrottleOnSlow()
{
    if (throttleOnSlow())
        setProperty("throttleOnSlow", false);
}

void TrafficShaperController::setSpeed(int direction, int val)
{
    const std::shared_ptr<TrafficShaper> current = shaper();
    if (!current)
        return;
    if (val < 0) {
        // Refused: the view is told the speed still in force.
        log_warning_fmt(boost::format("[TrafficShaper] invalid speed: %1%") % val);
        const int inForce = static_cast<int>(current->limit_of(direction) >> 20);
        if (direction == 1)
            Q_EMIT uploadSpeedChanged(inForce);
        else
            Q_EMIT downloadSpeedChanged(inForce);
        return;
    }
    // Larger speeds would wrap around 32 bits into a small limit.
    const int speed = std::min(val, MaxSpeed);
    current->set_limit(direction, static_cast<std::uint32_t>(speed) << 20);
    if (direction == 1)
        Q_EMIT uploadSpeedChanged(speed);
    else
        Q_EMIT downloadSpeedChanged(speed);
}

void TrafficShaperController::setDownloadSpeed(int val)
{
    setSpeed(0, val);
}

void TrafficShaperController::resetDownloadSpeed()
{
    if (downloadSpeed() != 0)
        setProperty("downloadSpeed", 0);
}

void TrafficShaperController::setUploadSpeed(int val)
{
    setSpeed(1, val);
}

void TrafficShaperController::resetUploadSpeed()
{
    if (uploadSpeed() != 0)
        setProperty("uploadSpeed", 0);
}

void TrafficShaperController::addException(const QJsonObject &exception)
{
    QJsonObject added;
    for (const QString &key : required_exception_keys) {
        if (!exception.contains(key)) {
            log_error_fmt(boost::format("[TrafficShaper] Missing key %1% in exception object") % key);
            return;
        }
        added.insert(key, exception.value(key));
    }
    exception_list.append(added);
    exceptionsEdited();
}

void TrafficShaperController::removeException(int index)
{
    if (index < 0 || index >= exception_list.size()) {
        log_error_fmt(boost::format("[TrafficShaper] invalid exception index: %1%") % index);
        return;
    }
    exception_list.removeAt(index);
    exceptionsEdited();
}

void TrafficShaperController::clearExceptions()
{
    exception_list = QJsonArray();
    exceptionsEdited();
}

void TrafficShaperController::exceptionsEdited()
{
    saveExceptions();
    applyExceptions();
    Q_EMIT exceptionsChanged(exception_list);
}

void TrafficShaperController::loadExceptions()
{
    QString text;
    if (DiskStorage *storage = AppServices::currentStorage())
        text = storage->traffic_shaper.exceptions_json.value().toString();
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        if (!document.isEmpty() && !document.isNull())
            log_warning("[TrafficShaper] invalid exceptions data");
        Q_EMIT exceptionsChanged(exception_list);
        return;
    }
    for (const QJsonValue &value : document.array()) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        bool complete = true;
        for (const QString &key : required_exception_keys) {
            if (!object.contains(key)) {
                log_warning_fmt(boost::format("[TrafficShaper] invalid exception data: missing %1%") % key);
                complete = false;
                break;
            }
        }
        if (complete)
            exception_list.append(object);
    }
    applyExceptions();
    Q_EMIT exceptionsChanged(exception_list);
}

void TrafficShaperController::saveExceptions()
{
    if (DiskStorage *storage = AppServices::currentStorage())
        storage->traffic_shaper.exceptions_json.set_value(
            QString::fromUtf8(QJsonDocument(exception_list).toJson(QJsonDocument::Compact)));
}

void TrafficShaperController::applyExceptions()
{
    const std::shared_ptr<TrafficShaper> current = shaper();
    if (!current) {
        log_debug("[Traffic shaper] Not allocated yet");
        return;
    }
    std::unordered_set<std::wstring> names;
    for (const QJsonValue &value : exception_list) {
        const QString path = value.toObject().value(QStringLiteral("path")).toString();
        // Windows paths use backslashes; QFileInfo here knows only the slash.
        QString normalised = path;
        normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The packet thread names owners in lower case; compared exactly, a name with a capital
        // letter would never match.
        names.insert(lowerProcessName(QFileInfo(normalised).fileName().toStdWString()));
    }
    current->set_exceptions(std::move(names));
}
