#include "../datadirectory.h"
#include "../emulated/emulatedregistry.h"
#include "../ipinterfaces.h"

#include <QDir>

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
}

} // namespace

// There is no system registry here: the client's keys live in a file of its data directory
// once the start-up has named it, so that what the client writes survives a restart.
std::shared_ptr<Registry> DefaultBacking<Registry>::create()
{
    std::shared_ptr<EmulatedRegistry> registry;
    if (const auto directory = dataDirectory())
        registry = std::make_shared<EmulatedRegistry>(QDir(QString::fromStdString(*directory)).filePath(QStringLiteral("registry.json")));
    else
        registry = std::make_shared<EmulatedRegistry>();
    seedMachine(*registry);
    return registry;
}

} // namespace platform
