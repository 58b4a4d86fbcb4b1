// The stored list of the user's monitoring targets, as another version of the program or a
// damaged file may have left it.
//
// Input: the stored text.

#include "diagnostics/diagnosticscontroller.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString stored = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    DiagnosticsSettings settings;
    settings.read = [&stored](const QString &name) {
        return name == QLatin1String("custom_servers") ? QVariant(stored) : QVariant();
    };
    QByteArray written;
    settings.write = [&written](const QString &, const QVariant &value) { written = value.toByteArray(); };
    DiagnosticsController controller(settings, nullptr);
    for (DiagnosticServer *server : controller.getServers()) {
        if (server->host().isEmpty() || !server->isCustom())
            std::abort();
    }
    // Whatever was read, what is written back is a list the next run reads without a fault.
    controller.removeServer(QStringLiteral("\x01"));
    controller.addServer(QStringLiteral("\x01"), QStringLiteral("ICMP"), true);
    if (!written.startsWith('[') || !written.endsWith(']'))
        std::abort();
    return 0;
}
