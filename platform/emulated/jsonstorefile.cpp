#include "jsonstorefile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace platform::jsonstorefile {

namespace {

// Each damaged file under a name of its own, as the settings store keeps its own: a second
// damage (also in the same second) never takes the place of the first one's copy.
QString setAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int n = 1; n < 1000; ++n) {
        const QString candidate =
            path + QStringLiteral(".damaged-") + stamp + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        // QFile::rename() never replaces a file of the new name: a copy made in between by
        // another run is passed over like one found here.
        if (QFileInfo::exists(candidate))
            continue;
        if (QFile::rename(path, candidate))
            return candidate;
        if (!QFileInfo::exists(candidate))
            return QString();
    }
    return QString();
}

} // namespace

std::optional<QJsonObject> load(const QString &path, const std::function<bool(const QJsonObject &)> &valid)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (!document.isObject() || (valid && !valid(document.object()))) {
        const QString kept = setAside(path);
        if (kept.isEmpty())
            qWarning("The file %s is damaged and cannot be moved aside; it is replaced by a fresh one",
                     qPrintable(path));
        else
            qWarning("The file %s is damaged; it is kept as %s and replaced by a fresh one", qPrintable(path),
                     qPrintable(kept));
        return std::nullopt;
    }
    return document.object();
}

void save(const QString &path, const QJsonObject &object)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    file.commit();
}

} // namespace platform::jsonstorefile
