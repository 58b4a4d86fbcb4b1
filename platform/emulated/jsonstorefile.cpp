#include "jsonstorefile.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace platform::jsonstorefile {

std::optional<QJsonObject> load(const QString &path, const std::function<bool(const QJsonObject &)> &valid)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (!document.isObject() || (valid && !valid(document.object()))) {
        const QString corrupt = path + QStringLiteral(".corrupt");
        QFile::remove(corrupt);
        QFile::rename(path, corrupt);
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
