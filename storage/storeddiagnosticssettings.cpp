/*
 * Maps two setting names to the store's settings and wraps them in a read and a write function.
 * Both hold a QPointer, so once the store is destroyed a read gives an invalid QVariant and a
 * write does nothing, just as for an unknown name.
 */
#include "storeddiagnosticssettings.h"

#include "diskstorage.h"

#include <QPointer>

namespace {

Setting *settingOf(DiskStorage &storage, const QString &name)
{
    if (name == QLatin1String("custom_servers"))
        return &storage.internet_diagnostic.custom_servers;
    if (name == QLatin1String("aws_endpoint"))
        return &storage.internet_diagnostic.aws_endpoint;
    return nullptr;
}

} // namespace

DiagnosticsSettings diagnosticsSettingsOf(DiskStorage *storage)
{
    if (!storage)
        return {};
    QPointer<DiskStorage> store(storage);
    DiagnosticsSettings settings;
    settings.read = [store](const QString &name) -> QVariant {
        Setting *setting = store ? settingOf(*store, name) : nullptr;
        return setting ? setting->value() : QVariant();
    };
    settings.write = [store](const QString &name, const QVariant &value) {
        // The result of set_value is dropped here; a failed write is logged by the setting itself.
        if (Setting *setting = store ? settingOf(*store, name) : nullptr)
            setting->set_value(value);
    };
    return settings;
}
