#pragma once

#include <QString>
#include <QVariant>

#include <functional>

// The two stored texts of the monitoring screen ("custom_servers" and "aws_endpoint" of the
// settings store), reached through the store's owner: this folder sits below the store.
struct DiagnosticsSettings {
    std::function<QVariant(const QString &name)> read;
    std::function<void(const QString &name, const QVariant &value)> write;
};
