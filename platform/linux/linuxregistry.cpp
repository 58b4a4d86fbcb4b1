#include "../datadirectory.h"
#include "../emulated/emulatedregistry.h"
#include "../ipinterfaces.h"
#include "../scenario.h"

#include <QDir>
#include <QJsonObject>

#include <net/if.h>

namespace platform {
namespace {

// What a Windows machine holds before the client writes anything that the client reads
// back: core parking enabled (ValueMax 100) in the current and the first control set.
void seedMachine(EmulatedRegistry &registry)
{
    const std::wstring setting = L"\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00"
                                 L"\\0cc5b647-c1df-4637-891a-dec35c318583";
    for (const wchar_t *controlSet : {L"SYSTEM\\CurrentControlSet", L"SYSTEM\\ControlSet001"}) {
        const std::wstring path = controlSet + setting;
        if (registry.keyExists(RegistryHive::LocalMachine, path))
            continue;
        RegistryHandle key = 0;
        if (registry.createKey(RegistryHive::LocalMachine, path, KeyAllAccess, key) != 0)
            continue;
        const std::uint32_t value = 100;
        registry.setValue(key, L"ValueMax", RegDword, reinterpret_cast<const std::uint8_t *>(&value), sizeof value);
        registry.closeKey(key);
    }

    // Every network interface has its TCP/IP parameters key, named by its GUID.
    if (struct if_nameindex *names = ::if_nameindex()) {
        for (struct if_nameindex *entry = names; entry->if_index != 0 && entry->if_name; ++entry) {
            const std::wstring path =
                L"System\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\" + interfaceGuid(entry->if_name);
            RegistryHandle key = 0;
            if (!registry.keyExists(RegistryHive::LocalMachine, path)
                && registry.createKey(RegistryHive::LocalMachine, path, KeyAllAccess, key) == 0)
                registry.closeKey(key);
        }
        if_freenameindex(names);
    }

    // The scenario's adapter with Energy Efficient Ethernet (platform WMI): its class key, with
    // the setting on unless the scenario says "enabled": false.
    if (const Scenario *scenario = Scenario::current()) {
        const QJsonObject adapter = scenario->section(QStringLiteral("eeeAdapter"));
        if (!adapter.isEmpty()) {
            const std::wstring path =
                L"SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}\\"
                + QStringLiteral("%1")
                      .arg(adapter.value(QStringLiteral("device")).toInt(7), 4, 10, QLatin1Char('0'))
                      .toStdWString();
            RegistryHandle key = 0;
            if (!registry.keyExists(RegistryHive::LocalMachine, path)
                && registry.createKey(RegistryHive::LocalMachine, path, KeyAllAccess, key) == 0) {
                const std::wstring value = adapter.value(QStringLiteral("enabled")).toBool(true) ? L"1" : L"0";
                std::vector<std::uint8_t> bytes;
                for (wchar_t c : value + L'\0') {
                    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
                    bytes.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
                }
                registry.setValue(key, L"*EEE", RegSz, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
                registry.closeKey(key);
            }
        }
    }
}

} // namespace

// There is no system registry here: the client's keys live in a file of its data directory
// once the start-up has named it, so that what the client writes survives a restart.
std::shared_ptr<Registry> DefaultBacking<Registry>::create()
{
    std::shared_ptr<EmulatedRegistry> registry;
    if (const auto directory = dataDirectory())
        registry = std::make_shared<EmulatedRegistry>(
            QDir(QString::fromStdString(*directory)).filePath(QStringLiteral("registry.json")));
    else
        registry = std::make_shared<EmulatedRegistry>();
    seedMachine(*registry);
    return registry;
}

} // namespace platform
