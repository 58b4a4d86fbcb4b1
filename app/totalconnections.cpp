#include "totalconnections.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {
QJsonObject storedObject(const std::function<QString()> &read)
{
    const QJsonDocument document = QJsonDocument::fromJson(read ? read().toUtf8() : QByteArray());
    return document.isObject() ? document.object() : QJsonObject();
}
} // namespace

QString TotalConnections::keyOf(std::int32_t userId, const std::string &hardwareId)
{
    return QStringLiteral("%1@%2").arg(userId).arg(QString::fromStdString(hardwareId));
}

void TotalConnections::load(const QString &key)
{
    key_ = key;
    count_ = 0;
    const QJsonValue value = storedObject(read_).value(key);
    // A count is a whole number; a fraction or text is no count at all.
    if (!value.isDouble())
        return;
    const double number = value.toDouble();
    const qint64 whole = value.toInteger();
    if (static_cast<double>(whole) == number && whole > 0)
        count_ = whole;
}

void TotalConnections::save() const
{
    if (count_ == 0 || !write_)
        return;
    QJsonObject object = storedObject(read_);
    object.insert(key_, QJsonValue(static_cast<qint64>(count_)));
    write_(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}
